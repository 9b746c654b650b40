#include "TestEnv.h"

#include "forms/SpreadsheetExport.h"

#include <QFile>

using namespace forms;

TEST(Spreadsheet, CellTextEscapesMarkup)
{
    EXPECT_EQ(HtmlCellText(QStringLiteral("a<b>&\"c\"'")), "a&lt;b&gt;&amp;&quot;c&quot;'");
    EXPECT_EQ(HtmlCellText(QStringLiteral("&amp;")), "&amp;amp;");
    EXPECT_EQ(HtmlCellText(QString()), "");
}

TEST(Spreadsheet, WritesTheChosenColumnsOfEveryRowWithItsOwnNames)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Viaggi.xls"));
    SpreadsheetLayout layout;
    layout.fileName = QStringLiteral("Viaggi.xls");
    layout.sheetName = QStringLiteral("Registro Viaggi");
    layout.header = {{QStringLiteral("B"), 200}, {QString::fromUtf8("Città"), 180}};
    layout.gridColumns = {2, 1};
    const QStringList rows[] = {{"n1", " a1 ", "b1"}, {"n2", "\ta2", QString::fromUtf8("€ ✓")}};
    ASSERT_TRUE(WriteSpreadsheet(path, layout, 2, [&](int r, int c) { return rows[r][c]; }));

    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray out = f.readAll();
    EXPECT_FALSE(out.contains('\n'));
    EXPECT_TRUE(out.contains("<x:Name>Registro Viaggi</x:Name>"));
    const QByteArray table = out.mid(out.indexOf("<table x:str>"));
    EXPECT_EQ(table, "<table x:str><tr>"
                     "<td style=\"text-align: left; font-weight: bold;\" width=200>B</td>"
                     "<td style=\"text-align: left; font-weight: bold;\" width=180>Citt\xE0</td></tr>"
                     "<tr><td style=\"text-align: left;\">b1</td><td style=\"text-align: left;\">a1</td></tr>"
                     "<tr><td style=\"text-align: left;\">\x80 ?</td><td style=\"text-align: left;\">a2</td></tr>"
                     "</table></body></html>");
}

TEST(Spreadsheet, FolderInTheWayFails)
{
    QTemporaryDir dir;
    SpreadsheetLayout layout;
    EXPECT_FALSE(WriteSpreadsheet(dir.path(), layout, 0, [](int, int) { return QString(); }));
}
