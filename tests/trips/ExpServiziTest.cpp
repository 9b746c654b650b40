// The trip export: the year's cards in a grid and the file "Viaggi.xls" written from it.
#include "ExportFixture.h"
#include "ServiziFixture.h"
#include "TestEnv.h"

#include "shared/Guida.h"
#include "runtime/RecordFile.h"
#include "trips/ExpServizi.h"
#include "trips/rules/SchedaViaggio.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using namespace trips;

namespace {

// Built once and shared by every test: the opening bytes of each exported file, with the sheet
// named after the trip register.
const QByteArray kPreamble = ExcelPreamble("Registro Viaggi");

// The file's header row: twenty titles with their widths, one for each grid column from 1 to 20.
// The grid's column 0, the card number, has no title and is not written.
QByteArray HeaderRow()
{
    return ExcelHeaderRow(
        {{"Data partenza", 200}, {"Ora partenza", 200}, {"Data rientro", 200}, {"Ora rientro", 200},
         {"Luogo destinazione", 250}, {"Itinerario", 350}, {"Scopo del viaggio", 250},
         {"Marca e modello veicolo", 250}, {"Targa", 200}, {"Conduttore", 250}, {"Conduttore supplementare", 250},
         {"Altre persone a bordo", 350}, {"Tot. viaggiatori", 200}, {"Merce trasportata", 300},
         {"Tot. litri", 200}, {"Importo totale", 200}, {"Km alla partenza", 200}, {"Km al rientro", 200},
         {"Km percorsi", 200}, {"Viaggio in corso", 180}});
}

// Opens a trip export window through the fixture's open(), owned by a trip card that stays hidden,
// on the year archive 2026.via in the test folder.
class ExpServiziWindow : public ExportWindowTest<TfrmExpServizi> {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // The trip card, not shown, that opens the export on its year archive.
        card = std::make_unique<TfrmServizi>();
        // The card takes its archive from this label. The path is padded with two blanks before
        // and one after, so the card must trim them to find the archive.
        Controls(card).lblFile->setText(QStringLiteral("  ") + archive() + QStringLiteral(" "));
    }
    void TearDown() override
    {
        // The window is released before the card that owns it, then the card, then the base
        // environment.
        w.reset();
        card.reset();
        AppTest::TearDown();
    }
    // Hands the fixture the hidden card as the owner of the window that open() creates.
    QWidget *owner() const override { return card.get(); }
    // Gives the window the archive path as the card would.
    void prepare(TfrmExpServizi &window) override { window.setArchive(archive()); }
    QString archive() const { return file(QStringLiteral("2026.via")); }
    // Appends one card to the year archive, with each (field, text) pair set in order, so a
    // repeated field keeps its last text. inCorso -1 leaves the in-progress flag unset, 0 sets it
    // false and 1 sets it true; the grid shows these in column 20 as an empty cell, "No" and "Sì".
    void addCard(const QList<std::pair<int, QString>> &values, int inCorso = -1)
    {
        TSchedaViaggio rec;
        for (const auto &[field, text] : values)
            rec.setText(field, text);
        if (inCorso >= 0)
            rec.setFlag(ViaggioInCorso, inCorso == 1);
        AppendCard(archive(), rec);
    }
    // The export's target, in the same test folder as the archive.
    QString xls() const { return file(QStringLiteral("Viaggi.xls")); }

    std::unique_ptr<TfrmServizi> card;
};

} // namespace

TEST_F(ExpServiziWindow, OneCardFileByteForByte)
{
    // A destination with blanks around it, a route with the characters HTML escapes, non-ASCII
    // letters and the euro sign, and a refuelling and an attachment that the export leaves out.
    // Flag 1 marks the trip in progress.
    addCard({{DataPartenza, QStringLiteral("03/02/2026")},
             {OraPartenza, QStringLiteral("08:15")},
             {Luogo, QStringLiteral("  Forlì ")},
             {Itinerario, QStringLiteral("A14 <Bologna> & \"ritorno\"")},
             {Veicolo, QStringLiteral("FIAT Ducato")},
             {Targa, QStringLiteral("AB123CD")},
             {Conduttore, QString::fromUtf8("Niccolò Rossi")},
             {TotViaggiatori, QStringLiteral("2")},
             {Rif(0, Stazione), QStringLiteral("Q8 Cesena")}, // refuellings are not exported
             {Rif(0, Litri), QStringLiteral("40")},
             {LitriTot, QStringLiteral("40")},
             {ImportoTot, QString::fromUtf8("71,20")},
             {Merce, QString::fromUtf8("Pallet 300 €")},
             {KmPartenza, QStringLiteral("1000")},
             {KmRientro, QStringLiteral("1350")},
             {KmPercorsi, QStringLiteral("350")},
             {File01, QStringLiteral("/tmp/ricevuta.pdf")}},
            1);
    open();
    ASSERT_EQ(rows(), 1);
    // Filled rows are numbered from 1 in column 0.
    EXPECT_EQ(cell(0, 0), "1");
    // Grid column 5 shows the destination trimmed of its blanks.
    EXPECT_EQ(cell(0, 5), QString::fromUtf8("Forlì"));
    EXPECT_EQ(cell(0, 20), QString::fromUtf8("Sì"));

    // Yes to exporting, No to opening the file afterwards.
    dialogs.answers = {dialogs::MsgResult::Yes, dialogs::MsgResult::No};
    w->cmdEsportaClick();

    // The expected data row: index i holds grid column i + 1, so the destination from column 5
    // goes in cells[4]. Cells left unset, such as the return date and time and the purpose, stay
    // empty.
    QList<QByteArray> cells(20);
    cells[0] = "03/02/2026";
    cells[1] = "08:15";
    // Trimmed as in the grid and written as single bytes of the file's code page.
    cells[4] = "Forl\xEC";
    // Each of <, >, & and the double quote is written as an entity.
    cells[5] = "A14 &lt;Bologna&gt; &amp; &quot;ritorno&quot;";
    cells[7] = "FIAT Ducato";
    cells[8] = "AB123CD";
    cells[9] = "Niccol\xF2 Rossi";
    cells[12] = "2";
    // The euro sign is also a single byte of the file's code page.
    cells[13] = "Pallet 300 \x80";
    cells[14] = "40";
    cells[15] = "71,20";
    cells[16] = "1000";
    cells[17] = "1350";
    cells[18] = "350";
    cells[19] = "S\xEC";
    // The whole file is compared byte by byte: preamble, header row, the one data row and kEnd.
    EXPECT_EQ(ReadAll(xls()), kPreamble + HeaderRow() + DataRow(cells) + kEnd);

    ASSERT_EQ(dialogs.shown.size(), 2);
    // The first message is the yes/no question about exporting.
    EXPECT_EQ(dialogs.shown[0].kind, "confirmation");
    EXPECT_EQ(dialogs.shown[0].buttons, dialogs::MsgButtons::YesNo);
    EXPECT_EQ(dialogs.shown[1].text, "Le schede in archivio sono state esportate con successo.\r\n\r\n"
                                     "Si vuole aprire il file di Excel?");
    // Because the answer to opening was No, the open-file call is never made.
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(ExpServiziWindow, MissingYearArchiveIsCreatedAndGivesTenEmptyRows)
{
    // With no 2026.via, opening creates the archive empty and shows ten blank rows, none of them
    // numbered.
    open();
    EXPECT_TRUE(QFile::exists(archive()));
    EXPECT_EQ(QFile(archive()).size(), 0);
    ASSERT_EQ(rows(), 10);
    EXPECT_EQ(cell(0, 0), "");

    w->cmdEsportaClick(); // Yes, Yes
    // Ten blank grid rows give ten data rows of twenty empty cells.
    EXPECT_EQ(ReadAll(xls()), kPreamble + HeaderRow() + DataRow(QList<QByteArray>(20)).repeated(10) + kEnd);
    // Yes to the second question opens the file once, with its path as the only argument.
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], QStringList{xls()});
}

TEST_F(ExpServiziWindow, ThreeCardsNumberedFlagsAndTypedCellExported)
{
    // The first card's flag is false, the second's is true and the third's is never set.
    addCard({{Targa, QStringLiteral("AA111AA")}, {Scopo, QStringLiteral("Consegna")}}, 0);
    addCard({{Targa, QStringLiteral("BB222BB")}, {Scopo, QStringLiteral("Consegna")}}, 1);
    addCard({{Targa, QStringLiteral("CC333CC")}, {Scopo, QStringLiteral("Consegna")}}); // no flag at all
    open();
    ASSERT_EQ(rows(), 3);
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(cell(r, 0), QString::number(r + 1));
    EXPECT_EQ(cell(0, 20), "No");
    EXPECT_EQ(cell(1, 20), QString::fromUtf8("Sì"));
    EXPECT_EQ(cell(2, 20), "");

    // Number, return date and time, destination and route are read-only.
    for (int col = 0; col < kExpServiziColumns; ++col)
        EXPECT_EQ(editable(0, col), col < 3 ? col != 0 : col > 6) << col;
    // Types over the purpose (column 7) of the second card, with blanks around the text; the
    // export trims them.
    w->grid()->setData(w->grid()->index(1, 7), QStringLiteral("  Ritiro merce  "), Qt::EditRole);

    // A snapshot that proves typing in the grid and exporting leave the archive's bytes unchanged.
    const QByteArray archiveBefore = ReadAll(archive());
    dialogs.answers = {dialogs::MsgResult::Yes, dialogs::MsgResult::No};
    w->cmdEsportaClick();
    const QByteArray out = ReadAll(xls());
    // One header row and three data rows.
    EXPECT_EQ(out.count("<tr>"), 4);
    EXPECT_TRUE(out.contains(">Ritiro merce</td>"));
    // The other two cards keep their stored purpose.
    EXPECT_EQ(out.count(">Consegna</td>"), 2);
    // The flag is the last cell of its row, so it closes the <tr>.
    EXPECT_TRUE(out.contains(">No</td></tr>"));
    EXPECT_TRUE(out.contains(">S\xEC</td></tr>"));
    // The card with no flag is still exported.
    EXPECT_TRUE(out.contains(">CC333CC</td>"));
    EXPECT_EQ(ReadAll(archive()), archiveBefore); // the archive is not touched
}

TEST_F(ExpServiziWindow, LibreOfficeReadsEveryCellAsTheGridShowsIt)
{
    // Dates, times and amounts, which a spreadsheet would turn into numbers, text it would take
    // for formulas, runs of blanks it would read as one, and characters the file's code page lacks.
    addCard({{DataPartenza, QStringLiteral("03/02/2026")},
             {OraPartenza, QStringLiteral("08:15")},
             {DataRientro, QStringLiteral("1/2")},
             {OraRientro, QStringLiteral("-5")},
             {Luogo, QString::fromUtf8("Forlì & <centro> \"stazione\"")},
             {Itinerario, QStringLiteral("=1+1")},
             {Scopo, QStringLiteral("=== urgente ===")},
             {Veicolo, QStringLiteral("FIAT Ducato")},
             {Targa, QStringLiteral("+393331234567")},
             {Conduttore, QStringLiteral("0511111111")},
             {Supplementare, QStringLiteral("a  b")},
             {Persone, QStringLiteral("x   y  z")},
             {TotViaggiatori, QStringLiteral("02")},
             {Merce, QString::fromUtf8("Pallet € 1.000")},
             {LitriTot, QStringLiteral("40,5")},
             {ImportoTot, QStringLiteral("12,50")},
             {KmPartenza, QStringLiteral("001000")},
             {KmRientro, QStringLiteral("1E3")},
             {KmPercorsi, QStringLiteral("350")}},
            1);
    // A second card, flag false, which gives row 1 to type into.
    addCard({{DataPartenza, QStringLiteral("04/02/2026")}, {Luogo, QStringLiteral("Roma")}}, 0);
    open();
    // Typed cells: characters outside Windows-1252, one outside the Basic Multilingual Plane, and
    // runs of blanks.
    w->grid()->setData(w->grid()->index(1, 7), QString::fromUtf8("ωab"), Qt::EditRole);
    w->grid()->setData(w->grid()->index(1, 14), QString::fromUtf8(" Ω  ω   𝄞 "), Qt::EditRole);
    dialogs.answers = {dialogs::MsgResult::Yes, dialogs::MsgResult::No};
    w->cmdEsportaClick();
    ASSERT_TRUE(QFile::exists(xls()));
    // The fixture's readBack and exportedGrid: the file, as a spreadsheet reads it, must match the
    // grid as it was exported.
    EXPECT_EQ(readBack(xls()), exportedGrid());
    const QByteArray out = ReadAll(xls());
    // A character the code page lacks is written as a decimal character reference, so ω becomes
    // &#969;.
    EXPECT_TRUE(out.contains(">&#969;ab</td>"));
    // No '?' appears anywhere in the file, so no character was replaced by one.
    EXPECT_FALSE(out.contains('?'));
}

TEST_F(ExpServiziWindow, NoToTheFirstQuestionWritesNothing)
{
    open();
    {
        // A file from an earlier export, with known bytes.
        QFile old(xls());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("previous");
    }
    dialogs.answers = {dialogs::MsgResult::No};
    w->cmdEsportaClick();
    // No to the first question leaves the file as it was and asks nothing more.
    EXPECT_EQ(ReadAll(xls()), "previous");
    EXPECT_EQ(dialogs.shown.size(), 1);
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(ExpServiziWindow, UnwritableFileGivesTheExportError)
{
    open();
    {
        // Creates the file empty so that it can be made read-only.
        QFile old(xls());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    }
    // Where the platform cannot deny writing, the test is skipped.
    if (!MakeUnwritable(xls()))
        GTEST_SKIP() << "cannot make a file unwritable here";
    w->cmdEsportaClick();
    // Write access is restored before any ASSERT can end the test, so the file never stays
    // read-only.
    MakeWritable(xls());
    ASSERT_EQ(dialogs.shown.size(), 2);
    EXPECT_EQ(dialogs.shown[1].kind, "plain");
    EXPECT_EQ(dialogs.shown[1].text, QString::fromUtf8("Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
                                                       "Accertarsi che il file di Excel non sia già aperto."));
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(ExpServiziWindow, UnreadableArchiveIsReported)
{
    // With a folder in its place, the archive cannot be read.
    ASSERT_TRUE(QDir().mkpath(archive())); // a folder where the year archive should be
    QList<bool> onScreen;
    // Records, at each message, whether the window is already on screen.
    dialogs.onMessage = [&](const ScriptedDialogs::Shown &) { onScreen.append(OnScreen(w.get())); };
    open();
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.lastKind(), "plain");
    EXPECT_EQ(dialogs.lastText(), rt::ArchiveErrorMessage());
    EXPECT_EQ(onScreen, QList<bool>{true}) << "the window is shown first, its message over it";
    // Even after the error, the grid shows ten blank rows.
    EXPECT_EQ(rows(), 10);
}

TEST_F(ExpServiziWindow, NoExportAfterTheArchiveError)
{
    ASSERT_TRUE(QDir().mkpath(archive())); // a folder where the year archive should be
    // The fixture's helper runs the export over the unreadable archive against the file xls()
    // names.
    exportAfterTheArchiveError(xls());
}

TEST_F(ExpServiziWindow, NothingIsWrittenThroughALinkOrAFifoUnderTheFileName)
{
    // One card, so the export has a row to write under the planted names.
    addCard({{Targa, QStringLiteral("AB123CD")}});
    exportUnderPlantedNames(xls());
}

TEST_F(ExpServiziWindow, ReadsTheArchiveNamedByTheTripCard)
{
    addCard({{Targa, QStringLiteral("2026 ONLY")}});
    // The export the card's "Esporta" shows: its rows and the plate of the first one.
    const auto exported = [&] {
        // -1 remains if no export window opens.
        std::pair<int, QString> shown{-1, QString()};
        // Intercepts the modal export window the card opens; returning 0 ends the modal call.
        dialogs.onModal = [&](QWidget *win) {
            auto *e = qobject_cast<TfrmExpServizi *>(win);
            EXPECT_NE(e, nullptr);
            if (!e)
                return 0;
            // The grid is read only after show() has filled it.
            e->show(); // fills the grid
            // The row count and the plate (grid column 9) of the first row.
            shown = {e->grid()->rowCount(), e->grid()->index(0, 9).data().toString()};
            e->close();
            return 0;
        };
        card->cmdEsportaClick();
        return shown;
    };
    // The card's archive, named with blanks around.
    EXPECT_EQ(exported(), std::make_pair(1, QStringLiteral("2026 ONLY")));
    // Switches the card to 2025.via, which does not exist yet.
    card->openYear(QStringLiteral("2025"));
    // An empty archive gives ten blank rows, so row 0 shows no plate.
    EXPECT_EQ(exported(), std::make_pair(10, QString())); // the other year's archive, created empty
    EXPECT_TRUE(QFile::exists(file(QStringLiteral("2025.via"))));
}

TEST_F(ExpServiziWindow, StatusLineHintsAndExit)
{
    open();
    QLabel *info = w->panInfo;
    // The status line's text before any hover.
    EXPECT_EQ(info->text(), "Esportazione archivio in Microsoft Excel.");
    EXPECT_EQ(w->windowTitle(), " Esporta registro viaggi in Microsoft Excel");
    // The window opens at a fixed size.
    EXPECT_EQ(w->size(), QSize(862, 560));
    QTest::mouseMove(w->cmdEsporta);
    EXPECT_EQ(info->text(), "Esporta l'archivio in formato Microsoft Excel.");
    QTest::mouseMove(w->cmdGuida);
    EXPECT_EQ(info->text(), "Visualizza la pagina della guida sensibile al contesto.");
    QTest::mouseMove(w->cmdEsci);
    EXPECT_EQ(info->text(), "Esci da questo ambiente di lavoro.");
    // Over the grid, no hint is shown.
    QTest::mouseMove(w->grdRecords->viewport());
    EXPECT_EQ(info->text(), "");

    QTest::mouseClick(w->cmdEsci, Qt::LeftButton);
    // Esci closes the window.
    EXPECT_FALSE(w->isVisible());
}

TEST_F(ExpServiziWindow, HelpWindowGetsTitleAndThreeParagraphs)
{
    open();
    QString title, text;
    // Captures the help window's title and text in place of its modal run.
    dialogs.onModal = [&](QWidget *win) {
        if (auto *g = qobject_cast<TfrmGuida *>(win)) {
            title = g->lblTitolo->text();
            text = g->txtGuida->toPlainText();
        }
        return 0;
    };
    w->cmdGuidaClick();
    // Exactly one modal window opened, and it is the help window.
    EXPECT_EQ(dialogs.modalClasses, QStringList{"TfrmGuida"});
    EXPECT_EQ(title, "Esportazione registro viaggi in Microsoft Excel.");
    // The help text's paragraphs are separated by an empty CRLF line.
    const QStringList paragraphs = ExpServiziHelpText().split(QStringLiteral("\r\n\r\n"));
    ASSERT_EQ(paragraphs.size(), 3);
    for (const QString &p : paragraphs)
        EXPECT_FALSE(p.trimmed().isEmpty());
    // The box shows the same three paragraphs, with the empty lines between them skipped by the
    // split.
    EXPECT_EQ(text.split(u'\n', Qt::SkipEmptyParts), paragraphs);
}

TEST_F(ServiziTest, CardExportCommandShowsTheCardsYear)
{
    // Three cards in the card fixture's archive.
    writeArchive(3);
    int rows = 0;
    QString luogo;
    dialogs.onModal = [&](QWidget *win) {
        auto *exp = qobject_cast<TfrmExpServizi *>(win);
        if (exp) {
            // Shown first, so that the grid is filled before it is read.
            exp->show();
            rows = exp->grid()->rowCount();
            // The second row's destination, in grid column 5.
            luogo = exp->grid()->index(1, 5).data().toString();
            // The export window's parent is the card that opened it.
            EXPECT_EQ(exp->parentWidget(), card.get());
        }
        return 0;
    };
    // The click goes through the card's own export button.
    QTest::mouseClick(ctl->cmdEsporta, Qt::LeftButton);
    EXPECT_EQ(dialogs.modalClasses, QStringList{"TfrmExpServizi"});
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(luogo, "Luogo 2");
}
