/*
 * Tests the fleet export window TfrmExpFlotta. Each test appends cards to the archive, opens the
 * window to fill the grid, then runs Esporta with dialogs.answers scripting the two questions:
 * export now, and open the file. The expected file is an HTML table in Windows-1252, built from
 * the preamble, the header row, one data row per card and the ending. The grid has a number column
 * in front, so grid column c holds file cell c-1. Further tests cover a refused or failing write,
 * an unreadable archive, the status-line hints and the help window.
 */
#include "ExportFixture.h"
#include "TestEnv.h"

#include "fleet/ExpFlotta.h"
#include "fleet/rules/FleetExport.h"
#include "fleet/Flotta.h"
#include "shared/Guida.h"
#include <QPlainTextEdit>
#include "fleet/rules/SchedaAutomezzo.h"
#include "forms/rules/SpreadsheetExport.h"
#include "runtime/RecordFile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using namespace fleet;

namespace {

// The preamble carries the sheet title "Flotta Automezzi".
const QByteArray kPreamble = ExcelPreamble("Flotta Automezzi");

// Header titles and widths of the fleet file, in Windows-1252.
QByteArray HeaderRow()
{
    // 25 columns, each a title and a width, in the order of the file's cells.
    return ExcelHeaderRow(
        {{"Tipo veicolo", 250}, {"Marca e modello", 250}, {"Colore", 250}, {"Alimentazione", 250}, {"Targa", 250},
         {"Impianti e accessori", 300}, {"Telaio", 250}, {"Data immatricolazione", 200}, {"Cilindrata", 200},
         {"Cavalli fiscali / kW", 250}, {"Acquisto", 250}, {"Apparato Telepass", 250}, {"Numero posti", 150},
         {"Tessera Viacard", 250}, {"Destinazione ed uso", 250}, {"Pneumatici", 250},
         {"Compatibilit\xE0 ambientale", 200}, {"Libretto circolazione e Certificato propriet\xE0", 300},
         {"Compagnia assicurazione", 250}, {"Incidenti subiti", 300}, {"Stato veicolo", 250},
         {"Proprietario o conduttore", 250}, {"Codice fiscale", 200}, {"Recapito preferenziale", 250}, {"Note", 350}});
}

class ExpFlottaWindow : public ExportWindowTest<TfrmExpFlotta> {
protected:
    // Builds one record from the given field texts and appends it to the fleet archive.
    void addCard(const QList<std::pair<SchedaField, QString>> &values)
    {
        TSchedaAutomezzo card;
        for (const auto &[field, text] : values)
            card.setText(field, text);
        AppendCard(FleetArchivePath(), card);
    }
    // The export's output file in the fixture folder.
    QString xls() const { return file(QStringLiteral("Flotta_Automezzi.xls")); }
};

} // namespace

TEST_F(ExpFlottaWindow, OneCardFileByteForByte)
{
    // The brand's blanks are trimmed, and brand and model are joined as "FIAT Punto" in grid
    // column 2 and file cell 1.
    addCard({{Veicolo, QStringLiteral("Autovettura")},
             {Marca, QStringLiteral(" FIAT ")},
             {Modello, QStringLiteral("Punto")},
             {Targa, QStringLiteral("AB123CD")},
             {Impianti, QString::fromUtf8("Climatizzatore 900 €")},
             {Peso, QStringLiteral("1,2")}, // neither shown nor exported
             {Conducente, QString::fromUtf8("Niccolò Rossi")},
             {CodFisc, QStringLiteral("RSSMRA85T10A562S")},
             {Note, QStringLiteral("Freni <nuovi> & \"gomme\"")},
             {File01, QStringLiteral("/tmp/libretto.pdf")}});
    open();
    ASSERT_EQ(rows(), 1);
    EXPECT_EQ(cell(0, 0), "1");
    EXPECT_EQ(cell(0, 2), "FIAT Punto");
    // The purchase column is built from its date and price labels even when both are empty.
    EXPECT_EQ(cell(0, 11), "Data:   Prezzo: ");
    EXPECT_EQ(cell(0, 25), "Freni <nuovi> & \"gomme\"");

    // Yes to exporting, No to opening the file.
    dialogs.answers = {dialogs::MsgResult::Yes, dialogs::MsgResult::No};
    w->cmdEsportaClick();

    // Every cell starts empty, and only the cells with values are filled in.
    QList<QByteArray> cells(25);
    cells[0] = "Autovettura";
    cells[1] = "FIAT Punto";
    cells[4] = "AB123CD";
    // The euro sign is written as its single Windows-1252 byte.
    cells[5] = "Climatizzatore 900 \x80";
    // Trimmed: no final blank; the second and third blanks of the run are no-break spaces, which
    // spreadsheets keep where they would read the three blanks as one.
    cells[10] = "Data: &nbsp;&nbsp;Prezzo:";
    // Likewise for the ò of the conductor's name.
    cells[21] = "Niccol\xF2 Rossi";
    cells[22] = "RSSMRA85T10A562S";
    // The five HTML-sensitive characters in the note are written as entities.
    cells[24] = "Freni &lt;nuovi&gt; &amp; &quot;gomme&quot;";
    const QByteArray expected = kPreamble + HeaderRow() + DataRow(cells) + kEnd;
    EXPECT_EQ(ReadAll(xls()), expected);

    ASSERT_EQ(dialogs.shown.size(), 2);
    EXPECT_EQ(dialogs.shown[0].kind, "confirmation");
    EXPECT_EQ(dialogs.shown[0].buttons, dialogs::MsgButtons::YesNo);
    EXPECT_EQ(dialogs.shown[0].text,
              QString::fromUtf8("L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero "
                                "di schede presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?"));
    EXPECT_EQ(dialogs.shown[1].kind, "confirmation");
    EXPECT_EQ(dialogs.shown[1].text, "Le schede in archivio sono state esportate con successo.\r\n\r\n"
                                     "Si vuole aprire il file di Excel?");
    EXPECT_TRUE(opened.isEmpty()); // "No" to opening it
}

TEST_F(ExpFlottaWindow, LibreOfficeReadsEveryCellAsTheGridShowsIt)
{
    // Values a spreadsheet would take for numbers, dates or formulas if the file let it, runs of
    // blanks it would read as one, and characters the file's code page lacks.
    addCard({{Veicolo, QStringLiteral("=1+1")},
             {Marca, QStringLiteral("-5")},
             {Modello, QStringLiteral("1/2")},
             {Colore, QStringLiteral("=== urgente ===")},
             {Alimentazione, QStringLiteral("12,50")},
             {Targa, QStringLiteral("0000123")},
             {Impianti, QString::fromUtf8("Sì, è & <ok> \"gancio\" € 1.000")},
             {Telaio, QStringLiteral("a  b")},
             {Immatricolazione, QStringLiteral("03/02/2020")},
             {Cilindrata, QStringLiteral("1E5")},
             {Cavalli, QStringLiteral("75%")},
             {DataAcq, QStringLiteral("05/06/2021")},
             {PrezzoAcq, QStringLiteral("1.234,50")},
             {Posti, QStringLiteral("TRUE")},
             {Stato, QStringLiteral("x   y  z")},
             {Conducente, QStringLiteral("+393331234567")},
             {CodFisc, QStringLiteral("01234567897")},
             {Recapito, QStringLiteral("0511111111")},
             {Note, QStringLiteral("@nota   con  blanks &  <  >")}});
    // A second card whose note starts with an apostrophe.
    addCard({{Veicolo, QStringLiteral("Autovettura")}, {Targa, QStringLiteral("AB123CD")}, {Note, QStringLiteral("'citata")}});
    open();
    // The purchase date and price are joined with two blanks between the parts.
    EXPECT_EQ(cell(0, 11), QStringLiteral("Data: 05/06/2021  Prezzo: 1.234,50"));
    EXPECT_EQ(cell(1, 11), QStringLiteral("Data:   Prezzo: "));
    // Cells typed into the grid are read back as typed too, characters Windows-1252 lacks included.
    w->grid()->setData(w->grid()->index(1, 23), QStringLiteral("007"), Qt::EditRole);
    w->grid()->setData(w->grid()->index(0, 24), QString::fromUtf8("ωab"), Qt::EditRole);
    w->grid()->setData(w->grid()->index(1, 24), QString::fromUtf8("  😀  ok ω €  "), Qt::EditRole);
    dialogs.answers = {dialogs::MsgResult::Yes, dialogs::MsgResult::No};
    w->cmdEsportaClick();
    ASSERT_TRUE(QFile::exists(xls()));
    // The file as read back must give the same cells as the grid exports.
    EXPECT_EQ(readBack(xls()), exportedGrid());
    const QByteArray out = ReadAll(xls());
    // ω is written as the numeric character reference &#969;. No question mark appears anywhere,
    // so no character was replaced by one.
    EXPECT_TRUE(out.contains(">&#969;ab</td>"));
    EXPECT_FALSE(out.contains('?'));
}

TEST_F(ExpFlottaWindow, EmptyArchiveGivesTenEmptyRowsAndYesOpensTheFile)
{
    // With no archive, opening creates it empty and the grid shows ten empty unnumbered rows.
    open();
    EXPECT_TRUE(QFile::exists(FleetArchivePath())); // created empty
    ASSERT_EQ(rows(), 10);
    EXPECT_EQ(cell(0, 0), "");

    w->cmdEsportaClick(); // Yes, Yes
    const QByteArray emptyRow = DataRow(QList<QByteArray>(25));
    // The ten empty grid rows are exported as ten rows of 25 empty cells.
    EXPECT_EQ(ReadAll(xls()), kPreamble + HeaderRow() + emptyRow.repeated(10) + kEnd);
    ASSERT_EQ(opened.size(), 1);
    // The open request carries the xls path as its only argument.
    EXPECT_EQ(opened[0], QStringList{xls()});
}

TEST_F(ExpFlottaWindow, ThreeCardsNumberedAndEditedTaxCodeExported)
{
    for (const char *plate : {"AA111AA", "BB222BB", "CC333CC"})
        addCard({{Targa, QString::fromLatin1(plate)}, {CodFisc, QStringLiteral("OLD")}});
    open();
    ASSERT_EQ(rows(), 3);
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(cell(r, 0), QString::number(r + 1));

    // Only the tax code and the contact columns accept typing.
    for (int col = 0; col < kExpFlottaColumns; ++col)
        EXPECT_EQ(editable(0, col), col == 23 || col == 24) << col;
    // Typed into the cell and left open: the export takes the text being typed.
    QTableView *grid = w->grdRecords;
    // F2 opens the editor on row 1, and the focus must then sit on a widget inside the grid's
    // viewport. Ctrl+A selects the old text, which the typing replaces.
    grid->setCurrentIndex(grid->model()->index(1, 23));
    QTest::keyClick(grid, Qt::Key_F2);
    QWidget *editor = QApplication::focusWidget();
    ASSERT_TRUE(editor && grid->viewport()->isAncestorOf(editor));
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, QStringLiteral("  NEW  "));

    dialogs.answers = {dialogs::MsgResult::Yes, dialogs::MsgResult::No};
    // The editor is still open; the export must take its pending text and trim it to NEW.
    w->cmdEsportaClick();
    const QByteArray out = ReadAll(xls());
    // One header row plus three data rows; the two rows not edited keep OLD.
    EXPECT_EQ(out.count("<tr>"), 4);
    EXPECT_TRUE(out.contains("BB222BB</td>"));
    EXPECT_TRUE(out.contains(">NEW</td>"));
    EXPECT_EQ(out.count(">OLD</td>"), 2);

    // A record read straight from the archive still has OLD, so the grid edit never reaches the
    // archive.
    rt::RecordFile f(FleetArchivePath(), kSchedaAutomezzoSize);
    f.open(rt::RecordFile::ReadAction);
    TSchedaAutomezzo card;
    f.seek(1);
    f.read(card);
    EXPECT_EQ(card.text(CodFisc), "OLD"); // the archive is not touched
}

TEST_F(ExpFlottaWindow, NoToTheFirstQuestionWritesNothing)
{
    open();
    {
        // A previous file with known content proves that No leaves it untouched.
        QFile old(xls());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("previous");
    }
    dialogs.answers = {dialogs::MsgResult::No};
    w->cmdEsportaClick();
    EXPECT_EQ(ReadAll(xls()), "previous");
    // Only the first question is shown.
    EXPECT_EQ(dialogs.shown.size(), 1);
}

TEST_F(ExpFlottaWindow, UnwritableFileGivesTheExportError)
{
    open();
    {
        // An empty file is created so that it can be made unwritable.
        QFile old(xls());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    }
    if (!MakeUnwritable(xls()))
        GTEST_SKIP() << "cannot make a file unwritable here";
    w->cmdEsportaClick();
    // Writability is restored before the assertions, because a failing ASSERT returns from the
    // test at once.
    MakeWritable(xls());
    ASSERT_EQ(dialogs.shown.size(), 2);
    EXPECT_EQ(dialogs.shown[1].kind, "plain");
    EXPECT_EQ(dialogs.shown[1].text, QString::fromUtf8("Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
                                                       "Accertarsi che il file di Excel non sia già aperto."));
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(ExpFlottaWindow, UnreadableArchiveIsReported)
{
    // A folder at the archive path makes the archive unreadable.
    ASSERT_TRUE(QDir().mkpath(FleetArchivePath())); // a folder where the archive should be
    QList<bool> onScreen;
    // Records, for each box shown, whether the window is already on screen.
    dialogs.onMessage = [&](const ScriptedDialogs::Shown &) { onScreen.append(OnScreen(w.get())); };
    open();
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.lastKind(), "plain");
    EXPECT_EQ(dialogs.lastText(), rt::ArchiveErrorMessage());
    EXPECT_EQ(onScreen, QList<bool>{true}) << "the window is shown first, its message over it";
    // After the error the grid still shows its ten empty rows.
    EXPECT_EQ(rows(), 10);
}

// As a user met it: something that is not a journal under the journal's name.
TEST_F(ExpFlottaWindow, NoExportAfterTheArchiveError)
{
    addCard({{Targa, QStringLiteral("AB123CD")}});
    // A folder at the journal path; the shared helper checks that no export follows.
    ASSERT_TRUE(QDir().mkpath(rt::RecordFile::journalPath(FleetArchivePath())));
    exportAfterTheArchiveError(xls());
}

TEST_F(ExpFlottaWindow, NothingIsWrittenThroughALinkOrAFifoUnderTheFileName)
{
    addCard({{Targa, QStringLiteral("AB123CD")}});
    // The shared helper plants links and a fifo at the xls name and checks that nothing is written
    // through them.
    exportUnderPlantedNames(xls());
}

TEST_F(ExpFlottaWindow, StatusLineHints)
{
    open();
    // The bar shows the window's default text until the mouse moves over a command.
    QLabel *info = w->panInfo;
    EXPECT_EQ(info->text(), "Esportazione archivio in Microsoft Excel.");
    QTest::mouseMove(w->cmdEsporta);
    EXPECT_EQ(info->text(), "Esporta l'archivio in formato Microsoft Excel.");
    QTest::mouseMove(w->cmdGuida);
    EXPECT_EQ(info->text(), "Visualizza la pagina della guida sensibile al contesto.");
    QTest::mouseMove(w->cmdEsci);
    EXPECT_EQ(info->text(), "Esci da questo ambiente di lavoro.");
    // Over the grid, or over the bar itself after a command, the bar is empty.
    QTest::mouseMove(w->grdRecords->viewport());
    EXPECT_EQ(info->text(), "");
    QTest::mouseMove(w->cmdEsci);
    QTest::mouseMove(info); // the slate blue bar
    EXPECT_EQ(info->text(), "");
}

TEST_F(AppTest, CardOpensTheFleetExport)
{
    TfrmFlotta card;
    // Through the card's command, the export opens as a modal window of class TfrmExpFlotta.
    card.cmdEsportaClick();
    EXPECT_EQ(dialogs.modalClasses, QStringList{"TfrmExpFlotta"});
}

TEST_F(ExpFlottaWindow, HelpWindowGetsTitleAndThreeParagraphs)
{
    open();
    QString title, text;
    // Captures the title and text of the help window, and returns 0 so the modal call ends at
    // once.
    dialogs.onModal = [&](QWidget *win) {
        if (auto *g = qobject_cast<TfrmGuida *>(win)) {
            title = g->lblTitolo->text();
            text = g->txtGuida->toPlainText();
        }
        return 0;
    };
    w->cmdGuidaClick();
    EXPECT_EQ(dialogs.modalClasses, QStringList{"TfrmGuida"});
    EXPECT_EQ(title, "Esportazione archivio parco automezzi in Microsoft Excel.");
    // The help text has exactly three paragraphs split by blank lines, and never two blank lines
    // in a row.
    EXPECT_EQ(ExpFlottaHelpText().split(QStringLiteral("\r\n\r\n")).size(), 3);
    EXPECT_FALSE(ExpFlottaHelpText().contains(QStringLiteral("\r\n\r\n\r\n")));
    // The box shows the three paragraphs with an empty line between them.
    const QStringList shown = text.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown, SplitHelpText(ExpFlottaHelpText()));
}
