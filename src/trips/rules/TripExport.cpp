/*
 * Describes the trip export as one static table: the column captions and sizes, the record layout
 * the cards are read with, and a row function that reads the exported fields. kColumns has one
 * entry more than kFields because column 0, "N.", has no record field behind it.
 */
#include "trips/rules/TripExport.h"

namespace trips {
namespace {

// colNum, colDataPartenza, ..., colInCorso
const forms::ExportColumn kColumns[kExpServiziColumns] = {
    {"N.", 60, true, 0},
    {"Data partenza", 120, false, 200},
    {"Ora partenza", 120, false, 200},
    {"Data rientro", 120, true, 200},
    {"Ora rientro", 120, true, 200},
    {"Luogo destinazione", 250, true, 250},
    {"Itinerario", 300, true, 350},
    {"Scopo del viaggio", 300, false, 250},
    {"Marca e modello veicolo", 250, false, 250},
    {"Targa", 150, false, 200},
    {"Conduttore", 250, false, 250},
    {"Conduttore supplementare", 250, false, 250},
    {"Altre persone a bordo", 300, false, 350},
    {"Tot. viaggiatori", 150, false, 200},
    {"Merce trasportata", 300, false, 300},
    {"Tot. litri", 150, false, 200},
    {"Importo totale", 150, false, 200},
    {"Km alla partenza", 150, false, 200},
    {"Km al rientro", 150, false, 200},
    {"Km percorsi", 150, false, 200},
    {"Viaggio in corso", 150, false, 180},
};

// The record fields of grid columns 1 to 20.
const int kFields[kExpServiziColumns - 1] = {
    DataPartenza, OraPartenza, DataRientro, OraRientro, Luogo, Itinerario, Scopo, Veicolo, Targa, Conduttore,
    Supplementare, Persone, TotViaggiatori, Merce, LitriTot, ImportoTot, KmPartenza, KmRientro, KmPercorsi,
    ViaggioInCorso,
};

} // namespace

void ExpServiziRow(const rt::RecordView &card, forms::ExportCells &row)
{
    // The cells follow kFields in order, so kFields must stay aligned with kColumns from its
    // second entry; reordering one without the other puts values under the wrong captions.
    for (int field : kFields)
        row.cell({card.trimmed(field)});
}

const forms::ExportTable &ExpServiziTable()
{
    // Built once, on first call; it refers to kColumns and to the static SchedaViaggioLayout, both
    // of which live for the whole run.
    static const forms::ExportTable table{
        kColumns,
        forms::ExportLayout(QStringLiteral("Viaggi.xls"), QStringLiteral("Registro Viaggi"), kColumns),
        &SchedaViaggioLayout(),
        ExpServiziRow,
    };
    return table;
}

} // namespace trips
