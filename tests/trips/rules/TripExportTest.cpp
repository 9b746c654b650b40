/*
 * Checks the trip export: each stored trip card becomes one grid row with its exported fields in
 * fixed columns. The table names the file, the sheet and the column range, with a header, grid
 * width, edit mode and file width for each column. RowOf builds a row from a record made by
 * MakeTrip, plus raw values written as stored over it. Each result is compared whole with an empty
 * row that has the expected cells filled in.
 */
#include "ExportRows.h"
#include "TripRecords.h"
#include "trips/rules/TripExport.h"

#include <gtest/gtest.h>

using namespace trips;
using exportfix::Row;
using exportfix::RowOf;

namespace {

// The cases' maps fill columns 1 to 20, and none gives the first column, "N.".
const std::vector<std::string> kEmptyRow(kExpServiziColumns - 1);

} // namespace

TEST(TripExport, RowOfACard)
{
    struct Case {
        const char *what;
        tripfix::Trip trip;
        // Raw values bypass the text setter, so stray blanks, control codes, bytes outside the
        // text encoding and a stored length past the field's width reach the export as they are.
        // In the last case, Targa is written with a length of 255 but reads back as its full 30
        // characters.
        QList<exportfix::Stored> raw; // stored as they are, after the texts
        // Each column not listed here must come out as an empty cell.
        QMap<int, std::string> cells;  // grid column -> cell, the others empty
    };
    const QList<Case> cases = {
        {"every exported field in its column: dates, times, amounts and kilometres as stored",
         {{DataPartenza, "03/02/2026"}, {OraPartenza, "08:15"}, {DataRientro, "05/02/2026"}, {OraRientro, "19:40"},
          {Luogo, "Bologna"}, {Itinerario, "A14"}, {Scopo, "Consegna"}, {Veicolo, "FIAT Ducato"},
          {Targa, "AB123CD"}, {Conduttore, "Mario Rossi"}, {Supplementare, "Gino Bianchi"}, {Persone, "Anna"},
          {TotViaggiatori, "3"}, {Merce, "Pallet"}, {LitriTot, "40,5"}, {ImportoTot, "1.234,50"},
          {KmPartenza, "001000"}, {KmRientro, "1350"}, {KmPercorsi, "350"}, {ViaggioInCorso, "No"}},
         {},
         {{1, "03/02/2026"}, {2, "08:15"}, {3, "05/02/2026"}, {4, "19:40"}, {5, "Bologna"}, {6, "A14"},
          {7, "Consegna"}, {8, "FIAT Ducato"}, {9, "AB123CD"}, {10, "Mario Rossi"}, {11, "Gino Bianchi"},
          {12, "Anna"}, {13, "3"}, {14, "Pallet"}, {15, "40,5"}, {16, "1.234,50"}, {17, "001000"}, {18, "1350"},
          {19, "350"}, {20, "No"}}},
        {"an empty card", {}, {}, {}},
        {"in progress: the flag's Windows-1252 bytes", {{ViaggioInCorso, "Sì"}}, {}, {{20, "S\xEC"}}},
        {"a flag field holding neither flag comes as stored", {}, {{ViaggioInCorso, " x"}}, {{20, "x"}}},
        {"refuellings and attachments are not exported",
         {{Rif(0, DataRif), "03/02/2026"}, {Rif(0, Stazione), "Q8 Cesena"}, {Rif(4, Litri), "40"},
          {Rif(4, Importo), "71,20"}, {File01, "/tmp/ricevuta.pdf"}, {Desc03, "Ricevuta"}},
         {},
         {}},
        {"stored blanks and control codes trimmed at both ends, inner runs kept; a field of blanks is empty",
         {},
         {{Luogo, "  Forl\xEC "}, {Persone, "\tAnna  e  Gino\r\n"}, {ImportoTot, " 71,20 "}, {Merce, "    "}},
         {{5, "Forl\xEC"}, {12, "Anna  e  Gino"}, {16, "71,20"}}},
        {"Windows-1252 bytes as stored: accents, the euro sign, markup characters",
         {{Conduttore, "Niccolò Rossi"}, {Merce, "Pallet 300 €"}, {Itinerario, "A14 <Bologna> & \"ritorno\""}},
         {},
         {{6, "A14 <Bologna> & \"ritorno\""}, {10, "Niccol\xF2 Rossi"}, {14, "Pallet 300 \x80"}}},
        {"a field full to its width comes whole; a length past the width reads the width and no further",
         {{Conduttore, "Mario Rossi"}},
         {{Itinerario, std::string(250, 'i')}, {DataPartenza, "03/02/2026"}, {Targa, std::string(30, 'T'), 255}},
         {{1, "03/02/2026"}, {6, std::string(250, 'i')}, {9, std::string(30, 'T')}, {10, "Mario Rossi"}}},
    };
    // Each case's description is printed when it fails, so a wrong column or trim names its case.
    for (const Case &c : cases)
        EXPECT_EQ(RowOf(ExpServiziTable(), tripfix::MakeTrip(c.trip), c.raw), Row(kEmptyRow, c.cells)) << c.what;
}

TEST(TripExport, ColumnsOfTheGridAndTheFile)
{
    const forms::ExportTable &table = ExpServiziTable();
    // The expected text reads as the file name, the sheet title and the exported columns 1 to 20.
    EXPECT_EQ(exportfix::FileText(table), "Viaggi.xls | Registro Viaggi | 1-20");
    // The table reads the same record layout the trip card stores.
    EXPECT_EQ(table.record, &SchedaViaggioLayout());
    // The file's widths are its own, not the grid's.
    EXPECT_EQ(exportfix::ColumnsText(table), std::vector<std::string>({
        "N. | 60 | read-only",
        "Data partenza | 120 | typed | 200",
        "Ora partenza | 120 | typed | 200",
        "Data rientro | 120 | read-only | 200",
        "Ora rientro | 120 | read-only | 200",
        "Luogo destinazione | 250 | read-only | 250",
        "Itinerario | 300 | read-only | 350",
        "Scopo del viaggio | 300 | typed | 250",
        "Marca e modello veicolo | 250 | typed | 250",
        "Targa | 150 | typed | 200",
        "Conduttore | 250 | typed | 250",
        "Conduttore supplementare | 250 | typed | 250",
        "Altre persone a bordo | 300 | typed | 350",
        "Tot. viaggiatori | 150 | typed | 200",
        "Merce trasportata | 300 | typed | 300",
        "Tot. litri | 150 | typed | 200",
        "Importo totale | 150 | typed | 200",
        "Km alla partenza | 150 | typed | 200",
        "Km al rientro | 150 | typed | 200",
        "Km percorsi | 150 | typed | 200",
        "Viaggio in corso | 150 | typed | 180",
    }));
}
