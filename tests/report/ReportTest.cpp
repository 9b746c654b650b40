// The report layer: layout of memos, plain text, printing through the dialog seam and PDF writing.
#include "PrintFixture.h"
#include "TestEnv.h"
#include "shared/Maker.h"
#include "report/ListReport.h"
#include "report/PreviewDialog.h"
#include "report/Report.h"

#include <QAction>
#include <QPrintPreviewWidget>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

using namespace report;

namespace {

// True when pdfinfo is found on PATH; the PDF checks run pdfinfo and pdftotext on the files
// written.
bool HavePoppler() { return !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty(); }

} // namespace

class ReportTest : public AppTest {};

TEST_F(ReportTest, PdfOfListCarriesMetadataAndEveryPage)
{
    auto rep = MakeListReport();
    rep->memo("txtTitolo")->setText(QStringLiteral("Riepilogo automezzi disponibili"));
    QStringList lines;
    for (int i = 1; i <= 200; ++i)
        lines.append(QStringLiteral("Riga %1 città").arg(i, 3, 10, QLatin1Char('0')));
    rep->memo("txtRiepilogo")->setLines(lines);
    rep->prepare();
    const QString path = file("lista.pdf");
    // The four values come out as the PDF's title, subject, author and creator, as the pdfinfo
    // checks below show.
    ASSERT_TRUE(rep->exportPdf(path, {QStringLiteral("Riepilogo"), QStringLiteral("Elenco"), maker::Name(), maker::Name()}));
    ASSERT_TRUE(HavePoppler()) << "poppler-utils is installed by the install script";
    const QString info = Tool(QStringLiteral("pdfinfo"), {path});
    EXPECT_TRUE(info.contains(QRegularExpression("Title:\\s+Riepilogo\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Subject:\\s+Elenco\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Author:\\s+" + maker::Name() + "\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Creator:\\s+" + maker::Name() + "\n"))) << info.toStdString();
    // The PDF must have exactly as many pages as prepare() laid out.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\n").arg(rep->pages().size()))));
    // A4 landscape is 841.89 x 595.27 points; some pdfinfo builds round it to 842 x 595, so either
    // form passes.
    EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+841.89 x 595.27")) ||
                info.contains(QRegularExpression("Page size:\\s+842 x 595"))) << info.toStdString();
    // "-layout" keeps lines as laid out, and "-" sends the text to the output that Tool gives
    // back.
    const QString text = Tool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    for (const QString &l : lines)
        EXPECT_EQ(text.count(l), 1) << l.toStdString();
}

namespace {

// A print dialog where the user turns the page and picks other paper before printing to a file.
class TurningPrintDialog : public PrintToFile {
public:
    // Runs the usual dialog, then turns the page and switches to A5 as a user could, so the test
    // can show that the preview prints on the report's own layout regardless.
    bool printDialog(QPrinter *printer, QWidget *parent) override
    {
        const bool ok = PrintToFile::printDialog(printer, parent);
        const bool portrait = printer->pageLayout().orientation() == QPageLayout::Portrait;
        printer->setPageOrientation(portrait ? QPageLayout::Landscape : QPageLayout::Portrait);
        printer->setPageSize(QPageSize(QPageSize::A5));
        return ok;
    }
};

} // namespace

// The preview shows and prints each report on its own paper in its own orientation: nothing in
// the preview or the print dialog can turn or shrink the page and cut what lies on it.
TEST_F(ReportTest, PreviewShowsAndPrintsEachReportInItsOwnOrientation)
{
    ASSERT_TRUE(HavePoppler()) << "poppler-utils is installed by the install script";
    struct Case {
        Orientation orientation;
        QString pageSize; // a pattern of what pdfinfo gives
    };
    // "84[12]" accepts both the exact 841.89 and the rounded 842 that pdfinfo may print.
    for (const Case &c : {Case{Orientation::Landscape, QStringLiteral("84[12][.\\d]* x 595[.\\d]* pts \\(A4\\)")},
                          Case{Orientation::Portrait, QStringLiteral("595[.\\d]* x 84[12][.\\d]* pts \\(A4\\)")}}) {
        SCOPED_TRACE(int(c.orientation));
        auto rep = MakeListReport();
        rep->page.orientation = c.orientation;
        rep->memo("txtTitolo")->setText(QStringLiteral("Elenco"));
        QStringList lines;
        for (int i = 1; i <= 60; ++i)
            lines.append(QStringLiteral("Riga %1").arg(i, 3, 10, QLatin1Char('0')));
        rep->memo("txtRiepilogo")->setLines(lines);
        // The memo and its band are made tall enough for all 60 lines, with the band 10 units
        // taller than the memo so the memo fits inside it.
        rep->memo("txtRiepilogo")->setHeight(UnitsToMm(lines.size() * 12.822));
        rep->band("MasterData")->setHeight(rep->memo("txtRiepilogo")->height() + UnitsToMm(10));
        rep->prepare();

        TurningPrintDialog printing;
        printing.target = file(QStringLiteral("anteprima.pdf"));
        // Removed first, so a PDF left by the previous case cannot pass this case's checks.
        QFile::remove(printing.target);
        dialogs::SetDialogService(&printing);
        int shownPages = -1;
        QPageLayout::Orientation shownOrientation = QPageLayout::Portrait;
        QStringList commands;
        QPageLayout printedLayout;
        // Called for each modal dialog; anything that is not the preview is closed at once with 0.
        printing.onModal = [&](QWidget *w) {
            auto *preview = qobject_cast<PreviewDialog *>(w);
            if (!preview)
                return 0;
            preview->show();
            // Shown and updated so that pageCount and orientation reflect the pages actually
            // rendered.
            preview->view()->updatePreview();
            shownPages = preview->view()->pageCount();
            shownOrientation = preview->view()->orientation();
            for (QAction *a : preview->findChildren<QAction *>())
                commands.append(a->objectName());
            // Printing goes through TurningPrintDialog::printDialog, which printDialogs counts
            // once.
            preview->findChild<QAction *>(QStringLiteral("actStampa"))->trigger();
            // What a printer would get: the report's own page, not the one set in the dialog.
            printedLayout = preview->printer().pageLayout();
            return preview->result();
        };
        rep->preview(nullptr);
        dialogs::SetDialogService(&dialogs);

        EXPECT_EQ(printing.modalClasses, QStringList{QStringLiteral("report::PreviewDialog")});
        EXPECT_EQ(shownPages, rep->pages().size());
        EXPECT_EQ(shownOrientation,
                  c.orientation == Orientation::Portrait ? QPageLayout::Portrait : QPageLayout::Landscape);
        // Every command name is checked in lower case, so no action of the preview can turn the
        // page or open a page setup.
        for (const QString &turning : {u"portrait"_qs, u"landscape"_qs, u"pagesetup"_qs, u"page setup"_qs})
            for (const QString &command : commands)
                EXPECT_FALSE(command.toLower().contains(turning)) << command.toStdString();
        EXPECT_EQ(printing.printDialogs, 1) << "the preview prints through the print dialog";
        EXPECT_EQ(printedLayout.orientation(), shownOrientation);
        EXPECT_EQ(printedLayout.pageSize().id(), QPageSize::A4);
        const QString info = Tool(QStringLiteral("pdfinfo"), {printing.target});
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\n").arg(rep->pages().size()))))
            << info.toStdString();
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+") + c.pageSize))) << info.toStdString();
        const QString text = Tool(QStringLiteral("pdftotext"), {printing.target, QStringLiteral("-")});
        for (const QString &l : lines)
            EXPECT_EQ(text.count(l), 1) << l.toStdString();
        // The fixed text "Stampa eseguita in data" printed by the list report must reach the PDF
        // along with the memo's lines.
        EXPECT_TRUE(text.contains(QStringLiteral("Stampa eseguita in data"))) << text.toStdString();
    }
}
