#include "forms/SpreadsheetExport.h"

#include "forms/Dialogs.h"
#include "runtime/Misc.h"
#include "runtime/ProgramDir.h"
#include "runtime/Text.h"

#include <QFile>
#include <QTableWidget>

namespace forms {
namespace {

class PieceWriter {
public:
    explicit PieceWriter(QFile &f) : m_file(f) {}
    void operator()(const QString &piece)
    {
        const QByteArray bytes = rt::ToCp1252(piece);
        if (m_ok && m_file.write(bytes) != bytes.size())
            m_ok = false;
    }
    bool ok() const { return m_ok; }

private:
    QFile &m_file;
    bool m_ok = true;
};

} // namespace

QString HtmlCellText(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
        case u'&': out += QLatin1String("&amp;"); break;
        case u'<': out += QLatin1String("&lt;"); break;
        case u'>': out += QLatin1String("&gt;"); break;
        case u'"': out += QLatin1String("&quot;"); break;
        default: out += c;
        }
    }
    return out;
}

QString SpreadsheetErrorMessage()
{
    return QStringLiteral("Attenzione: il sistema non permette di esportare i dati.") + QStringLiteral("\n\r\n\r")
         + QStringLiteral("Accertarsi che il file di Excel non sia già aperto.");
}

bool WriteSpreadsheet(const QString &path, const SpreadsheetLayout &layout, int rowCount,
                      const std::function<QString(int row, int column)> &cell)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    PieceWriter put(file);

    put(QStringLiteral("<html xmlns:o=\"urn:schemas-microsoft-com:office:office\""
                       " xmlns:x=\"urn:schemas-microsoft-com:office:excel\""
                       " xmlns=\"http://www.w3.org/TR/REC-html40\">"));
    put(QStringLiteral("<head>"));
    put(QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"));
    put(QStringLiteral("<!--[if gte mso 9]><xml>"));
    put(QStringLiteral("<x:ExcelWorkbook>"));
    put(QStringLiteral("<x:ExcelWorksheets>"));
    put(QStringLiteral("<x:ExcelWorksheet>"));
    put(QStringLiteral("<x:Name>") + HtmlCellText(layout.sheetName) + QStringLiteral("</x:Name>"));
    put(QStringLiteral("<x:WorksheetOptions>"));
    put(QStringLiteral("<x:Selected/>"));
    put(QStringLiteral("<x:Panes>"));
    put(QStringLiteral("<x:Pane>"));
    put(QStringLiteral("<x:Number>1</x:Number>"));
    put(QStringLiteral("<x:ActiveRow>3</x:ActiveRow>"));
    put(QStringLiteral("</x:Pane>"));
    put(QStringLiteral("</x:Panes>"));
    put(QStringLiteral("<x:ProtectContents>False</x:ProtectContents>"));
    put(QStringLiteral("<x:ProtectObjects>False</x:ProtectObjects>"));
    put(QStringLiteral("<x:ProtectScenarios>False</x:ProtectScenarios>"));
    put(QStringLiteral("</x:WorksheetOptions>"));
    put(QStringLiteral("</x:ExcelWorksheet>"));
    put(QStringLiteral("</x:ExcelWorksheets>"));
    put(QStringLiteral("</x:ExcelWorkbook>"));
    put(QStringLiteral("</xml><![endif]-->"));
    put(QStringLiteral("</head>"));
    put(QStringLiteral("<body>"));
    put(QStringLiteral("<table x:str>"));
    put(QStringLiteral("<tr>"));
    for (const SheetColumn &h : layout.header)
        put(QStringLiteral("<td style=\"text-align: left; font-weight: bold;\" width=") + QString::number(h.width)
            + u'>' + HtmlCellText(h.title) + QStringLiteral("</td>"));
    put(QStringLiteral("</tr>"));
    for (int row = 0; row < rowCount && put.ok(); ++row) {
        put(QStringLiteral("<tr>"));
        for (int col : layout.gridColumns)
            put(QStringLiteral("<td style=\"text-align: left;\">") + HtmlCellText(rt::Trim(cell(row, col)))
                + QStringLiteral("</td>"));
        put(QStringLiteral("</tr>"));
    }
    put(QStringLiteral("</table>"));
    put(QStringLiteral("</body>"));
    put(QStringLiteral("</html>"));

    const bool flushed = file.flush();
    file.close();
    return put.ok() && flushed && file.error() == QFileDevice::NoError;
}

void ExportGridToSpreadsheet(const QTableWidget *grid, const SpreadsheetLayout &layout)
{
    const QString question = QStringLiteral("L'esportazione dei dati in Excel può richiedere diversi minuti a seconda "
                                            "del numero di schede presenti in archivio.")
                           + QStringLiteral("\r\n\r\n") + QStringLiteral("Si vuole esportare i dati adesso?");
    if (MessageDlg(question, MsgType::Confirmation, MsgButtons::YesNo) != MsgResult::Yes)
        return;

    const QString path = rt::ProgramFile(layout.fileName);
    try {
        const bool written = WriteSpreadsheet(path, layout, grid->rowCount(), [grid](int row, int col) {
            const QTableWidgetItem *item = grid->item(row, col);
            return item ? item->text() : QString();
        });
        if (!written) {
            ShowMessage(SpreadsheetErrorMessage());
            return;
        }
        const QString done = QStringLiteral("Le schede in archivio sono state esportate con successo.")
                           + QStringLiteral("\r\n\r\n") + QStringLiteral("Si vuole aprire il file di Excel?");
        if (MessageDlg(done, MsgType::Confirmation, MsgButtons::YesNo) == MsgResult::Yes)
            TMisc::Open(u'"' + path + u'"');
    } catch (...) {
        ShowMessage(SpreadsheetErrorMessage());
    }
}

} // namespace forms
