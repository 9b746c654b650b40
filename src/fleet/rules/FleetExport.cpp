/*
 * Defines the fleet spreadsheet export: 26 columns, where "N." is followed by 25 cells that
 * ExpFlottaRow builds from each card. ExpFlottaTable bundles the columns, the file and sheet
 * layout built from them, the card record layout and the row writer into one table. ExpFlottaRow
 * must write its cells in kColumns order after "N.", or values land under the wrong headings.
 */
#include "fleet/rules/FleetExport.h"

namespace fleet {
namespace {

// colNum, colVeicolo, ..., colNote
const forms::ExportColumn kColumns[kExpFlottaColumns] = {
    {"N.", 60, true, 0},
    {"Tipo veicolo", 250, true, 250},
    {"Marca e modello", 250, true, 250},
    {"Colore", 250, true, 250},
    {"Alimentazione", 250, true, 250},
    {"Targa", 250, true, 250},
    {"Impianti e accessori", 300, true, 300},
    {"Telaio", 250, true, 250},
    {"Data immatricolazione", 200, true, 200},
    {"Cilindrata", 200, true, 200},
    {"Cavalli fiscali / kW", 250, true, 250},
    {"Acquisto", 250, true, 250},
    {"Apparato Telepass", 250, true, 250},
    {"Numero posti", 150, true, 150},
    {"Tessera Viacard", 250, true, 250},
    {"Destinazione ed uso", 250, true, 250},
    {"Pneumatici", 250, true, 250},
    {"Compatibilità ambientale", 200, true, 200},
    {"Libretto circolazione e Certificato proprietà", 250, true, 300},
    {"Compagnia assicurazione", 250, true, 250},
    {"Incidenti subiti", 300, true, 300},
    {"Stato veicolo", 250, true, 250},
    {"Proprietario o conduttore", 250, true, 250},
    {"Codice fiscale", 200, false, 200},
    {"Recapito preferenziale", 250, false, 250},
    {"Note", 350, true, 350},
};

} // namespace

void ExpFlottaRow(const rt::RecordView &c, forms::ExportCells &row)
{
    row.cell({c.trimmed(Veicolo)});
    // Make and model share the single "Marca e modello" column.
    row.cell({c.trimmed(Marca), " ", c.trimmed(Modello)});
    // These eight fields fill columns "Colore" to "Cavalli fiscali / kW", one cell each.
    for (int field : {Colore, Alimentazione, Targa, Impianti, Telaio, Immatricolazione, Cilindrata, Cavalli})
        row.cell({c.trimmed(field)});
    // A card with no date and no price still gets the cell "Data:   Prezzo: ", because the labels
    // are always written.
    row.cell({"Data: ", c.trimmed(DataAcq), "  Prezzo: ", c.trimmed(PrezzoAcq)});
    // Uso fills "Destinazione ed uso" and Officina fills "Libretto circolazione e Certificato
    // proprietà", the column names these fields carry in the export.
    for (int field : {Telepass, Posti, Viacard, Uso, Pneumatici, Ambientale, Officina, Compagnia, Incidenti, Stato,
                      Conducente, CodFisc, Recapito, Note})
        row.cell({c.trimmed(field)});
}

const forms::ExportTable &ExpFlottaTable()
{
    // Built once on the first call; the returned reference stays valid for the rest of the run.
    static const forms::ExportTable table{
        kColumns,
        forms::ExportLayout(QStringLiteral("Flotta_Automezzi.xls"), QStringLiteral("Flotta Automezzi"), kColumns),
        &SchedaAutomezzoLayout(),
        ExpFlottaRow,
    };
    return table;
}

} // namespace fleet
