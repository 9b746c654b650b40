#include "forms/SpreadsheetExport.h"

#include "dialogs/Dialogs.h"
#include "forms/ExportWindowGrid.h"
#include "runtime/Misc.h"
#include "runtime/ProgramDir.h"
#include "runtime/RecordFile.h"
#include "runtime/Text.h"
#include "runtime/WholeFile.h"

#include <QSaveFile>
#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string>

namespace forms {

using namespace dialogs;
namespace {

// The longest entity: a text takes at most six times its bytes once escaped.
constexpr size_t kEscapedGrowth = 6;

// True when one of the eight bytes is &, <, > or ": < and > differ only in bit 1, " and & only in
// bit 2, so two tests for a zero byte cover the four.
inline bool HoldsMarkup(quint64 bytes)
{
    constexpr quint64 kOnes = 0x0101010101010101ull, kHigh = 0x8080808080808080ull;
    const quint64 angle = (bytes | kOnes * 0x02) ^ (kOnes * '>');
    const quint64 quoteAmp = (bytes | kOnes * 0x04) ^ (kOnes * '&');
    return ((((angle - kOnes) & ~angle) | ((quoteAmp - kOnes) & ~quoteAmp)) & kHigh) != 0;
}

// Writes text at out with &, <, > and " as entities, so that a note never breaks the table;
// gives the end.
// Inline: a row calls it once per cell, and most cells are short.
[[gnu::always_inline]] inline char *WriteEscaped(char *out, std::string_view text)
{
    const char *in = text.data();
    const size_t n = text.size();
    // Most cells hold none of the four: they go eight bytes at a time, the last eight (which
    // may overlap the ones before) included; a shorter one is tested as one word.
    if (n < 8) {
        quint64 bytes = 0; // a zero byte is none of the four
        rt::CopyBytes(reinterpret_cast<char *>(&bytes), in, n);
        if (!HoldsMarkup(bytes)) {
            rt::CopyBytes(out, in, n);
            return out + n;
        }
    } else {
        size_t i = 0;
        quint64 bytes;
        for (; i + 8 <= n; i += 8) {
            std::memcpy(&bytes, in + i, 8);
            if (HoldsMarkup(bytes))
                break;
            std::memcpy(out + i, &bytes, 8);
        }
        if (i == n)
            return out + n;
        if (i + 8 > n) {
            std::memcpy(&bytes, in + n - 8, 8);
            if (!HoldsMarkup(bytes)) {
                std::memcpy(out + n - 8, &bytes, 8);
                return out + n;
            }
        }
        out += i;
        text.remove_prefix(i);
    }
    for (const char c : text) {
        switch (c) {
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
        // A text too long for the buffer goes in parts.
        constexpr size_t kPart = kChunk / kEscapedGrowth;
        for (; text.size() > kPart; text.remove_prefix(kPart))
            escaped(text.substr(0, kPart));
        if (text.size() * kEscapedGrowth > room())
            flush();
        m_at = WriteEscaped(m_at, text);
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
    const QByteArray bytes = rt::ToCp1252(text);
    std::string out(size_t(bytes.size()) * kEscapedGrowth, '\0');
    const char *end = WriteEscaped(out.data(), std::string_view(bytes.constData(), size_t(bytes.size())));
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
    std::vector<std::string_view> texts(size_t(layout.gridColumns.size()));
    for (qint64 r = 0; r < rowCount && put.ok(); ++r) {
        const std::vector<std::string_view> &cells = row(r);
        // The row as a whole, straight into the buffer, when it has room for the row at its
        // longest (every byte an entity).
        size_t longest = 9;
        for (size_t i = 0; i < texts.size(); ++i) {
            const size_t col = size_t(layout.gridColumns[qsizetype(i)]);
            texts[i] = col < cells.size() ? rt::TrimBytes(cells[col]) : std::string_view();
            longest += kDataCell.size() + 5 + texts[i].size() * kEscapedGrowth;
        }
        if (char *out = put.reserve(longest)) {
            out = std::copy_n("<tr>", 4, out);
            for (const std::string_view text : texts) {
                out = std::copy_n(kDataCell.data(), kDataCell.size(), out);
                out = WriteEscaped(out, text);
                out = std::copy_n("</td>", 5, out);
            }
            put.done(std::copy_n("</tr>", 5, out));
            continue;
        }
        put.put("<tr>");
        for (const std::string_view text : texts) {
            put.put(kDataCell);
            put.escaped(text);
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
