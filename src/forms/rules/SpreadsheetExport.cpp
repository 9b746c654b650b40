#include "forms/rules/SpreadsheetExport.h"

#include "runtime/RecordFile.h"
#include "runtime/Text.h"
#include "runtime/WholeFile.h"

#include <QSaveFile>
#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <memory>
#include <string>

namespace forms {

namespace {

// The longest entity: a text takes at most six times its bytes once escaped.
constexpr size_t kEscapedGrowth = 6;
// A typed text takes at most eight bytes for each UTF-16 unit ("&#65533;", or "&#128512;" for two).
constexpr size_t kTypedGrowth = 8;

// One byte of a cell as the file holds it. A blank after a blank is a no-break space: HTML, and a
// spreadsheet reading it, would take a run of blanks for one (LibreOffice reads it back as a blank).
char *EscapeByte(char *out, char c, bool &blankBefore)
{
    const bool blank = c == ' ';
    switch (c) {
    case ' ':
        if (blankBefore)
            out = std::copy_n("&nbsp;", 6, out);
        else
            *out++ = c;
        break;
    case '&':
        out = std::copy_n("&amp;", 5, out);
        break;
    case '<':
        out = std::copy_n("&lt;", 4, out);
        break;
    case '>':
        out = std::copy_n("&gt;", 4, out);
        break;
    case '"':
        out = std::copy_n("&quot;", 6, out);
        break;
    default:
        *out++ = c;
    }
    blankBefore = blank;
    return out;
}

// Writes text at out as EscapeByte says; gives the end. blankBefore tells whether the text goes on
// from a blank (a long text is written in parts).
char *WriteEscaped(char *out, std::string_view text, bool blankBefore = false)
{
    for (const char c : text)
        out = EscapeByte(out, c, blankBefore);
    return out;
}

// Writes a text typed into the grid at out (room for kTypedGrowth bytes per UTF-16 unit) as
// EscapeByte says, and a character Windows-1252 lacks as a numeric character reference, which
// spreadsheets read back as that character where the code page would have put a "?"; gives the end.
char *WriteTyped(char *out, const QString &text)
{
    bool blankBefore = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const unsigned char byte = rt::CharToCp1252(c);
        if (byte != '?' || c == u'?') {
            out = EscapeByte(out, char(byte), blankBefore);
            continue;
        }
        char32_t code = c.unicode();
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            code = QChar::surrogateToUcs4(c, text[++i]);
        else if (c.isSurrogate())
            code = QChar::ReplacementCharacter; // half a character is none
        out = std::copy_n("&#", 2, out);
        out = std::to_chars(out, out + 7, quint32(code)).ptr;
        *out++ = ';';
        blankBefore = false;
    }
    return out;
}

// Collects the pieces of the file and hands them on a megabyte at a time.
class PieceWriter {
public:
    explicit PieceWriter(QSaveFile &f) : m_file(f), m_buffer(new char[kChunk]), m_at(m_buffer.get()) {}
    void operator()(const QString &piece)
    {
        const QByteArray bytes = rt::ToCp1252(piece);
        put(std::string_view(bytes.constData(), size_t(bytes.size())));
    }
    void put(std::string_view bytes)
    {
        if (bytes.size() > room() && (!flush() || bytes.size() > room())) {
            write(bytes);
            return;
        }
        std::memcpy(m_at, bytes.data(), bytes.size());
        m_at += bytes.size();
    }
    void escaped(std::string_view text)
    {
        // A text too long for the buffer goes in parts; a run of blanks may go on into the next.
        constexpr size_t kPart = kChunk / kEscapedGrowth;
        bool blankBefore = false;
        for (;;) {
            const std::string_view part = text.substr(0, kPart);
            if (part.size() * kEscapedGrowth > room())
                flush();
            m_at = WriteEscaped(m_at, part, blankBefore);
            if (part.size() == text.size())
                return;
            blankBefore = part.back() == ' ';
            text.remove_prefix(part.size());
        }
    }
    // Room for bytes at the end of the buffer, flushing it first when needed; nullptr when even
    // an empty buffer has not that much room. What is written there is taken by done().
    char *reserve(size_t bytes)
    {
        if (bytes > room() && (!flush() || bytes > room()))
            return nullptr;
        return m_at;
    }
    void done(char *end) { m_at = end; }
    bool flush()
    {
        write(std::string_view(m_buffer.get(), size_t(m_at - m_buffer.get())));
        m_at = m_buffer.get();
        return m_ok;
    }
    bool ok() const { return m_ok; }

private:
    static constexpr size_t kChunk = size_t(1) << 20;
    size_t room() const { return size_t(m_buffer.get() + kChunk - m_at); }
    void write(std::string_view bytes)
    {
        if (m_ok && !bytes.empty() && m_file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size()))
            m_ok = false;
    }

    QSaveFile &m_file;
    std::unique_ptr<char[]> m_buffer;
    char *m_at;
    bool m_ok = true;
};

// Every cell is text for LibreOffice: 1040 is Italian, "@" the text format.
constexpr std::string_view kTextCell = " sdnum=\"1040;0;@\">";
constexpr std::string_view kDataCell = "<td style=\"text-align: left;\" sdnum=\"1040;0;@\">";

} // namespace

QString HtmlCellText(const QString &text)
{
    std::string out(size_t(text.size()) * kTypedGrowth, '\0');
    const char *end = WriteTyped(out.data(), text);
    return rt::FromCp1252(out.data(), int(end - out.data()));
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
    // Each exported cell of a row: its bytes to escape, or a typed text already in the file's form.
    std::vector<std::string_view> texts(size_t(layout.gridColumns.size()));
    std::vector<char> ready(texts.size());
    std::vector<std::string> typed(texts.size());
    for (qint64 r = 0; r < rowCount && put.ok(); ++r) {
        const std::vector<SheetCell> &cells = row(r);
        // The row as a whole, straight into the buffer, when it has room for the row at its
        // longest (every byte an entity).
        size_t longest = 9;
        for (size_t i = 0; i < texts.size(); ++i) {
            const size_t col = size_t(layout.gridColumns[qsizetype(i)]);
            const SheetCell cell = col < cells.size() ? cells[col] : SheetCell();
            ready[i] = cell.typed != nullptr;
            if (cell.typed) {
                const QString text = rt::Trim(*cell.typed);
                typed[i].resize(size_t(text.size()) * kTypedGrowth);
                typed[i].resize(size_t(WriteTyped(typed[i].data(), text) - typed[i].data()));
                texts[i] = typed[i];
                longest += kDataCell.size() + 5 + texts[i].size();
            } else {
                texts[i] = rt::TrimBytes(cell.bytes);
                longest += kDataCell.size() + 5 + texts[i].size() * kEscapedGrowth;
            }
        }
        if (char *out = put.reserve(longest)) {
            out = std::copy_n("<tr>", 4, out);
            for (size_t i = 0; i < texts.size(); ++i) {
                out = std::copy_n(kDataCell.data(), kDataCell.size(), out);
                if (ready[i]) {
                    rt::CopyBytes(out, texts[i].data(), texts[i].size());
                    out += texts[i].size();
                } else {
                    out = WriteEscaped(out, texts[i]);
                }
                out = std::copy_n("</td>", 5, out);
            }
            put.done(std::copy_n("</tr>", 5, out));
            continue;
        }
        put.put("<tr>");
        for (size_t i = 0; i < texts.size(); ++i) {
            put.put(kDataCell);
            if (ready[i])
                put.put(texts[i]);
            else
                put.escaped(texts[i]);
            put.put("</td>");
        }
        put.put("</tr>");
    }
    put(QStringLiteral("</table>"));
    put(QStringLiteral("</body>"));
    put(QStringLiteral("</html>"));

    // The old file is replaced only once every byte is on the disk; an uncommitted temporary
    // file goes with the QSaveFile.
    return put.flush() && rt::CommitWhole(file);
}

} // namespace forms
