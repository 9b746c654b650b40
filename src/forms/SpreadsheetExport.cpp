#include "forms/SpreadsheetExport.h"

#include "forms/Dialogs.h"
#include "forms/ExportWindowGrid.h"
#include "runtime/Misc.h"
#include "runtime/ProgramDir.h"
#include "runtime/RecordFile.h"
#include "runtime/Text.h"

#include <QSaveFile>
#include <string>

namespace forms {
namespace {

// Appends text with &, <, > and " as entities, so that a note never breaks the table.
void AppendEscaped(std::string &out, std::string_view text)
{
    size_t from = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char *entity = nullptr;
        switch (text[i]) {
        case '&': entity = "&amp;"; break;
        case '<': entity = "&lt;"; break;
        case '>': entity = "&gt;"; break;
        case '"': entity = "&quot;"; break;
        default: continue;
        }
        out.append(text.substr(from, i - from)).append(entity);
        from = i + 1;
    }
    out.append(text.substr(from));
}

// Collects the pieces of the file and hands them on a megabyte at a time.
class PieceWriter {
public:
    explicit PieceWriter(QSaveFile &f) : m_file(f) { m_buffer.reserve(kChunk + 4096); }
    void operator()(const QString &piece)
    {
        const QByteArray bytes = rt::ToCp1252(piece);
        put(std::string_view(bytes.constData(), size_t(bytes.size())));
    }
    void put(std::string_view bytes)
    {
        m_buffer.append(bytes);
        if (m_buffer.size() >= kChunk)
            flush();
    }
    void escaped(std::string_view text)
    {
        AppendEscaped(m_buffer, text);
        if (m_buffer.size() >= kChunk)
            flush();
    }
    bool flush()
    {
        if (m_ok && !m_buffer.empty() && m_file.write(m_buffer.data(), qint64(m_buffer.size())) != qint64(m_buffer.size()))
            m_ok = false;
        m_buffer.clear();
        return m_ok;
    }
    bool ok() const { return m_ok; }

private:
    static constexpr size_t kChunk = size_t(1) << 20;
    QSaveFile &m_file;
    std::string m_buffer;
    bool m_ok = true;
};

// Every cell is text for LibreOffice: 1040 is Italian, "@" the text format.
constexpr std::string_view kTextCell = " sdnum=\"1040;0;@\">";

} // namespace

QString HtmlCellText(const QString &text)
{
    const QByteArray bytes = rt::ToCp1252(text);
    std::string out;
    AppendEscaped(out, std::string_view(bytes.constData(), size_t(bytes.size())));
    return rt::FromCp1252(out.data(), int(out.size()));
}

QString SpreadsheetErrorMessage()
{
    return QStringLiteral("Attenzione: il sistema non permette di esportare i dati.") + QStringLiteral("\n\r\n\r")
         + QStringLiteral("Accertarsi che il file di Excel non sia già aperto.");
}

bool WriteSpreadsheet(const QString &path, const SpreadsheetLayout &layout, qint64 rowCount, const SheetRow &row)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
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
    for (const SheetColumn &h : layout.header) {
        put(QStringLiteral("<td style=\"text-align: left; font-weight: bold;\" width=") + QString::number(h.width));
        put.put(kTextCell);
        const QByteArray title = rt::ToCp1252(h.title);
        put.escaped(std::string_view(title.constData(), size_t(title.size())));
        put.put("</td>");
    }
    put(QStringLiteral("</tr>"));
    for (qint64 r = 0; r < rowCount && put.ok(); ++r) {
        const std::vector<std::string_view> &cells = row(r);
        put.put("<tr>");
        for (int col : layout.gridColumns) {
            put.put("<td style=\"text-align: left;\"");
            put.put(kTextCell);
            put.escaped(size_t(col) < cells.size() ? rt::TrimBytes(cells[size_t(col)]) : std::string_view());
            put.put("</td>");
        }
        put.put("</tr>");
    }
    put(QStringLiteral("</table>"));
    put(QStringLiteral("</body>"));
    put(QStringLiteral("</html>"));

    // QSaveFile::commit() can report success after a short write: every byte is checked first.
    if (!put.flush() || !file.flush() || file.error() != QFileDevice::NoError)
        return false;
    return file.commit();
}

void ExportGridToSpreadsheet(ExportGridModel &grid, const SpreadsheetLayout &layout)
{
    const QString question = QStringLiteral("L'esportazione dei dati in Excel può richiedere diversi minuti a seconda "
                                            "del numero di schede presenti in archivio.")
                           + QStringLiteral("\r\n\r\n") + QStringLiteral("Si vuole esportare i dati adesso?");
    if (MessageDlg(question, MsgType::Confirmation, MsgButtons::YesNo) != MsgResult::Yes)
        return;

    const QString path = rt::ProgramFile(layout.fileName);
    try {
        const bool written = WriteSpreadsheet(path, layout, grid.rowCount(),
                                              [&grid](qint64 row) -> const std::vector<std::string_view> & {
                                                  return grid.rowBytes(int(row));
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
