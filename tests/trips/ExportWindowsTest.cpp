// The two export windows, the fleet's and the year's trips': the archive in a grid and the
// spreadsheet file written from it. One typed suite over both registers; what differs between
// them (window, card, archive, columns, the values of their cards) is each register's data.
#include "CardControls.h"
#include "ExportFixture.h"
#include "PlantedName.h"
#include "RecordFixture.h"
#include "TestEnv.h"

#include "fleet/ExpFlotta.h"
#include "fleet/Flotta.h"
#include "fleet/rules/FleetExport.h"
#include "runtime/ArchiveError.h"
#include "runtime/RecordFile.h"
#include "shared/Guida.h"
#include "trips/ExpServizi.h"
#include "trips/Servizi.h"
#include "trips/rules/TripExport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace {

using listfix::Fields; // field -> text; the flag field takes "Sì" or "No"

// A grid cell by row and column with its text: either expected after open() or typed before the
// export.
struct GridCell {
    int row, col;
    QString text;
};

// One card, its grid cells and its file row: the file's cells by grid column, the others empty.
struct OneCard {
    // The fields stored in the card, built into a record by MakeRecord.
    Fields card;
    // Cells the grid must show once the window opens.
    QList<GridCell> grid;
    // Keyed by grid column, starting at 1. fileRow puts key k in file cell k - 1, so the trips
    // destination, key 5, is the fifth cell.
    QMap<int, QByteArray> file;
};

// Cards of values a spreadsheet would read as numbers, dates or formulas, with cells typed over.
struct EveryCell {
    // Stored cards, appended in order, which become grid rows 0, 1 and so on.
    QList<Fields> cards;
    QList<GridCell> grid; // as filled, before the typing
    // Written with setData in EditRole after open(), before the export.
    QList<GridCell> typed;
};

// Three cards, the grid's typing columns, and one cell typed over a value stored in each card.
struct ThreeCards {
    // Appended in order, becoming rows 0 to 2.
    QList<Fields> cards;
    // The columns of row 0 the user may edit; every other column must be read-only.
    QList<int> typingColumns;
    // The column of row 1 that is typed over with "  NEW  ".
    int typedColumn;
    // The text rows 0 and 2 keep in that column, so it appears twice in the file.
    QByteArray stored;
    // Cells the grid must show after open().
    QList<GridCell> grid;
    // Substrings the exported file must contain.
    QList<QByteArray> fileHas;
};

// The fleet register: one archive for the whole fleet, exported to Flotta_Automezzi.xls.
struct FleetRegister {
    using Window = TfrmExpFlotta;
    using Card = TfrmFlotta;
    using Record = fleet::TSchedaAutomezzo;
    // The field handed to MakeRecord as the flag, whose text is "Sì" or "No".
    static constexpr int kFlag = fleet::Disponibile;
    static constexpr int kColumns = fleet::kExpFlottaColumns;
    // The plate field and the grid column that shows it; tests that add plate-only cards read
    // plates back from there.
    static constexpr int kPlate = fleet::Targa, kPlateColumn = 5;
    static constexpr const char *kFile = "Flotta_Automezzi.xls", *kSheet = "Flotta Automezzi";
    static constexpr const char *kCaption = " Esporta archivio parco automezzi in Microsoft Excel";
    static constexpr const char *kHelpTitle = "Esportazione archivio parco automezzi in Microsoft Excel.";
    static QString helpText() { return fleet::ExpFlottaHelpText(); }
    static QString archive() { return fleet::FleetArchivePath(); }
    // The fleet card and window are given no preparation.
    static void prepare(Card &) {}
    static void prepare(Window &) {}

    // Header titles and widths of the file, in Windows-1252.
    static QByteArray headerRow()
    {
        // Twenty-five titles, for grid columns 1 to 25.
        return ExcelHeaderRow(
            {{"Tipo veicolo", 250}, {"Marca e modello", 250}, {"Colore", 250}, {"Alimentazione", 250}, {"Targa", 250},
             {"Impianti e accessori", 300}, {"Telaio", 250}, {"Data immatricolazione", 200}, {"Cilindrata", 200},
             {"Cavalli fiscali / kW", 250}, {"Acquisto", 250}, {"Apparato Telepass", 250}, {"Numero posti", 150},
             {"Tessera Viacard", 250}, {"Destinazione ed uso", 250}, {"Pneumatici", 250},
             {"Compatibilit\xE0 ambientale", 200}, {"Libretto circolazione e Certificato propriet\xE0", 300},
             {"Compagnia assicurazione", 250}, {"Incidenti subiti", 300}, {"Stato veicolo", 250},
             {"Proprietario o conduttore", 250}, {"Codice fiscale", 200}, {"Recapito preferenziale", 250},
             {"Note", 350}});
    }

    static OneCard oneCard()
    {
        using namespace fleet;
        // A brand with blanks around it plus a model, a non-ASCII name, a euro sign, HTML specials
        // in the notes, a weight and an attachment. Grid column 2 joins the trimmed brand and the
        // model with one blank. Column 11 is "Data: " + date + "  Prezzo: " + price, as everyCell
        // shows with 05/06/2021 and 1.234,50, so with both empty it reads "Data:   Prezzo: ".
        return {{{Veicolo, "Autovettura"},
                 {Marca, " FIAT "},
                 {Modello, "Punto"},
                 {Targa, "AB123CD"},
                 {Impianti, "Climatizzatore 900 €"},
                 {Peso, "1,2"}, // neither shown nor exported
                 {Conducente, "Niccolò Rossi"},
                 {CodFisc, "RSSMRA85T10A562S"},
                 {Note, "Freni <nuovi> & \"gomme\""},
                 {File01, "/tmp/libretto.pdf"}},
                {{0, 2, "FIAT Punto"}, {0, 11, "Data:   Prezzo: "}, {0, 25, "Freni <nuovi> & \"gomme\""}},
                {{1, "Autovettura"},
                 {2, "FIAT Punto"},
                 {5, "AB123CD"},
                 {6, "Climatizzatore 900 \x80"},
                 // Trimmed: no final blank; the second and third blanks of the run are no-break
                 // spaces, which spreadsheets keep where they would read the three blanks as one.
                 {11, "Data: &nbsp;&nbsp;Prezzo:"},
                 {22, "Niccol\xF2 Rossi"},
                 {23, "RSSMRA85T10A562S"},
                 {25, "Freni &lt;nuovi&gt; &amp; &quot;gomme&quot;"}}};
    }

    static EveryCell everyCell()
    {
        using namespace fleet;
        // Row 0 holds values a spreadsheet would take for formulas, dates or numbers (leading =, -
        // , + or @, leading zeros, an exponent, a percentage, TRUE), plus runs of blanks. Row 1 is
        // a plain card whose notes start with an apostrophe. Typing then sets row 0's contact to
        // "ωab", and gives row 1 a tax code with leading zeros and a contact with ω, the euro sign
        // and a character outside the Basic Multilingual Plane among blanks.
        return {{{{Veicolo, "=1+1"},
                  {Marca, "-5"},
                  {Modello, "1/2"},
                  {Colore, "=== urgente ==="},
                  {Alimentazione, "12,50"},
                  {Targa, "0000123"},
                  {Impianti, "Sì, è & <ok> \"gancio\" € 1.000"},
                  {Telaio, "a  b"},
                  {Immatricolazione, "03/02/2020"},
                  {Cilindrata, "1E5"},
                  {Cavalli, "75%"},
                  {DataAcq, "05/06/2021"},
                  {PrezzoAcq, "1.234,50"},
                  {Posti, "TRUE"},
                  {Stato, "x   y  z"},
                  {Conducente, "+393331234567"},
                  {CodFisc, "01234567897"},
                  {Recapito, "0511111111"},
                  {Note, "@nota   con  blanks &  <  >"}},
                 {{Veicolo, "Autovettura"}, {Targa, "AB123CD"}, {Note, "'citata"}}},
                {{0, 11, "Data: 05/06/2021  Prezzo: 1.234,50"}, {1, 11, "Data:   Prezzo: "}},
                {{1, 23, "007"}, {0, 24, "ωab"}, {1, 24, "  😀  ok ω €  "}}};
    }

    static ThreeCards threeCards()
    {
        using namespace fleet;
        // Three cards that share the tax code "OLD". Only columns 23 and 24 can be edited, and row
        // 1's tax code is typed over; row 1's plate must still reach the file.
        return {{{{Targa, "AA111AA"}, {CodFisc, "OLD"}},
                 {{Targa, "BB222BB"}, {CodFisc, "OLD"}},
                 {{Targa, "CC333CC"}, {CodFisc, "OLD"}}},
                {23, 24}, // the tax code and the contact
                23,
                "OLD",
                {},
                {"BB222BB</td>"}};
    }
};

// The trips register: one archive per year, here 2026, exported to Viaggi.xls.
struct TripRegister {
    using Window = TfrmExpServizi;
    using Card = TfrmServizi;
    using Record = trips::TSchedaViaggio;
    static constexpr int kFlag = trips::ViaggioInCorso;
    static constexpr int kColumns = trips::kExpServiziColumns;
    static constexpr int kPlate = trips::Targa, kPlateColumn = 9;
    static constexpr const char *kFile = "Viaggi.xls", *kSheet = "Registro Viaggi";
    static constexpr const char *kCaption = " Esporta registro viaggi in Microsoft Excel";
    static constexpr const char *kHelpTitle = "Esportazione registro viaggi in Microsoft Excel.";
    static QString helpText() { return trips::ExpServiziHelpText(); }
    // The 2026 archive, from YearArchivePath.
    static QString archive() { return trips::YearArchivePath(QStringLiteral("2026")); }
    // The trip card, on the archive named in its lblFile, with blanks around.
    static void prepare(Card &card)
    {
        Controls(card).lblFile->setText(QStringLiteral("  ") + archive() + QStringLiteral(" "));
    }
    // What the card hands the export window it opens.
    static void prepare(Window &window) { window.setArchive(archive()); }

    static QByteArray headerRow()
    {
        // Twenty titles, for grid columns 1 to 20; column 20 is the in-progress flag.
        return ExcelHeaderRow(
            {{"Data partenza", 200}, {"Ora partenza", 200}, {"Data rientro", 200}, {"Ora rientro", 200},
             {"Luogo destinazione", 250}, {"Itinerario", 350}, {"Scopo del viaggio", 250},
             {"Marca e modello veicolo", 250}, {"Targa", 200}, {"Conduttore", 250}, {"Conduttore supplementare", 250},
             {"Altre persone a bordo", 350}, {"Tot. viaggiatori", 200}, {"Merce trasportata", 300},
             {"Tot. litri", 200}, {"Importo totale", 200}, {"Km alla partenza", 200}, {"Km al rientro", 200},
             {"Km percorsi", 200}, {"Viaggio in corso", 180}});
    }

    static OneCard oneCard()
    {
        using namespace trips;
        // The grid shows the trimmed destination in column 5 and the flag as "Sì" in column 20.
        // The file has the grid's texts, escaped and in Windows-1252, at keys 1 to 20. Keys 3, 4,
        // 7, 11 and 12 (return date, return time, purpose, second driver, passengers) are empty.
        return {{{DataPartenza, "03/02/2026"},
                 {OraPartenza, "08:15"},
                 {Luogo, "  Forlì "},
                 {Itinerario, "A14 <Bologna> & \"ritorno\""},
                 {Veicolo, "FIAT Ducato"},
                 {Targa, "AB123CD"},
                 {Conduttore, "Niccolò Rossi"},
                 {TotViaggiatori, "2"},
                 {Rif(0, Stazione), "Q8 Cesena"}, // refuellings are not exported
                 {Rif(0, Litri), "40"},
                 {LitriTot, "40"},
                 {ImportoTot, "71,20"},
                 {Merce, "Pallet 300 €"},
                 {KmPartenza, "1000"},
                 {KmRientro, "1350"},
                 {KmPercorsi, "350"},
                 {ViaggioInCorso, "Sì"},
                 {File01, "/tmp/ricevuta.pdf"}},
                {{0, 5, "Forlì"}, {0, 20, "Sì"}},
                {{1, "03/02/2026"},
                 {2, "08:15"},
                 {5, "Forl\xEC"},
                 {6, "A14 &lt;Bologna&gt; &amp; &quot;ritorno&quot;"},
                 {8, "FIAT Ducato"},
                 {9, "AB123CD"},
                 {10, "Niccol\xF2 Rossi"},
                 {13, "2"},
                 {14, "Pallet 300 \x80"},
                 {15, "40"},
                 {16, "71,20"},
                 {17, "1000"},
                 {18, "1350"},
                 {19, "350"},
                 {20, "S\xEC"}}};
    }

    // Dates, times and amounts, which a spreadsheet would turn into numbers, among the rest.
    static EveryCell everyCell()
    {
        using namespace trips;
        // Row 1 holds only a date, a destination and the flag "No". It is the row typed into, at
        // the purpose (7) and the goods (14). No grid cells are checked before typing.
        return {{{{DataPartenza, "03/02/2026"},
                  {OraPartenza, "08:15"},
                  {DataRientro, "1/2"},
                  {OraRientro, "-5"},
                  {Luogo, "Forlì & <centro> \"stazione\""},
                  {Itinerario, "=1+1"},
                  {Scopo, "=== urgente ==="},
                  {Veicolo, "FIAT Ducato"},
                  {Targa, "+393331234567"},
                  {Conduttore, "0511111111"},
                  {Supplementare, "a  b"},
                  {Persone, "x   y  z"},
                  {TotViaggiatori, "02"},
                  {Merce, "Pallet € 1.000"},
                  {LitriTot, "40,5"},
                  {ImportoTot, "12,50"},
                  {KmPartenza, "001000"},
                  {KmRientro, "1E3"},
                  {KmPercorsi, "350"},
                  {ViaggioInCorso, "Sì"}},
                 {{DataPartenza, "04/02/2026"}, {Luogo, "Roma"}, {ViaggioInCorso, "No"}}},
                {},
                {{1, 7, "ωab"}, {1, 14, " Ω  ω   𝄞 "}}};
    }

    static ThreeCards threeCards()
    {
        using namespace trips;
        // The grid must show the flags as "No", "Sì" and an empty cell. The file must end the
        // first two rows with those flags and still carry the third row's plate.
        return {{{{Targa, "AA111AA"}, {Scopo, "Consegna"}, {ViaggioInCorso, "No"}},
                 {{Targa, "BB222BB"}, {Scopo, "Consegna"}, {ViaggioInCorso, "Sì"}},
                 {{Targa, "CC333CC"}, {Scopo, "Consegna"}}}, // no flag at all
                // All but the number, the return date and time, the destination and the route.
                {1, 2, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20},
                7,
                "Consegna",
                {{0, 20, "No"}, {1, 20, "Sì"}, {2, 20, ""}},
                {">No</td></tr>", ">S\xEC</td></tr>", ">CC333CC</td>"}};
    }
};

// The export's failure message, shared by the unwritable-file test and the planted-names test.
const QString kExportError = QString::fromUtf8("Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
                                               "Accertarsi che il file di Excel non sia già aperto.");

// An export window of the register, owned by the register's card, which is not shown.
template <class Register>
class ExportWindows : public ExportWindowTest<typename Register::Window> {
protected:
    // The base fixture is set up first, then the hidden card is created, then the register
    // prepares it.
    void SetUp() override
    {
        ExportWindowTest<typename Register::Window>::SetUp();
        card = std::make_unique<typename Register::Card>();
        Register::prepare(*card);
    }
    void TearDown() override
    {
        // this-> is needed because w belongs to a base that depends on the template parameter, so
        // plain lookup does not find it. The window is released before the card that owns it.
        this->w.reset();
        card.reset();
        ExportWindowTest<typename Register::Window>::TearDown();
    }
    QWidget *owner() const override { return card.get(); }
    // Forwards to the register, so only the trips window is given an archive path.
    void prepare(typename Register::Window &window) override { Register::prepare(window); }

    void addCard(const Fields &fields)
    {
        // MakeRecord builds the register's record from the fields, with the register's flag field
        // named, and the card is appended to the register's archive.
        AppendCard(Register::archive(), listfix::MakeRecord<typename Register::Record>(fields, Register::kFlag));
    }
    // The register's file name, in the fixture's test folder.
    QString xls() const { return this->file(QString::fromLatin1(Register::kFile)); }
    // The preamble, with the register's sheet name.
    QByteArray preamble() const { return ExcelPreamble(Register::kSheet); }
    // The file's data row of a grid row: the cells of grid columns 1 onwards.
    static QByteArray fileRow(const QMap<int, QByteArray> &cells = {})
    {
        // One cell fewer than there are grid columns, because column 0, the number, is not
        // written. Key k fills cell k - 1, so for trips key 20, the flag, is the last of 20 cells.
        // An empty map gives a row of empty cells, as for blank grid rows.
        QList<QByteArray> row(Register::kColumns - 1);
        for (auto it = cells.begin(); it != cells.end(); ++it)
            row[it.key() - 1] = it.value();
        return DataRow(row);
    }
    void expectGrid(const QList<GridCell> &cells) const
    {
        // Each mismatch reports its row and column.
        for (const GridCell &c : cells)
            EXPECT_EQ(this->cell(c.row, c.col), c.text) << c.row << ", " << c.col;
    }

    std::unique_ptr<typename Register::Card> card;
};

using Registers = ::testing::Types<FleetRegister, TripRegister>;

// Names the typed instances "Fleet" and "Trips" in the test output; every type other than
// FleetRegister is called "Trips", which holds for the two types in Registers.
class RegisterName {
public:
    template <class T>
    static std::string GetName(int)
    {
        return std::is_same_v<T, FleetRegister> ? "Fleet" : "Trips";
    }
};

} // namespace

// Each TYPED_TEST below runs once per register.
TYPED_TEST_SUITE(ExportWindows, Registers, RegisterName);

TYPED_TEST(ExportWindows, OneCardFileByteForByte)
{
    const OneCard data = TypeParam::oneCard();
    this->addCard(data.card);
    this->open();
    ASSERT_EQ(this->rows(), 1);
    EXPECT_EQ(this->cell(0, 0), "1");
    // The register's own grid cells, beyond the number column.
    this->expectGrid(data.grid);

    this->dialogs.answers = {dialogs::MsgResult::Yes, dialogs::MsgResult::No};
    this->w->cmdEsportaClick();
    // The whole file, byte by byte; fileRow places the register's file cells by key.
    EXPECT_EQ(ReadAll(this->xls()), this->preamble() + TypeParam::headerRow() + this->fileRow(data.file) + kEnd);

    ASSERT_EQ(this->dialogs.shown.size(), 2);
    EXPECT_EQ(this->dialogs.shown[0].kind, "confirmation");
    EXPECT_EQ(this->dialogs.shown[0].buttons, dialogs::MsgButtons::YesNo);
    // Both registers ask the same first question, with CRLF line breaks.
    EXPECT_EQ(this->dialogs.shown[0].text,
              QString::fromUtf8("L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero "
                                "di schede presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?"));
    EXPECT_EQ(this->dialogs.shown[1].kind, "confirmation");
    EXPECT_EQ(this->dialogs.shown[1].text, "Le schede in archivio sono state esportate con successo.\r\n\r\n"
                                           "Si vuole aprire il file di Excel?");
    EXPECT_TRUE(this->opened.isEmpty()); // "No" to opening it
}

TYPED_TEST(ExportWindows, LibreOfficeReadsEveryCellAsTheGridShowsIt)
{
    // Values a spreadsheet would take for numbers, dates or formulas if the file let it, runs of
    // blanks it would read as one, and characters the file's code page lacks.
    const EveryCell data = TypeParam::everyCell();
    // Cards are appended in order, row 0 first.
    for (const Fields &card : data.cards)
        this->addCard(card);
    this->open();
    // Checked before any typing.
    this->expectGrid(data.grid);
    // Cells typed into the grid are read back as typed too, characters Windows-1252 lacks included.
    for (const GridCell &c : data.typed)
        this->w->grid()->setData(this->w->grid()->index(c.row, c.col), c.text, Qt::EditRole);
    this->dialogs.answers = {dialogs::MsgResult::Yes, dialogs::MsgResult::No};
    // Yes to exporting, No to opening.
    this->w->cmdEsportaClick();
    ASSERT_TRUE(QFile::exists(this->xls()));
    // The file, read back as a spreadsheet, must match the grid as it was exported, typed cells
    // included.
    EXPECT_EQ(this->readBack(this->xls()), this->exportedGrid());
    const QByteArray out = ReadAll(this->xls());
    // Both registers type "ωab" into one cell. ω is missing from Windows-1252, so it is written as
    // a character reference.
    EXPECT_TRUE(out.contains(">&#969;ab</td>"));
    // No '?' appears anywhere in the file, so no character was replaced by one.
    EXPECT_FALSE(out.contains('?'));
}

TYPED_TEST(ExportWindows, MissingArchiveIsCreatedAndGivesTenEmptyRowsAndYesOpensTheFile)
{
    // With no archive, opening creates it empty.
    this->open();
    EXPECT_TRUE(QFile::exists(TypeParam::archive()));
    EXPECT_EQ(QFile(TypeParam::archive()).size(), 0);
    ASSERT_EQ(this->rows(), 10);
    EXPECT_EQ(this->cell(0, 0), "");

    this->w->cmdEsportaClick(); // Yes, Yes
    // Ten blank grid rows give ten data rows of empty cells.
    EXPECT_EQ(ReadAll(this->xls()),
              this->preamble() + TypeParam::headerRow() + this->fileRow().repeated(10) + kEnd);
    // Yes to opening: the file is opened once, with its path as the only argument.
    ASSERT_EQ(this->opened.size(), 1);
    EXPECT_EQ(this->opened[0], QStringList{this->xls()});
}

TYPED_TEST(ExportWindows, ThreeCardsNumberedAndATypedCellExported)
{
    const ThreeCards data = TypeParam::threeCards();
    for (const Fields &card : data.cards)
        this->addCard(card);
    this->open();
    // Three cards, numbered 1 to 3 in column 0.
    ASSERT_EQ(this->rows(), 3);
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(this->cell(r, 0), QString::number(r + 1));
    this->expectGrid(data.grid);

    // Only the register's typing columns are editable in row 0.
    for (int col = 0; col < TypeParam::kColumns; ++col)
        EXPECT_EQ(this->editable(0, col), data.typingColumns.contains(col)) << col;
    // Typed into the cell and left open: the export takes the text being typed.
    QTableView *grid = this->w->grdRecords;
    // Moves the current cell to row 1, in the typed column.
    grid->setCurrentIndex(grid->model()->index(1, data.typedColumn));
    // F2 opens the cell's editor.
    QTest::keyClick(grid, Qt::Key_F2);
    QWidget *editor = QApplication::focusWidget();
    // The focused widget must be an editor inside the grid's viewport, or the keys below would go
    // elsewhere.
    ASSERT_TRUE(editor && grid->viewport()->isAncestorOf(editor));
    // Ctrl+A selects the stored text so the typing replaces it.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    // The edit is left uncommitted, and the export trims it to "NEW".
    QTest::keyClicks(editor, QStringLiteral("  NEW  "));

    // A snapshot showing that the export leaves the archive's bytes unchanged.
    const QByteArray archiveBefore = ReadAll(TypeParam::archive());
    this->dialogs.answers = {dialogs::MsgResult::Yes, dialogs::MsgResult::No};
    this->w->cmdEsportaClick();
    const QByteArray out = ReadAll(this->xls());
    // The header row and three data rows.
    EXPECT_EQ(out.count("<tr>"), 4);
    EXPECT_TRUE(out.contains(">NEW</td>"));
    // Rows 0 and 2 keep the stored value.
    EXPECT_EQ(out.count(">" + data.stored + "</td>"), 2);
    for (const QByteArray &has : data.fileHas)
        EXPECT_TRUE(out.contains(has)) << has.constData();
    EXPECT_EQ(ReadAll(TypeParam::archive()), archiveBefore); // the archive is not touched
}

TYPED_TEST(ExportWindows, NoToTheFirstQuestionWritesNothing)
{
    this->open();
    {
        QFile old(this->xls());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // A previous file with known bytes.
        old.write("previous");
    }
    this->dialogs.answers = {dialogs::MsgResult::No};
    this->w->cmdEsportaClick();
    // No to the first question: the file is unchanged and nothing more is asked.
    EXPECT_EQ(ReadAll(this->xls()), "previous");
    EXPECT_EQ(this->dialogs.shown.size(), 1);
    EXPECT_TRUE(this->opened.isEmpty());
}

TYPED_TEST(ExportWindows, UnwritableFileGivesTheExportError)
{
    this->open();
    {
        QFile old(this->xls());
        // An empty file, to be made read-only.
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    }
    // Skipped where the platform cannot deny writing.
    if (!MakeUnwritable(this->xls()))
        GTEST_SKIP() << "cannot make a file unwritable here";
    this->w->cmdEsportaClick();
    // Write access is restored before any ASSERT can end the test early.
    MakeWritable(this->xls());
    // The question, then the error.
    ASSERT_EQ(this->dialogs.shown.size(), 2);
    EXPECT_EQ(this->dialogs.shown[1].kind, "plain");
    EXPECT_EQ(this->dialogs.shown[1].text, kExportError);
    EXPECT_TRUE(this->opened.isEmpty());
}

// A FIFO, a socket or a folder where the archive should be: the archive error over the window,
// never an empty archive.
TYPED_TEST(ExportWindows, UnreadableArchiveIsReported)
{
    // Each planted kind is tried in turn at this same path.
    const QString archive = TypeParam::archive();
    QList<bool> onScreen;
    // Records, at each message, whether the window is already shown.
    this->dialogs.onMessage = [&](const ScriptedDialogs::Shown &) { onScreen.append(OnScreen(this->w.get())); };
    for (const PlantedCase &c : kPlantedNoFile) {
        SCOPED_TRACE(c.what);
        // Reset per case, so each case counts only its own messages.
        this->dialogs.shown.clear();
        onScreen.clear();
        {
            // Something of the case's kind, not a plain file, at the archive's path.
            const PlantedName planted(archive, c.kind);
            ASSERT_TRUE(planted.valid());
            this->open();
            ASSERT_EQ(this->dialogs.shown.size(), 1);
            EXPECT_EQ(this->dialogs.lastKind(), "plain");
            EXPECT_EQ(this->dialogs.lastText(), rt::ArchiveErrorMessage());
            EXPECT_EQ(onScreen, QList<bool>{true}) << "the window is shown first, its message over it";
            EXPECT_EQ(this->rows(), 10);
            // The planted entry shows no changes after the window has opened over it.
            EXPECT_EQ(planted.changes(), "");
        }
        // Whatever remains at the path, folder or file, is removed before the next case.
        QDir(archive).removeRecursively();
        QFile::remove(archive);
    }
}

// Shown over an archive it could not read (the archive error, a grid that is not the archive),
// "Esporta" writes nothing, asks nothing and says why; the last export stays.
TYPED_TEST(ExportWindows, NoExportAfterTheArchiveError)
{
    const QString archive = TypeParam::archive();
    // The archive's journal path, as RecordFile derives it.
    const QString journal = rt::RecordFile::journalPath(archive);
    // Shared by every case. A fatal ASSERT inside returns only from this lambda, and the caller
    // goes on to the next case.
    const auto exportAfterTheError = [&] {
        // Known bytes the last good export left in the file.
        const QByteArray lastExport = "the last good export";
        {
            QFile f(this->xls());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(lastExport);
        }
        this->open();
        // Opening must end in the archive error.
        ASSERT_EQ(this->dialogs.lastText(), rt::ArchiveErrorMessage());
        // Cleared so that only the export's own message is counted.
        this->dialogs.shown.clear();
        // The program folder's listing, to show the export adds or removes nothing there.
        const QStringList before = this->programFolder();
        this->w->cmdEsportaClick();
        ASSERT_EQ(this->dialogs.shown.size(), 1);
        EXPECT_EQ(this->dialogs.lastKind(), "plain");
        EXPECT_EQ(this->dialogs.lastText(),
                  QString::fromUtf8("Attenzione: non è stato possibile leggere l'archivio, quindi i dati non sono "
                                    "stati esportati."));
        // The last export is kept byte for byte.
        EXPECT_EQ(ReadAll(this->xls()), lastExport);
        EXPECT_EQ(this->programFolder(), before);
        EXPECT_TRUE(this->opened.isEmpty());
    };
    {
        SCOPED_TRACE("as a user met it: something that is not a journal under the journal's name");
        // A valid archive with one card, but a folder at its journal's path.
        this->addCard({{TypeParam::kPlate, QStringLiteral("AB123CD")}});
        ASSERT_TRUE(QDir().mkpath(journal));
        exportAfterTheError();
    }
    // The journal folder and the archive the card created are both removed before the planted
    // cases.
    ASSERT_TRUE(QDir(journal).removeRecursively());
    ASSERT_TRUE(QFile::remove(archive));
    // Then each kind that is not a file is put at the archive's own path.
    for (const PlantedCase &c : kPlantedNoFile) {
        SCOPED_TRACE(std::string(c.what) + " where the archive should be");
        {
            const PlantedName planted(archive, c.kind);
            ASSERT_TRUE(planted.valid());
            exportAfterTheError();
            // The planted entry is left unchanged.
            EXPECT_EQ(planted.changes(), "");
        }
        QDir(archive).removeRecursively();
        QFile::remove(archive);
    }
}

// With a link or a FIFO under the export's file name, "Esporta", "Sì" ends in the export's
// failure message: nothing is written through the name, beside it or where a link points.
TYPED_TEST(ExportWindows, NothingIsWrittenThroughALinkOrAFifoUnderTheFileName)
{
    // One card, so the export has something to write.
    this->addCard({{TypeParam::kPlate, QStringLiteral("AB123CD")}});
    this->open();
    const QString xls = this->xls();
    // Nothing is at the file name before the first case.
    ASSERT_FALSE(QFileInfo::exists(xls));
    for (const PlantedCase &c : kPlantedLinksAndFifo) {
        // Reset per case, so the count below is the case's own.
        this->dialogs.shown.clear();
        {
            const PlantedName planted(xls, c.kind);
            ASSERT_TRUE(planted.valid()) << c.what;
            const QStringList before = this->programFolder();
            // No answers are scripted, so the question gets Yes.
            this->w->cmdEsportaClick();
            // The question, then the failure message; no question about opening the file follows.
            ASSERT_EQ(this->dialogs.shown.size(), 2) << c.what;
            EXPECT_EQ(this->dialogs.shown[1].kind, "plain") << c.what;
            EXPECT_EQ(this->dialogs.shown[1].text, kExportError) << c.what;
            EXPECT_EQ(planted.changes(), "") << c.what;
            // No file appears or disappears in the program folder.
            EXPECT_EQ(this->programFolder(), before) << c.what;
        }
        // The planted name is removed before the next kind.
        QFile::remove(xls);
    }
    // No case offers to open the file.
    EXPECT_TRUE(this->opened.isEmpty());
}

TYPED_TEST(ExportWindows, CaptionStatusLineHintsAndExit)
{
    this->open();
    auto &w = this->w;
    QLabel *info = w->panInfo;
    // The status line's text before any hover.
    EXPECT_EQ(info->text(), "Esportazione archivio in Microsoft Excel.");
    EXPECT_EQ(w->windowTitle(), TypeParam::kCaption);
    // The same fixed size for both registers.
    EXPECT_EQ(w->size(), QSize(862, 560));
    QTest::mouseMove(w->cmdEsporta);
    EXPECT_EQ(info->text(), "Esporta l'archivio in formato Microsoft Excel.");
    QTest::mouseMove(w->cmdGuida);
    EXPECT_EQ(info->text(), "Visualizza la pagina della guida sensibile al contesto.");
    QTest::mouseMove(w->cmdEsci);
    EXPECT_EQ(info->text(), "Esci da questo ambiente di lavoro.");
    QTest::mouseMove(w->grdRecords->viewport());
    // Over the grid, no hint is shown.
    EXPECT_EQ(info->text(), "");
    QTest::mouseMove(w->cmdEsci);
    QTest::mouseMove(info); // the slate blue bar
    // The status bar itself shows no hint, even right after the Esci button's hint.
    EXPECT_EQ(info->text(), "");

    QTest::mouseClick(w->cmdEsci, Qt::LeftButton);
    // Esci hides the window.
    EXPECT_FALSE(w->isVisible());
}

TYPED_TEST(ExportWindows, HelpWindowGetsTitleAndThreeParagraphs)
{
    this->open();
    QString title, text;
    // Captures the help window's title and text in place of its modal run.
    this->dialogs.onModal = [&](QWidget *win) {
        if (auto *g = qobject_cast<TfrmGuida *>(win)) {
            title = g->lblTitolo->text();
            text = g->txtGuida->toPlainText();
        }
        return 0;
    };
    this->w->cmdGuidaClick();
    // Only the help window is opened modally.
    EXPECT_EQ(this->dialogs.modalClasses, QStringList{"TfrmGuida"});
    EXPECT_EQ(title, TypeParam::kHelpTitle);
    const QString help = TypeParam::helpText();
    // At most one empty line between paragraphs.
    EXPECT_FALSE(help.contains(QStringLiteral("\r\n\r\n\r\n")));
    const QStringList paragraphs = SplitHelpText(help);
    // SplitHelpText must yield three paragraphs, none of them blank.
    ASSERT_EQ(paragraphs.size(), 3);
    for (const QString &p : paragraphs)
        EXPECT_FALSE(p.trimmed().isEmpty());
    // The box shows the three paragraphs with an empty line between them.
    EXPECT_EQ(text.split(u'\n', Qt::SkipEmptyParts), paragraphs);
}

// The card's export command opens the window modally, owned by the card, over the card's archive.
TYPED_TEST(ExportWindows, TheCardsExportCommandOpensItOnTheCardsArchive)
{
    // Three plate-only cards; row 1 must show the second plate.
    for (const char *plate : {"AA111AA", "BB222BB", "CC333CC"})
        this->addCard({{TypeParam::kPlate, QString::fromLatin1(plate)}});
    int rows = 0;
    QString plate;
    QWidget *owner = nullptr;
    // Catches the export window the card opens modally, shows it to fill the grid, and records its
    // row count, row 1's plate and its parent.
    this->dialogs.onModal = [&](QWidget *win) {
        if (auto *exp = qobject_cast<typename TypeParam::Window *>(win)) {
            exp->show();
            rows = exp->grid()->rowCount();
            plate = exp->grid()->index(1, TypeParam::kPlateColumn).data().toString();
            owner = exp->parentWidget();
        }
        return 0;
    };
    auto *card = this->card.get();
    // The click goes to the card's own button on a shown, exposed card.
    card->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(card));
    QTest::mouseClick(Controls(card).cmdEsporta, Qt::LeftButton);
    // Exactly one modal window, of the register's export class, named through Qt's meta-object.
    EXPECT_EQ(this->dialogs.modalClasses,
              QStringList{QString::fromLatin1(TypeParam::Window::staticMetaObject.className())});
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(plate, "BB222BB");
    // The window is owned by the card that opened it.
    EXPECT_EQ(owner, card);
}

using TripExportWindow = ExportWindows<TripRegister>;

// TEST_F on the trips instance: the fixture is a concrete class here, so its members are used
// without this->.
TEST_F(TripExportWindow, ReadsTheArchiveNamedByTheTripCard)
{
    // A single card with its own plate in the 2026 archive.
    addCard({{trips::Targa, QStringLiteral("2026 ONLY")}});
    // The export the card's "Esporta" shows: its rows and the plate of the first one.
    const auto exported = [&] {
        // {-1, empty} remains if no export window opens.
        std::pair<int, QString> shown{-1, QString()};
        dialogs.onModal = [&](QWidget *win) {
            auto *e = qobject_cast<TfrmExpServizi *>(win);
            EXPECT_NE(e, nullptr);
            if (!e)
                return 0;
            e->show(); // fills the grid
            // The row count and row 0's plate, in column 9.
            shown = {e->grid()->rowCount(), e->grid()->index(0, TripRegister::kPlateColumn).data().toString()};
            // Closed before the intercepted modal call returns.
            e->close();
            return 0;
        };
        // The card's export command, on the archive its label names.
        card->cmdEsportaClick();
        return shown;
    };
    // The card's archive, named with blanks around.
    EXPECT_EQ(exported(), std::make_pair(1, QStringLiteral("2026 ONLY")));
    // The card switches to 2025, whose archive does not exist yet.
    card->openYear(QStringLiteral("2025"));
    EXPECT_EQ(exported(), std::make_pair(10, QString())); // the other year's archive, created empty
    // Opening created the empty 2025 archive.
    EXPECT_TRUE(QFile::exists(file(QStringLiteral("2025.via"))));
}
