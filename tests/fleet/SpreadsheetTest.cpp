/*
 * Tests the spreadsheet export. HtmlCellText escapes cell text, and WriteSpreadsheet builds an
 * HTML table from a layout and a row callback and writes it to the target path. On a thrown row, a
 * full file or a folder in the way, it rethrows or returns false and leaves any old file
 * untouched. The full-file case also leaves no temporary file behind.
 */
#include "TestEnv.h"

#include "forms/SpreadsheetExport.h"
#include "runtime/Text.h"

#include <QDir>
#include <QFile>
#include <csignal>
#include <stdexcept>
#include <string>
#include <sys/resource.h>

using namespace forms;

TEST(Spreadsheet, CellTextEscapesMarkup)
{
    // Only & < > and the double quote become entities; the single quote stays as it is.
    EXPECT_EQ(HtmlCellText(QStringLiteral("a<b>&\"c\"'")), "a&lt;b&gt;&amp;&quot;c&quot;'");
    // Text that already holds an entity is escaped again, not passed through.
    EXPECT_EQ(HtmlCellText(QStringLiteral("&amp;")), "&amp;amp;");
    EXPECT_EQ(HtmlCellText(QString()), "");
}

TEST(Spreadsheet, CellTextEscapesWhereverTheMarkupStands)
{
    // Every byte, before, across and after each group of eight bytes and in the last few bytes
    // of a text: only the four become entities.
    for (int byte = 0; byte < 256; ++byte) {
        const char b = char(byte);
        // Bytes are read as Windows-1252, so 0x80 to 0xFF become their own characters and must
        // come out unchanged.
        const QString c = rt::FromCp1252(&b, 1);
        const QString entity = b == '&' ? QStringLiteral("&amp;") : b == '<' ? QStringLiteral("&lt;")
                             : b == '>' ? QStringLiteral("&gt;") : b == '"' ? QStringLiteral("&quot;") : c;
        // Tries lengths 1 to 20 with the byte at each position; for example, length 9 at position
        // 8 puts it just past the first group of eight.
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
}

TEST(Spreadsheet, WritesTheChosenColumnsOfEveryRowWithItsOwnNames)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Viaggi.xls"));
    SpreadsheetLayout layout;
    layout.fileName = QStringLiteral("Viaggi.xls");
    layout.sheetName = QStringLiteral("Registro Viaggi");
    layout.header = {{QStringLiteral("B"), 200}, {QString::fromUtf8("Città"), 180}};
    // Indexes into each row vector, written in this order: column 2, then column 1. Column 0 is
    // never written.
    layout.gridColumns = {2, 1};
    // Values are trimmed of blanks and tabs. The 0x80 byte is written back as the same byte, as
    // the à of the header is written as \xE0, in Windows-1252.
    const std::vector<std::string_view> rows[] = {{"n1", " a1 ", "b1"}, {"n2", "\ta2", "\x80 ?"}};
    // Two rows, fetched by index through the callback.
    ASSERT_TRUE(WriteSpreadsheet(path, layout, 2, [&](qint64 r) -> const std::vector<std::string_view> & { return rows[r]; }));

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
    // Column 1 holds 200 characters, so 100000 rows need far more than 256 KiB.
    const std::vector<std::string_view> row{"", text};
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("previous export");
    }

    // A row that cannot be read halfway through.
    EXPECT_THROW(WriteSpreadsheet(path, layout, 100000,
                                  [&](qint64 r) -> const std::vector<std::string_view> & {
                                      // The exception leaves WriteSpreadsheet as it is thrown, and
                                      // the old file stays.
                                      if (r == 50000)
                                          throw std::runtime_error("unreadable row");
                                      return row;
                                  }),
                 std::runtime_error);
    EXPECT_EQ(Contents(path), "previous export");

    // A disk that fills up: files may not grow past 256 KiB while the export writes.
    struct rlimit before {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    // Ignoring SIGXFSZ makes a write past the limit fail with an error instead of ending the
    // process.
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = before;
    small.rlim_cur = 256 * 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = WriteSpreadsheet(path, layout, 100000, [&](qint64) -> const std::vector<std::string_view> & {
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
    const std::vector<std::string_view> none;
    // The target path is the folder itself, so even an export of no rows fails.
    EXPECT_FALSE(WriteSpreadsheet(dir.path(), layout, 0, [&](qint64) -> const std::vector<std::string_view> & { return none; }));
}
