#pragma once
// What the export window tests share: the expected pieces of the spreadsheet file, a card
// appended to an archive, and a fixture that shows the window (which fills its grid).
#include "TestEnv.h"
#include "runtime/RecordFile.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QTableView>
#include <QTest>
#include <initializer_list>
#include <memory>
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
             + ">" + title + "</td>";
    return row + "</tr>";
}

inline QByteArray DataRow(const QList<QByteArray> &cells)
{
    QByteArray row("<tr>");
    for (const QByteArray &c : cells)
        row += "<td style=\"text-align: left;\">" + c + "</td>";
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

// An export window of class Window, shown by open() with owner() as its owner.
template <class Window>
class ExportWindowTest : public AppTest {
protected:
    virtual QWidget *owner() const { return nullptr; }
    void open()
    {
        w = std::make_unique<Window>(owner());
        w->show(); // fills the grid
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    }
    QString cell(int row, int col) const { return w->grid()->index(row, col).data().toString(); }
    int rows() const { return w->grid()->rowCount(); }
    bool editable(int row, int col) const { return w->grid()->flags(w->grid()->index(row, col)) & Qt::ItemIsEditable; }
    std::unique_ptr<Window> w;
};
