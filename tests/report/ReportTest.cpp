// The report layer: layout of memos, plain text, printing through the dialog seam and PDF writing.
#include "TestEnv.h"
#include "app/Maker.h"
#include "report/ListReport.h"
#include "report/Report.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

using namespace report;

namespace {

QString Tool(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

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
    ASSERT_TRUE(rep->exportPdf(path, {QStringLiteral("Riepilogo"), QStringLiteral("Elenco"), maker::Name(), maker::Name()}));
    ASSERT_TRUE(HavePoppler()) << "poppler-utils is installed by the install script";
    const QString info = Tool(QStringLiteral("pdfinfo"), {path});
    EXPECT_TRUE(info.contains(QRegularExpression("Title:\\s+Riepilogo\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Subject:\\s+Elenco\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Author:\\s+" + maker::Name() + "\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Creator:\\s+" + maker::Name() + "\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\n").arg(rep->pages().size()))));
    EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+841.89 x 595.27")) ||
                info.contains(QRegularExpression("Page size:\\s+842 x 595"))) << info.toStdString();
    const QString text = Tool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    for (const QString &l : lines)
        EXPECT_EQ(text.count(l), 1) << l.toStdString();
}
