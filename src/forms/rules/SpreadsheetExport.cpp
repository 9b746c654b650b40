#include "forms/rules/SpreadsheetExport.h"

#include "runtime/RecordLayout.h"
#include "runtime/Text.h"
#include "runtime/WholeFile.h"

#include <QSaveFile>
#include <string>

namespace forms {

namespace {

// What a byte of a cell becomes in the file: &, <, >, " an entity, every other byte itself
// (empty here).
std::string_view Entity(char c)
{
    switch (c) {
    case '&':
        return "&amp;";
    case '<':
        return "&lt;";
    case '>':
        return "&gt;";
    case '"':
        return "&quot;";
    default:
        return {};
    }
}

// Appends a text of Windows-1252 bytes as the file holds it: each byte as Entity says, and a
// blank after a blank as a no-break space, since HTML, and a spreadsheet reading it, would take a
// run of blanks for one (LibreOffice reads it back as a blank). The bytes between two entities
// go in one piece.
void AppendEscaped(std::string &out, std::string_view text)
{
    size_t from = 0; // the first byte not yet appended
    for (size_t i = 0; i < text.size(); ++i) {
        const std::string_view entity = i > 0 && text[i] == ' ' && text[i - 1] == ' ' ? "&nbsp;" : Entity(text[i]);
        if (entity.empty())
            continue;
        out.append(text.substr(from, i - from)).append(entity);
        from = i + 1;
    }
    out.append(text.substr(from));
}

// Appends a text typed into the grid as AppendEscaped says, and a character Windows-1252 lacks as
// a numeric character reference, which spreadsheets read back as that character where the code
// page would have put a "?".
void AppendTyped(std::string &out, const QString &text)
{
    std::string bytes; // the characters since the last reference
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const unsigned char byte = rt::CharToCp1252(c);
        if (byte != '?' || c == u'?') {
            bytes += char(byte);
            continue;
        }
        char32_t code = c.unicode();
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            code = QChar::surrogateToUcs4(c, text[++i]);
        else if (c.isSurrogate())
            code = QChar::ReplacementCharacter; // half a character is none
        AppendEscaped(out, bytes);
        bytes.clear();
        out += "&#" + std::to_string(quint32(code)) + ';';
    }
    AppendEscaped(out, bytes);
}

// The bytes of the file, gathered in memory and handed to the file a megabyte at a time, so
// that the file's size does not limit the export.
class SheetBytes {
public:
    explicit SheetBytes(QSaveFile &file) : m_file(file) {}
    void text(const QString &piece)
    {
        const QByteArray bytes = rt::ToCp1252(piece);
        m_bytes.append(bytes.constData(), size_t(bytes.size()));
    }
    void bytes(std::string_view bytes) { m_bytes.append(bytes); }
    void escaped(std::string_view text) { AppendEscaped(m_bytes, text); }
    void typed(const QString &text) { AppendTyped(m_bytes, text); }
    // Hands the bytes gathered on once they are a megabyte.
    void handOnFull()
    {
        if (m_bytes.size() >= kChunk)
            flush();
    }
    bool flush()
    {
        if (m_ok && !m_bytes.empty() && m_file.write(m_bytes.data(), qint64(m_bytes.size())) != qint64(m_bytes.size()))
            m_ok = false;
        m_bytes.clear();
        return m_ok;
    }
    bool ok() const { return m_ok; }

private:
    static constexpr size_t kChunk = size_t(1) << 20;
    QSaveFile &m_file;
    std::string m_bytes;
    bool m_ok = true;
};

// Every cell is text for LibreOffice: 1040 is Italian, "@" the text format.
constexpr std::string_view kTextCell = " sdnum=\"1040;0;@\">";
constexpr std::string_view kDataCell = "<td style=\"text-align: left;\" sdnum=\"1040;0;@\">";

} // namespace

QString HtmlCellText(const QString &text)
{
    std::string out;
    AppendTyped(out, text);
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
    if (!rt::OpenWhole(file))
        return false;
    SheetBytes out(file);
    const auto put = [&out](const QString &piece) { out.text(piece); };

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
        out.bytes(kTextCell);
        const QByteArray title = rt::ToCp1252(h.title);
        out.escaped(std::string_view(title.constData(), size_t(title.size())));
        out.bytes("</td>");
    }
    put(QStringLiteral("</tr>"));
    for (qint64 r = 0; r < rowCount && out.ok(); ++r) {
        const std::vector<SheetCell> &cells = row(r);
        out.bytes("<tr>");
        for (const int column : layout.gridColumns) {
            const SheetCell cell = size_t(column) < cells.size() ? cells[size_t(column)] : SheetCell();
            out.bytes(kDataCell);
            if (cell.typed)
                out.typed(rt::Trim(*cell.typed));
            else
                out.escaped(rt::TrimBytes(cell.bytes));
            out.bytes("</td>");
        }
        out.bytes("</tr>");
        out.handOnFull();
    }
    put(QStringLiteral("</table>"));
    put(QStringLiteral("</body>"));
    put(QStringLiteral("</html>"));

    // The old file is replaced only once every byte is on the disk; an uncommitted temporary
    // file goes with the QSaveFile.
    return out.flush() && rt::CommitWhole(file);
}

} // namespace forms
