/*
 * Checks how the fleet export turns a vehicle card into a grid row and how its table is laid out.
 * Each row case starts from the row of an empty card and names only the cells that differ, so a
 * field that lands in the wrong column fails the comparison. Cards are built from field texts, or
 * given raw stored bytes to check trimming, code page and width.
 */
#include "ExportRows.h"
#include "FleetRecords.h"
#include "fleet/rules/FleetExport.h"

#include <gtest/gtest.h>

using namespace fleet;
using exportfix::Row;
using exportfix::RowOf;

namespace {

// The row of a card with nothing stored: make and model still have their blank between them,
// the purchase its two labels.
const std::vector<std::string> kEmptyRow = Row(std::vector<std::string>(kExpFlottaColumns - 1), {{2, " "}, {11, "Data:   Prezzo: "}});

} // namespace

TEST(FleetExport, RowOfACard)
{
    struct Case {
        const char *what;
        fixture::Card card;
        // Bytes written into the record as stored, after the texts are set: leading blanks,
        // control codes, or, as in the codice fiscale case, a stored length past the field's
        // width.
        QList<exportfix::Stored> raw; // stored as they are, after the texts
        // Grid columns as in the column test below: 1 is the vehicle type, 2 make and model, 11
        // the purchase, 25 the notes.
        QMap<int, std::string> cells; // grid column -> cell, the others as kEmptyRow
    };
    // Worked values: column 2 joins make and model with one blank, so a make alone ends in that
    // blank. Column 11 puts each purchase value after its label, as in "Data: 05/06/2021  Prezzo:
    // 12.500,00". Stored Windows-1252 bytes come out unchanged: ò as 0xF2 and the euro sign as
    // 0x80.
    const QList<Case> cases = {
        {"every exported field in its column, in card order",
         {{Veicolo, "Autovettura"}, {Marca, "FIAT"}, {Modello, "Punto"}, {Colore, "Rosso"},
          {Alimentazione, "Benzina"}, {Targa, "AB123CD"}, {Impianti, "Clima"}, {Telaio, "ZFA19900001234567"},
          {Immatricolazione, "03/02/2020"}, {Cilindrata, "1242"}, {Cavalli, "51 kW"}, {DataAcq, "05/06/2021"},
          {PrezzoAcq, "12.500,00"}, {Telepass, "T-1"}, {Posti, "5"}, {Viacard, "V-2"}, {Uso, "Proprio"},
          {Pneumatici, "175/65 R14"}, {Ambientale, "Euro 6"}, {Officina, "Libretto 42"}, {Compagnia, "Assicura"},
          {Incidenti, "Nessuno"}, {Stato, "Buono"}, {Conducente, "Mario Rossi"}, {CodFisc, "RSSMRA85T10A562S"},
          {Recapito, "011 555 1234"}, {Note, "Revisione 2025"}},
         {},
         {{1, "Autovettura"}, {2, "FIAT Punto"}, {3, "Rosso"}, {4, "Benzina"}, {5, "AB123CD"}, {6, "Clima"},
          {7, "ZFA19900001234567"}, {8, "03/02/2020"}, {9, "1242"}, {10, "51 kW"},
          {11, "Data: 05/06/2021  Prezzo: 12.500,00"}, {12, "T-1"}, {13, "5"}, {14, "V-2"}, {15, "Proprio"},
          {16, "175/65 R14"}, {17, "Euro 6"}, {18, "Libretto 42"}, {19, "Assicura"}, {20, "Nessuno"},
          {21, "Buono"}, {22, "Mario Rossi"}, {23, "RSSMRA85T10A562S"}, {24, "011 555 1234"},
          {25, "Revisione 2025"}}},
        {"an empty card", {}, {}, {}},
        {"weight, litre, axles, availability and attachments are not exported",
         {{Peso, "1,2"}, {Litro, "15"}, {Assi, "2"}, {Disponibile, "Sì"}, {File01, "/tmp/libretto.pdf"},
          {Desc03, "Libretto"}},
         {},
         {}},
        {"stored blanks and control codes trimmed at both ends, inner runs kept; a field of blanks is empty",
         {},
         {{Veicolo, "  Autovettura\t"}, {Marca, " FIAT "}, {Modello, "\x01Punto  "}, {Targa, " AB 123  CD "},
          {DataAcq, " 05/06/2021 "}, {PrezzoAcq, "\x1F"}, {Note, "   "}},
         {{1, "Autovettura"}, {2, "FIAT Punto"}, {5, "AB 123  CD"}, {11, "Data: 05/06/2021  Prezzo: "}}},
        {"only a make, only a price",
         {{Marca, "FIAT"}, {PrezzoAcq, "1.234,50"}},
         {},
         {{2, "FIAT "}, {11, "Data:   Prezzo: 1.234,50"}}},
        {"Windows-1252 bytes as stored: accents, the euro sign, markup characters",
         {{Conducente, "Niccolò Rossi"}, {Impianti, "Gancio 900 €"}, {Note, "Freni <nuovi> & \"gomme\""}},
         {},
         {{6, "Gancio 900 \x80"}, {22, "Niccol\xF2 Rossi"}, {25, "Freni <nuovi> & \"gomme\""}}},
        {"a field full to its width comes whole; a length past the width reads the width and no further",
         {{Recapito, "011 555 1234"}},
         {{Targa, std::string(30, 'T')}, {Note, std::string(250, 'n')}, {CodFisc, "RSSMRA85T10A562S", 255}},
         {{5, std::string(30, 'T')}, {25, std::string(250, 'n')}, {23, "RSSMRA85T10A562S"}, {24, "011 555 1234"}}},
    };
    // RowOf gives the row the table produces for the record with the raw bytes written over it;
    // the expected row is kEmptyRow with the case's cells put in.
    for (const Case &c : cases)
        EXPECT_EQ(RowOf(ExpFlottaTable(), fixture::MakeRecord(c.card), c.raw), Row(kEmptyRow, c.cells)) << c.what;
}

TEST(FleetExport, ColumnsOfTheGridAndTheFile)
{
    const forms::ExportTable &table = ExpFlottaTable();
    // The file name, the title and the range of data columns, 1 to 25.
    EXPECT_EQ(exportfix::FileText(table), "Flotta_Automezzi.xls | Flotta Automezzi | 1-25");
    // The table reads records through the vehicle card's own layout, compared by address.
    EXPECT_EQ(table.record, &SchedaAutomezzoLayout());
    // Each entry gives heading, width, whether the cell takes typing and a last number, missing
    // only for the running-number column. Only Codice fiscale and Recapito preferenziale take
    // typing. The headings follow the row's columns 1 to 25.
    EXPECT_EQ(exportfix::ColumnsText(table), std::vector<std::string>({
        "N. | 60 | read-only",
        "Tipo veicolo | 250 | read-only | 250",
        "Marca e modello | 250 | read-only | 250",
        "Colore | 250 | read-only | 250",
        "Alimentazione | 250 | read-only | 250",
        "Targa | 250 | read-only | 250",
        "Impianti e accessori | 300 | read-only | 300",
        "Telaio | 250 | read-only | 250",
        "Data immatricolazione | 200 | read-only | 200",
        "Cilindrata | 200 | read-only | 200",
        "Cavalli fiscali / kW | 250 | read-only | 250",
        "Acquisto | 250 | read-only | 250",
        "Apparato Telepass | 250 | read-only | 250",
        "Numero posti | 150 | read-only | 150",
        "Tessera Viacard | 250 | read-only | 250",
        "Destinazione ed uso | 250 | read-only | 250",
        "Pneumatici | 250 | read-only | 250",
        "Compatibilità ambientale | 200 | read-only | 200",
        "Libretto circolazione e Certificato proprietà | 250 | read-only | 300",
        "Compagnia assicurazione | 250 | read-only | 250",
        "Incidenti subiti | 300 | read-only | 300",
        "Stato veicolo | 250 | read-only | 250",
        "Proprietario o conduttore | 250 | read-only | 250",
        "Codice fiscale | 200 | typed | 200",
        "Recapito preferenziale | 250 | typed | 250",
        "Note | 350 | read-only | 350",
    }));
}
