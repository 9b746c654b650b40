#include "forms/rules/SpreadsheetExport.h"
#include "runtime/Text.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>

using namespace forms;

TEST(Spreadsheet, CellTextEscapesMarkupKeepsBlanksAndEveryCharacter)
{
    const struct {
        const char *text, *file; // UTF-8; the file's text decoded from Windows-1252
    } cases[] = {
        {"a<b>&\"c\"'", "a&lt;b&gt;&amp;&quot;c&quot;'"},
        {"&amp;", "&amp;amp;"},
        {"", ""},
        // Spreadsheets read a run of blanks as one: each blank after the first is a no-break space.
        {"a b c", "a b c"},
        {"a  b", "a &nbsp;b"},
        {"x   y  z", "x &nbsp;&nbsp;y &nbsp;z"},
        {"Data: 05/06/2021  Prezzo: 1.234,50", "Data: 05/06/2021 &nbsp;Prezzo: 1.234,50"},
        {"Data:   Prezzo:", "Data: &nbsp;&nbsp;Prezzo:"},
        {"<  &", "&lt; &nbsp;&amp;"},
        // A character Windows-1252 lacks is a numeric reference, never "?"; one it has is its byte.
        {"ωab", "&#969;ab"},
        {"a?ω?", "a?&#969;?"},
        {"😀  ω  €", "&#128512; &nbsp;&#969; &nbsp;€"},
        {"ω Ω", "&#969; &#937;"},
        {"Città €", "Città €"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(HtmlCellText(QString::fromUtf8(c.text)), QString::fromUtf8(c.file)) << c.text;
    // Half a surrogate pair is no character.
    EXPECT_EQ(HtmlCellText(QString(QChar(0xD83D)) + u'x'), "&#65533;x");
}

TEST(Spreadsheet, CellTextEscapesWhereverTheMarkupStands)
{
    // Every byte, before, across and after each group of eight bytes and in the last few bytes
    // of a text: only the four become entities.
    for (int byte = 0; byte < 256; ++byte) {
        const char b = char(byte);
        const QString c = rt::FromCp1252(&b, 1);
        const QString entity = b == '&' ? QStringLiteral("&amp;") : b == '<' ? QStringLiteral("&lt;")
                             : b == '>' ? QStringLiteral("&gt;") : b == '"' ? QStringLiteral("&quot;") : c;
        for (int length = 1; length <= 20; ++length) {
            for (int at = 0; at < length; ++at) {
                QString text(length, u'x');
                QString expected = text;
                text.replace(at, 1, c);
                expected.replace(at, 1, entity);
                ASSERT_EQ(HtmlCellText(text), expected) << byte << " " << length << " " << at;
            }
        }
    }
    // Runs of two and three blanks anywhere, across a group of eight too.
    for (const char *run : {"  ", "   "}) {
        const QString blanks = QString::fromLatin1(run);
        const QString kept = u' ' + QStringLiteral("&nbsp;").repeated(blanks.size() - 1);
        for (int length = 1; length <= 20; ++length) {
            for (int at = 0; at <= length; ++at) {
                QString text(length, u'x');
                text.insert(at, blanks);
                QString expected(length, u'x');
                expected.insert(at, kept);
                ASSERT_EQ(HtmlCellText(text), expected) << run << " " << length << " " << at;
            }
        }
    }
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
    const std::vector<SheetCell> rows[] = {{"n1", " a1 ", "b1"}, {"n2", "\ta2", "\x80 ?"}};
    ASSERT_TRUE(WriteSpreadsheet(path, layout, 2, [&](qint64 r) -> const std::vector<SheetCell> & { return rows[r]; }));

    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray out = f.readAll();
    EXPECT_FALSE(out.contains('\n'));
    EXPECT_TRUE(out.contains("<x:Name>Registro Viaggi</x:Name>"));
    const QByteArray table = out.mid(out.indexOf("<table x:str>"));
    // Every cell is text for LibreOffice: sdnum, the text format "@".
    EXPECT_EQ(table, "<table x:str><tr>"
                     "<td style=\"text-align: left; font-weight: bold;\" width=200 sdnum=\"1040;0;@\">B</td>"
                     "<td style=\"text-align: left; font-weight: bold;\" width=180 sdnum=\"1040;0;@\">Citt\xE0</td></tr>"
                     "<tr><td style=\"text-align: left;\" sdnum=\"1040;0;@\">b1</td>"
                     "<td style=\"text-align: left;\" sdnum=\"1040;0;@\">a1</td></tr>"
                     "<tr><td style=\"text-align: left;\" sdnum=\"1040;0;@\">\x80 ?</td>"
                     "<td style=\"text-align: left;\" sdnum=\"1040;0;@\">a2</td></tr>"
                     "</table></body></html>");
}

// A typed cell is written from its characters, trimmed as a record's bytes are; a run of blanks
// too long for the buffer is kept across the parts it is written in.
TEST(Spreadsheet, TypedCellsAndLongRunsOfBlanks)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Viaggi.xls"));
    SpreadsheetLayout layout;
    layout.header = {{QStringLiteral("A"), 100}, {QStringLiteral("B"), 100}};
    layout.gridColumns = {1, 2};
    const QString typed = QString::fromUtf8("  ω  a&b \t");
    const std::string run = "x" + std::string(400000, ' ') + "y";
    std::vector<SheetCell> first{"n1", " a  b ", SheetCell()};
    first[2].typed = &typed;
    const std::vector<SheetCell> rows[] = {first, {"n2", std::string_view(run), "z"}};
    ASSERT_TRUE(WriteSpreadsheet(path, layout, 2, [&](qint64 r) -> const std::vector<SheetCell> & { return rows[r]; }));

    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray out = f.readAll();
    const QByteArray cell = "<td style=\"text-align: left;\" sdnum=\"1040;0;@\">";
    const QByteArray longCell = "x " + QByteArray("&nbsp;").repeated(399999) + "y";
    EXPECT_TRUE(out.endsWith("<tr>" + cell + "a &nbsp;b</td>" + cell + "&#969; &nbsp;a&amp;b</td></tr>"
                             + "<tr>" + cell + longCell + "</td>" + cell + "z</td></tr></table></body></html>"));
}

// Record bytes go into the file as typed text does, whatever stands in a cell: markup, the euro
// sign, runs of blanks where a group of eight bytes ends, short and long cells; and the same rows
// over and over come out the same wherever the buffer is handed on.
TEST(Spreadsheet, RowsOfTrickyTextByteForByte)
{
    const struct {
        const char *bytes, *file; // Windows-1252
    } cases[] = {
        {"Freni <nuovi> & \"gomme\"", "Freni &lt;nuovi&gt; &amp; &quot;gomme&quot;"},
        {"Climatizzatore 900 \x80", "Climatizzatore 900 \x80"},
        {"<", "&lt;"},
        {"a&b", "a&amp;b"},
        {"\"q\"", "&quot;q&quot;"},
        {"1234567  x", "1234567 &nbsp;x"},
        {"12345678  9", "12345678 &nbsp;9"},
        {"abcdefghij<", "abcdefghij&lt;"},
        {"  Data:   Prezzo:  ", "Data: &nbsp;&nbsp;Prezzo:"},
        {"Citt\xE0 & co.", "Citt\xE0 &amp; co."},
        {"&amp;&#969;", "&amp;amp;&amp;#969;"},
        {"", ""},
    };
    const QString typed = QString::fromUtf8(" <€ ω>  \"&\" ");
    std::vector<SheetCell> row{"n"};
    SpreadsheetLayout layout;
    QByteArray expectedRow = "<tr>";
    const QByteArray cell = "<td style=\"text-align: left;\" sdnum=\"1040;0;@\">";
    for (const auto &c : cases) {
        row.push_back(c.bytes);
        layout.header.append({QStringLiteral("C"), 100});
        layout.gridColumns.append(int(row.size()) - 1);
        expectedRow += cell + c.file + "</td>";
    }
    row.push_back(SheetCell());
    row.back().typed = &typed;
    layout.header.append({QStringLiteral("T"), 100});
    layout.gridColumns.append(int(row.size()) - 1);
    expectedRow += cell + "&lt;\x80 &#969;&gt; &nbsp;&quot;&amp;&quot;</td></tr>";

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Flotta_Automezzi.xls"));
    constexpr int kRows = 5000; // several megabytes
    ASSERT_TRUE(WriteSpreadsheet(path, layout, kRows, [&](qint64) -> const std::vector<SheetCell> & { return row; }));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray out = f.readAll();
    const qsizetype rowsAt = out.indexOf("</tr>") + 5; // after the header row
    ASSERT_GT(rowsAt, 5);
    EXPECT_EQ(out.mid(rowsAt), expectedRow.repeated(kRows) + "</table></body></html>");
}

namespace {
// The file at path, or "<missing>".
QByteArray Contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}
} // namespace

TEST(Spreadsheet, AFailureLeavesTheOldFileWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Viaggi.xls"));
    SpreadsheetLayout layout;
    layout.header = {{QStringLiteral("A"), 100}};
    layout.gridColumns = {1};
    const std::string text(200, 'x');
    const std::vector<SheetCell> row{"", std::string_view(text)};
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("previous export");
    }

    // A row that cannot be read halfway through.
    EXPECT_THROW(WriteSpreadsheet(path, layout, 100000,
                                  [&](qint64 r) -> const std::vector<SheetCell> & {
                                      if (r == 50000)
                                          throw std::runtime_error("unreadable row");
                                      return row;
                                  }),
                 std::runtime_error);
    EXPECT_EQ(Contents(path), "previous export");

    // A disk that fills up: files may not grow past 256 KiB while the export writes.
    struct rlimit before {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = before;
    small.rlim_cur = 256 * 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = WriteSpreadsheet(path, layout, 100000, [&](qint64) -> const std::vector<SheetCell> & {
        return row;
    });
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldSignal);
    EXPECT_FALSE(written);
    EXPECT_EQ(Contents(path), "previous export");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Viaggi.xls"}) << "no temporary file is left";
}

TEST(Spreadsheet, FolderInTheWayFails)
{
    QTemporaryDir dir;
    SpreadsheetLayout layout;
    const std::vector<SheetCell> none;
    EXPECT_FALSE(WriteSpreadsheet(dir.path(), layout, 0, [&](qint64) -> const std::vector<SheetCell> & { return none; }));
}
