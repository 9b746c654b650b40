// Printing does what the print dialog says: the pages chosen, once; the copies, collation and
// order where the program draws them, the order handed to the print system where it makes the
// copies; and a job the print system does not take is a failure.
#include "CupsScheduler.h"
#include "PlantedName.h"
#include "PrintFixture.h"
#include "TestEnv.h"
#include "forms/ListWindow.h"
#include "report/ListReport.h"
#include "report/PreviewDialog.h"
#include "report/Report.h"

#include <QAction>
#include <QDir>
#include <QTemporaryDir>
#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <cups/cups.h>
#include <functional>

using namespace report;

namespace {

// A fleet search of 120 cards, as the list window prints it: three landscape pages, each told
// apart by its own lines.
const QString kListTitle = QStringLiteral("Riepilogo parco automezzi");

// The lines of a fleet search of 120 cards.
QStringList ThreePagesOfLines()
{
    QStringList lines;
    for (int i = 1; i <= 120; ++i)
        lines.append(QStringLiteral("Scheda %1 Fiat Panda").arg(i, 3, 10, QLatin1Char('0')));
    return lines;
}

std::unique_ptr<Report> ThreePageList()
{
    auto rep = MakeListReport();
    forms::FillListReport(*rep, kListTitle, ThreePagesOfLines());
    rep->prepare();
    EXPECT_EQ(rep->pages().size(), 3);
    return rep;
}

int PdfPageCount(const QString &pdf)
{
    return QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
        .match(Tool(QStringLiteral("pdfinfo"), {pdf}))
        .captured(1)
        .toInt();
}

} // namespace

// What is drawn for a print to a file, where the program makes the copies and the order itself.
TEST(PagesToPrint, FileFollowsRangeCopiesCollationAndOrder)
{
    struct Case {
        const char *what;
        QString pages; // empty: all
        int copies;
        bool collate;
        bool reverse;
        QList<int> drawn; // 1-based
    };
    const QList<Case> cases = {
        {"all", "", 1, true, false, {1, 2, 3}},
        {"a range", "2-3", 1, true, false, {2, 3}},
        {"pages apart", "1,3", 1, true, false, {1, 3}},
        {"collated copies", "", 2, true, false, {1, 2, 3, 1, 2, 3}},
        {"uncollated copies", "", 2, false, false, {1, 1, 2, 2, 3, 3}},
        {"reverse order", "", 1, true, true, {3, 2, 1}},
        {"collated copies, reverse", "", 2, true, true, {3, 2, 1, 3, 2, 1}},
        {"uncollated copies, reverse, a range", "2-3", 2, false, true, {3, 3, 2, 2}},
        {"a range past the end", "2-5", 1, true, false, {2, 3}},
        {"a range with no page of the report", "4-6", 2, true, false, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QStringLiteral("stampa.pdf"));
        if (!c.pages.isEmpty()) {
            printer.setPrintRange(QPrinter::PageRange);
            printer.setPageRanges(QPageRanges::fromString(c.pages));
        }
        printer.setCopyCount(c.copies);
        printer.setCollateCopies(c.collate);
        printer.setPageOrder(c.reverse ? QPrinter::LastPageFirst : QPrinter::FirstPageFirst);
        ASSERT_FALSE(printer.supportsMultipleCopies());
        QList<int> expected;
        for (int p : c.drawn)
            expected.append(p - 1);
        EXPECT_EQ(PagesToPrint(printer, 3), expected);
    }
}

class PrintTest : public AppTest {};

// Through Qt's own print dialog, as a user fills it in, into a PDF file.
TEST_F(PrintTest, PrintToFileDrawsTheChosenPagesCopiesAndOrder)
{
    struct Case {
        const char *what;
        QString pages;
        int from, to, copies;
        bool collate, reverse;
        QList<int> printed; // 0-based pages of the report, in the file's order
    };
    const QList<Case> cases = {
        {"\"Pages\" 2-3, 2 copies uncollated, reverse", "2-3", 0, 0, 2, false, true, {2, 2, 1, 1}},
        {"from 1 to 2, 2 copies collated", "", 1, 2, 2, true, false, {0, 1, 0, 1}},
        {"\"Pages\" 2", "2", 0, 0, 1, true, false, {1}},
    };
    auto rep = ThreePageList();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        FilledPrintDialog printing;
        printing.file = file(QStringLiteral("stampa.pdf"));
        QFile::remove(printing.file);
        printing.pages = c.pages;
        printing.from = c.from;
        printing.to = c.to;
        printing.copies = c.copies;
        printing.collate = c.collate;
        printing.reverse = c.reverse;
        dialogs::SetDialogService(&printing);
        EXPECT_EQ(rep->print(nullptr), PrintResult::Printed);
        dialogs::SetDialogService(&dialogs);
        EXPECT_EQ(printing.printDialogs, 1);
        EXPECT_EQ(PrintedPages(printing.file, rep->pages()), c.printed);
    }
}

// A print to a file never opens, writes or waits on a name under which anything but a regular
// file stands: the print button says so, naming the file, before Qt's own test of the name opens
// it; the dialog stays open, and another name prints.
TEST_F(PrintTest, PrintToFileRefusesANameThatIsNotAFileBeforeAnythingOpensIt)
{
    auto rep = ThreePageList();
    for (const PlantedCase &c : kPlantedCases) {
        SCOPED_TRACE(c.what);
        const QString name = file(QStringLiteral("stampa %1.pdf").arg(int(c.kind)));
        const QString other = file(QStringLiteral("altra %1.pdf").arg(int(c.kind)));
        const PlantedName planted(name, c.kind);
        ASSERT_TRUE(planted.valid());
        FilledPrintDialog printing;
        printing.file = name;
        printing.otherFile = other;
        dialogs::SetDialogService(&printing);
        EXPECT_EQ(rep->print(nullptr), PrintResult::Printed);
        dialogs::SetDialogService(&dialogs);
        EXPECT_EQ(printing.refusals, 1);
        ASSERT_EQ(printing.shown.size(), 1);
        EXPECT_EQ(printing.shown[0].kind, "warning");
        EXPECT_EQ(printing.shown[0].text, "Impossibile scrivere il file:\r\n" + name +
                                              "\r\nCon questo nome esiste già un collegamento, una cartella o un "
                                              "altro elemento che non è un file. Scegliere un altro nome.");
        EXPECT_EQ(planted.changes(), "");
        EXPECT_EQ(PrintedPages(other, rep->pages()), (QList<int>{0, 1, 2}));
    }
}

// A relative name is the home folder's, where Qt writes it, for Qt's own test of the name too:
// a FIFO under that name in the current folder is neither opened nor waited on.
TEST_F(PrintTest, PrintToFileUnderARelativeNameLooksOnlyInTheHomeFolder)
{
    QTemporaryDir home, current;
    const QByteArray oldHome = qgetenv("HOME");
    const QString oldCurrent = QDir::currentPath();
    qputenv("HOME", QFile::encodeName(home.path()));
    ASSERT_TRUE(QDir::setCurrent(current.path()));
    {
        const PlantedName planted(current.filePath(QStringLiteral("stampa.pdf")), Planted::Fifo);
        ASSERT_TRUE(planted.valid());
        auto rep = ThreePageList();
        FilledPrintDialog printing;
        printing.file = QStringLiteral("stampa.pdf");
        dialogs::SetDialogService(&printing);
        EXPECT_EQ(rep->print(nullptr), PrintResult::Printed);
        dialogs::SetDialogService(&dialogs);
        EXPECT_TRUE(printing.shown.isEmpty());
        EXPECT_EQ(PrintedPages(home.filePath(QStringLiteral("stampa.pdf")), rep->pages()), (QList<int>{0, 1, 2}));
        EXPECT_EQ(planted.changes(), "");
    }
    QDir::setCurrent(oldCurrent);
    qputenv("HOME", oldHome);
}

// ---------------------------------------------------------------------------------------------
// Against a real print system: a CUPS scheduler of the test's own with cups-pdf queues.

namespace {

const QString kQueue = QStringLiteral("Tragora_PDF");

// The print dialog, and something that happens while it is open.
class DialogThen : public FilledPrintDialog {
public:
    std::function<void()> meanwhile;
    bool printDialog(QPrinter *printer, QWidget *parent) override
    {
        const bool ok = FilledPrintDialog::printDialog(printer, parent);
        if (meanwhile)
            meanwhile();
        return ok;
    }
};

// The preview a report opens, shown and printed from its own print command; whether it stayed open
// after printing and the result it then had are noted.
std::function<int(QWidget *)> PrintFromPreview(bool &openAfterPrint, int &result)
{
    return [&openAfterPrint, &result](QWidget *w) {
        auto *preview = qobject_cast<PreviewDialog *>(w);
        if (!preview)
            return 0;
        preview->show();
        preview->findChild<QAction *>(QStringLiteral("actStampa"))->trigger();
        openAfterPrint = preview->isVisible();
        result = preview->result();
        preview->hide();
        return preview->result();
    };
}

} // namespace

class CupsPrintTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        REQUIRE_CUPS_SCHEDULER(cups);
        ASSERT_TRUE(cups.addPdfQueue(kQueue)) << cups.why().toStdString();
    }

    CupsScheduler cups;
};

// Qt's "Pages" field sets the printer's range and also hands the range to CUPS: the program
// draws every page and CUPS takes the range, so the pages chosen are printed once. The
// "from ... to" boxes hand CUPS nothing: the program draws the range itself. CUPS makes the
// copies, and "Ordine inverso" reaches it as the job's output order: the pages come out last first.
TEST_F(CupsPrintTest, ThePagesChosenArePrintedOnceInTheOrderChosen)
{
    struct Case {
        const char *what;
        QString pages;
        int from, to, copies;
        bool collate, reverse;
        QList<int> printed; // 0-based
    };
    const QList<Case> cases = {
        {"\"Pages\" 2-3", "2-3", 0, 0, 1, true, false, {1, 2}},
        {"\"Pages\" 2", "2", 0, 0, 1, true, false, {1}},
        {"from 2 to 3", "", 2, 3, 1, true, false, {1, 2}},
        {"all", "", 0, 0, 1, true, false, {0, 1, 2}},
        {"all, reverse", "", 0, 0, 1, true, true, {2, 1, 0}},
        {"\"Pages\" 2-3, reverse", "2-3", 0, 0, 1, true, true, {2, 1}},
        {"from 2 to 3, reverse", "", 2, 3, 1, true, true, {2, 1}},
        {"\"Pages\" 2-3, 2 copies collated, reverse", "2-3", 0, 0, 2, true, true, {2, 1, 2, 1}},
        // Uncollated copies are the printer's to make: cups-pdf writes the pages once.
        {"\"Pages\" 2-3, 2 copies uncollated, reverse", "2-3", 0, 0, 2, false, true, {2, 1}},
    };
    auto rep = ThreePageList();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        FilledPrintDialog printing;
        printing.printer = kQueue;
        printing.pages = c.pages;
        printing.from = c.from;
        printing.to = c.to;
        printing.copies = c.copies;
        printing.collate = c.collate;
        printing.reverse = c.reverse;
        dialogs::SetDialogService(&printing);
        const PrintResult result = rep->print(nullptr);
        dialogs::SetDialogService(&dialogs);
        ASSERT_EQ(result, PrintResult::Printed) << cups.logTail().toStdString();

        const QList<CupsScheduler::Job> jobs = cups.jobsWhenDone();
        ASSERT_FALSE(jobs.isEmpty());
        const CupsScheduler::Job &job = jobs.last();
        ASSERT_EQ(job.state, IPP_JSTATE_COMPLETED) << cups.logTail().toStdString();
        const QString pdf = cups.outputOf(job.id);
        ASSERT_FALSE(pdf.isEmpty()) << cups.logTail().toStdString();
        EXPECT_EQ(PdfPageCount(pdf), c.printed.size());
        EXPECT_EQ(PrintedPages(pdf, rep->pages()), c.printed);
    }
}

// Odd or even pages go by the pages' own numbers, and an open range runs from the first or to the
// last page, whether CUPS takes the range ("Pages") or the program draws it ("from ... to"). A
// choice that holds no page of the report says so and sends nothing.
TEST_F(CupsPrintTest, OddOrEvenPagesAndOpenRangesAreThePagesOwn)
{
    struct Case {
        const char *what;
        QString pages;
        int from, to;
        int pageSet; // 0 all, 1 odd, 2 even
        QList<int> printed; // 0-based; empty: the range message and no job
    };
    const QList<Case> cases = {
        {"\"Pages\" 2-3, odd", "2-3", 0, 0, 1, {2}},
        // An odd number of even pages is followed by a blank sheet of CUPS's own, so that two-sided
        // printing by hand pairs the sheets.
        {"\"Pages\" 2-3, even", "2-3", 0, 0, 2, {1, kBlankSheet}},
        {"\"Pages\" 2, even", "2", 0, 0, 2, {1, kBlankSheet}},
        {"\"Pages\" 1-3, odd", "1-3", 0, 0, 1, {0, 2}},
        {"\"Pages\" 1-3, even", "1-3", 0, 0, 2, {1, kBlankSheet}},
        {"all, even", "", 0, 0, 2, {1, kBlankSheet}},
        {"from 2 to 3, odd", "", 2, 3, 1, {2}},
        {"from 2 to 3, even", "", 2, 3, 2, {1}},
        {"\"Pages\" 2-", "2-", 0, 0, 0, {1, 2}},
        {"\"Pages\" -2", "-2", 0, 0, 0, {0, 1}},
        {"\"Pages\" 2-, odd", "2-", 0, 0, 1, {2}},
        {"\"Pages\" 1, 3-", "1, 3-", 0, 0, 0, {0, 2}},
        {"\"Pages\" 2-9", "2-9", 0, 0, 0, {1, 2}},
        {"\"Pages\" 2, odd", "2", 0, 0, 1, {}},
        {"\"Pages\" 4-", "4-", 0, 0, 0, {}},
        {"from 2 to 2, odd", "", 2, 2, 1, {}},
    };
    auto rep = ThreePageList();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const qsizetype jobsBefore = cups.jobsWhenDone().size();
        FilledPrintDialog printing;
        printing.printer = kQueue;
        printing.pages = c.pages;
        printing.from = c.from;
        printing.to = c.to;
        printing.pageSet = c.pageSet;
        dialogs::SetDialogService(&printing);
        forms::PrintListReport(*rep, nullptr, kListTitle, ThreePagesOfLines());
        dialogs::SetDialogService(&dialogs);
        EXPECT_EQ(printing.printDialogs, 1);
        EXPECT_EQ(printing.refusals, 0);
        const QList<CupsScheduler::Job> jobs = cups.jobsWhenDone();
        if (c.printed.isEmpty()) {
            ASSERT_EQ(printing.shown.size(), 1);
            EXPECT_EQ(printing.shown[0].kind, "error");
            EXPECT_EQ(printing.shown[0].text, "L'intervallo di pagine scelto non contiene nessuna pagina da stampare.");
            EXPECT_EQ(jobs.size(), jobsBefore) << "no job was made";
            continue;
        }
        EXPECT_TRUE(printing.shown.isEmpty()) << printing.lastText().toStdString() << cups.logTail().toStdString();
        ASSERT_EQ(jobs.size(), jobsBefore + 1);
        ASSERT_EQ(jobs.last().state, IPP_JSTATE_COMPLETED) << cups.logTail().toStdString();
        const QString pdf = cups.outputOf(jobs.last().id);
        ASSERT_FALSE(pdf.isEmpty()) << cups.logTail().toStdString();
        EXPECT_EQ(PrintedPages(pdf, rep->pages()), c.printed);
    }
}

// A "Pages" text that is no list of pages is refused by the print button with a message that
// quotes it, the dialog left open: never sent, never blamed on the printer.
TEST_F(CupsPrintTest, APagesTextThatIsNoListOfPagesIsRefusedInTheDialog)
{
    auto rep = ThreePageList();
    for (const QString &text : {QString(), QStringLiteral("abc"), QStringLiteral("2--3"), QStringLiteral("3-2"),
                                QStringLiteral("0"), QStringLiteral("1,,3"), QStringLiteral("-"), QStringLiteral("2-3,")}) {
        SCOPED_TRACE(text.toStdString());
        FilledPrintDialog printing;
        printing.printer = kQueue;
        printing.choosePages = true;
        printing.pages = text;
        dialogs::SetDialogService(&printing);
        forms::PrintListReport(*rep, nullptr, kListTitle, ThreePagesOfLines());
        dialogs::SetDialogService(&dialogs);
        EXPECT_EQ(printing.refusals, 1);
        ASSERT_EQ(printing.shown.size(), 1);
        EXPECT_EQ(printing.shown[0].kind, "warning");
        EXPECT_EQ(printing.shown[0].text,
                  "Le pagine indicate (\"" + text +
                      "\") non sono un elenco di pagine. Scrivere i numeri delle pagine separati da virgole e, per un "
                      "intervallo, la prima e l'ultima pagina unite da un trattino (per esempio: 1-3,5 oppure 2-).");
    }
    EXPECT_TRUE(cups.jobsWhenDone().isEmpty());
}

// A job the print system does not take is a failure, never a print: the queue refuses jobs,
// refuses them from this user (only the hand-over itself tells), the printer is removed or the
// scheduler stops while the print dialog is open.
TEST_F(CupsPrintTest, AJobThePrintSystemDoesNotTakeIsAFailure)
{
    const QString reserved = QStringLiteral("Riservata");
    ASSERT_TRUE(cups.addPdfQueue(reserved)) << cups.why().toStdString();
    struct Case {
        const char *what;
        QString queue;
        std::function<void()> meanwhile;
        const char *user; // the user the print system knows this process as; nullptr: as it is
    };
    const QList<Case> cases = {
        {"a queue that refuses jobs", kQueue, [&] { ASSERT_TRUE(cups.run("cupsreject", {kQueue})) << cups.why().toStdString(); },
         nullptr},
        {"a queue that refuses this user's jobs", reserved,
         [&] { ASSERT_TRUE(cups.run("lpadmin", {"-p", reserved, "-u", "deny:tragora"})) << cups.why().toStdString(); },
         "tragora"},
        {"a printer that is gone", kQueue, [&] { ASSERT_TRUE(cups.run("lpadmin", {"-x", kQueue})) << cups.why().toStdString(); },
         nullptr},
        {"a scheduler that is gone", reserved, [&] { cups.stop(); }, nullptr},
    };
    auto rep = ThreePageList();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const bool schedulerStays = c.queue == kQueue || c.user;
        const qsizetype jobsBefore = cups.jobsWhenDone().size();
        DialogThen printing;
        printing.printer = c.queue;
        printing.meanwhile = c.meanwhile;
        dialogs::SetDialogService(&printing);
        if (c.user)
            cupsSetUser(c.user);
        const PrintResult result = rep->print(nullptr);
        cupsSetUser(nullptr);
        dialogs::SetDialogService(&dialogs);
        EXPECT_EQ(printing.printDialogs, 1);
        EXPECT_EQ(result, PrintResult::Failed);
        if (schedulerStays) {
            EXPECT_EQ(cups.jobsWhenDone().size(), jobsBefore) << "no job was made";
        }
    }
}

// The failure reaches the report's own message: the preview stays open, the list window says so.
TEST_F(CupsPrintTest, ARefusedJobGivesTheFailureMessageAndThePreviewStaysOpen)
{
    ASSERT_TRUE(cups.run("cupsreject", {kQueue})) << cups.why().toStdString();
    auto rep = ThreePageList();
    FilledPrintDialog printing;
    printing.printer = kQueue;
    dialogs::SetDialogService(&printing);

    bool openAfterPrint = false;
    int result = -1;
    printing.onModal = PrintFromPreview(openAfterPrint, result);
    rep->preview(nullptr);
    EXPECT_EQ(printing.printDialogs, 1);
    EXPECT_TRUE(openAfterPrint);
    EXPECT_EQ(result, 0);
    ASSERT_EQ(printing.shown.size(), 1);
    EXPECT_EQ(printing.shown[0].kind, "error");
    EXPECT_EQ(printing.shown[0].text, "La stampa non è riuscita: verificare la stampante scelta.");

    printing.shown.clear();
    forms::PrintListReport(*rep, nullptr, QStringLiteral("Riepilogo parco automezzi"), {QStringLiteral("Fiat Panda")});
    EXPECT_EQ(printing.printDialogs, 2);
    ASSERT_EQ(printing.shown.size(), 1);
    EXPECT_EQ(printing.shown[0].text, "La stampa dell'elenco non è riuscita: verificare la stampante scelta.");
    dialogs::SetDialogService(&dialogs);
    EXPECT_TRUE(cups.jobsWhenDone().isEmpty());
}

// Pages chosen that hold none of the report's print nothing and say so: the printer is fine. On a
// printer of the print system the range goes to CUPS; into a file the program draws it.
TEST_F(CupsPrintTest, PagesThatHoldNoPageOfTheReportSaySoNotThePrinter)
{
    struct Case {
        const char *what;
        bool preview; // through the preview's print; otherwise the list windows' print
        QString queue; // empty: into a file
    };
    const QList<Case> cases = {
        {"preview, to a queue", true, kQueue},
        {"preview, into a file", true, QString()},
        {"list, to a queue", false, kQueue},
        {"list, into a file", false, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto rep = ThreePageList();
        FilledPrintDialog printing;
        printing.printer = c.queue;
        printing.file = file(QStringLiteral("stampa.pdf"));
        printing.pages = QStringLiteral("4-6");
        dialogs::SetDialogService(&printing);
        bool openAfterPrint = false;
        int result = -1;
        if (c.preview) {
            printing.onModal = PrintFromPreview(openAfterPrint, result);
            rep->preview(nullptr);
            EXPECT_TRUE(openAfterPrint);
        } else {
            forms::PrintListReport(*rep, nullptr, QStringLiteral("Riepilogo parco automezzi"), {QStringLiteral("Fiat Panda")});
        }
        dialogs::SetDialogService(&dialogs);
        EXPECT_EQ(printing.printDialogs, 1);
        ASSERT_EQ(printing.shown.size(), 1);
        EXPECT_EQ(printing.shown[0].kind, "error");
        EXPECT_EQ(printing.shown[0].text, "L'intervallo di pagine scelto non contiene nessuna pagina da stampare.");
        EXPECT_FALSE(QFile::exists(printing.file));
    }
    EXPECT_TRUE(cups.jobsWhenDone().isEmpty());
}
