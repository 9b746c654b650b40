#pragma once
// What the export window tests share: the expected pieces of the spreadsheet file, a card
// appended to an archive, and a fixture that shows the window (which fills its grid).
#include "TestEnv.h"
#include "runtime/RecordFile.h"
#include "runtime/Text.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <QString>
#include <QTableView>
#include <QTest>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

inline QByteArray ReadAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The file's start up to the table, for the worksheet sheetName (ASCII).
inline QByteArray ExcelPreamble(const char *sheetName)
{
    return QByteArray(
               "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" xmlns:x=\"urn:schemas-microsoft-com:office:excel\""
               " xmlns=\"http://www.w3.org/TR/REC-html40\">"
               "<head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
               "<!--[if gte mso 9]><xml><x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet>"
               "<x:Name>")
         + sheetName
         + "</x:Name>"
           "<x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number><x:ActiveRow>3</x:ActiveRow>"
           "</x:Pane></x:Panes><x:ProtectContents>False</x:ProtectContents><x:ProtectObjects>False</x:ProtectObjects>"
           "<x:ProtectScenarios>False</x:ProtectScenarios></x:WorksheetOptions></x:ExcelWorksheet></x:ExcelWorksheets>"
           "</x:ExcelWorkbook></xml><![endif]--></head><body><table x:str>";
}

// The header row from titles (Windows-1252) and widths.
inline QByteArray ExcelHeaderRow(std::initializer_list<std::pair<const char *, int>> cols)
{
    QByteArray row("<tr>");
    for (const auto &[title, width] : cols)
        row += "<td style=\"text-align: left; font-weight: bold;\" width=" + QByteArray::number(width)
             + " sdnum=\"1040;0;@\">" + title + "</td>";
    return row + "</tr>";
}

inline QByteArray DataRow(const QList<QByteArray> &cells)
{
    QByteArray row("<tr>");
    for (const QByteArray &c : cells)
        row += "<td style=\"text-align: left;\" sdnum=\"1040;0;@\">" + c + "</td>";
    return row + "</tr>";
}

inline const char kEnd[] = "</table></body></html>";

// Writes rec after the last record of the archive at path.
inline void AppendCard(const QString &path, const rt::Record &rec)
{
    rt::RecordFile f(path, rec.layout().recordSize());
    f.open(rt::RecordFile::WriteAction);
    f.seek(f.count());
    f.write(rec);
    f.close();
}

// The cells of the file's first sheet as LibreOffice Calc reads them, one list per row: the file
// converted to CSV (UTF-8, tab-separated) by soffice, with a user profile of its own.
inline QList<QStringList> ReadWithLibreOffice(const QString &path)
{
    QTemporaryDir work;
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty()) {
        ADD_FAILURE() << "soffice not found: scripts/install-deps.sh installs libreoffice-calc-nogui";
        return {};
    }
    QProcess lo;
    lo.setProcessChannelMode(QProcess::MergedChannels);
    lo.start(soffice, {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(work.filePath(QStringLiteral("profile"))).toString(),
                       QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                       QStringLiteral("csv:Text - txt - csv (StarCalc):9,34,76"), QStringLiteral("--outdir"), work.path(), path});
    if (!lo.waitForFinished(180000) || lo.exitCode() != 0) {
        ADD_FAILURE() << "soffice: " << lo.readAll().toStdString();
        return {};
    }
    QFile csv(work.filePath(QFileInfo(path).completeBaseName() + QStringLiteral(".csv")));
    if (!csv.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "no CSV from soffice: " << lo.readAll().toStdString();
        return {};
    }
    // Tab between cells, a cell with a quote, tab or line break between quotes, "" for a quote.
    const QString text = QString::fromUtf8(csv.readAll());
    QList<QStringList> rows{QStringList()};
    QString cell;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"')
                cell += text[++i];
            else if (c == u'"')
                quoted = false;
            else
                cell += c;
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u'\t') {
            rows.last().append(cell);
            cell.clear();
        } else if (c == u'\n') {
            rows.last().append(cell);
            cell.clear();
            rows.append(QStringList());
        } else if (c != u'\r') {
            cell += c;
        }
    }
    if (!cell.isEmpty() || !rows.last().isEmpty())
        rows.last().append(cell);
    else
        rows.removeLast();
    return rows;
}

// Rows of cells as one text: a line per row, " | " between cells.
inline QString TableText(const QList<QStringList> &rows)
{
    QStringList lines;
    for (const QStringList &r : rows)
        lines.append(r.join(QStringLiteral(" | ")));
    return lines.join(u'\n');
}

// An export window of class Window, shown by open() with owner() as its owner, handed by
// prepare() what its owner hands it.
template <class Window>
class ExportWindowTest : public AppTest {
protected:
    virtual QWidget *owner() const { return nullptr; }
    virtual void prepare(Window &) {}
    void open()
    {
        w = std::make_unique<Window>(owner());
        prepare(*w);
        w->show(); // fills the grid
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        QCoreApplication::processEvents();
    }
    QString cell(int row, int col) const { return w->grid()->index(row, col).data().toString(); }
    // The header and the exported cells (not "N.") of every grid row, as TableText, each cell as
    // the file gets it: trimmed.
    QString gridText() const
    {
        QList<QStringList> out{QStringList()};
        for (int col = 1; col < w->grid()->columnCount(); ++col)
            out.last().append(w->grid()->headerData(col, Qt::Horizontal, Qt::DisplayRole).toString());
        for (int row = 0; row < w->grid()->rowCount(); ++row) {
            out.append(QStringList());
            for (int col = 1; col < w->grid()->columnCount(); ++col)
                out.last().append(rt::Trim(cell(row, col)));
        }
        return TableText(out);
    }
    std::string exportedGrid() const { return gridText().toStdString(); }
    // The file as LibreOffice reads it, as TableText, every cell as it comes; a no-break space
    // where the grid has a blank counts as that blank.
    std::string readBack(const QString &xls) const
    {
        QString read = TableText(ReadWithLibreOffice(xls));
        const QString grid = gridText();
        for (qsizetype i = 0; i < read.size() && i < grid.size(); ++i) {
            if (read[i] == QChar(0xA0) && grid[i] == u' ')
                read[i] = u' ';
        }
        return read.toStdString();
    }
    int rows() const { return w->grid()->rowCount(); }
    QStringList programFolder() const
    {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System);
    }
    bool editable(int row, int col) const { return w->grid()->flags(w->grid()->index(row, col)) & Qt::ItemIsEditable; }
    std::unique_ptr<Window> w;
};
