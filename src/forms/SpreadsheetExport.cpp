#include "forms/SpreadsheetExport.h"

#include "dialogs/Dialogs.h"
#include "forms/ExportWindowGrid.h"
#include "runtime/Misc.h"
#include "runtime/ProgramDir.h"
#include "runtime/RecordFile.h"
#include "runtime/Text.h"

#include <QSaveFile>
#include <array>
#include <cstring>
#include <memory>
#include <string>

namespace forms {

using namespace dialogs;
namespace {

// The longest entity: a text takes at most six times its bytes once escaped.
constexpr size_t kEscapedGrowth = 6;

// Writes text at out with &, <, > and " as entities, so that a note never breaks the table;
// gives the end.
char *WriteEscaped(char *out, std::string_view text)
{
    static const std::array<std::string_view, 256> entities = [] {
        std::array<std::string_view, 256> e{};
        e['&'] = "&amp;";
        e['<'] = "&lt;";
        e['>'] = "&gt;";
        e['"'] = "&quot;";
        return e;
    }();
    // Most cells hold none of the four: eight bytes are looked at together while that holds.
    constexpr quint64 kOnes = 0x0101010101010101ull, kHigh = 0x8080808080808080ull;
    const auto holdsOne = [](quint64 bytes) {
        quint64 any = 0;
        for (const unsigned char c : {'&', '<', '>', '"'}) {
            const quint64 x = bytes ^ (kOnes * c);
            any |= (x - kOnes) & ~x & kHigh;
        }
        return any != 0;
    };
    size_t i = 0;
    while (i < text.size()) {
        if (i + 8 <= text.size()) {
            quint64 bytes;
            std::memcpy(&bytes, text.data() + i, 8);
            if (!holdsOne(bytes)) {
                std::memcpy(out, &bytes, 8);
                out += 8;
                i += 8;
                continue;
            }
        }
        const std::string_view entity = entities[static_cast<unsigned char>(text[i])];
        if (entity.empty()) {
            *out++ = text[i];
        } else {
            std::memcpy(out, entity.data(), entity.size());
            out += entity.size();
        }
        ++i;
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
    for (qint64 r = 0; r < rowCount && put.ok(); ++r) {
        const std::vector<std::string_view> &cells = row(r);
        put.put("<tr>");
        for (int col : layout.gridColumns) {
            put.put(kDataCell);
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
