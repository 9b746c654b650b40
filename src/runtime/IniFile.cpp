/*
 * Loads the whole file into an ordered list of sections, each an ordered list of key and value
 * pairs, with names compared case-insensitively. ReadString and WriteString work only on this copy
 * in memory. Nothing reaches the disk until updateFile writes every section back in CP-1252 with
 * CRLF line ends. Sections and keys keep the order they were first seen in. A repeated section
 * header merges into the first one, and a repeated key takes the later value.
 */
#include "IniFile.h"

#include "Text.h"
#include "WholeFile.h"

#include <QFile>

namespace rt {

IniError::IniError(const QString &detail)
    : std::runtime_error(detail.toStdString())
{
}

IniFile::IniFile(const QString &path)
    : m_path(path)
{
    QFile f(path);
    if (!f.exists())
        return;
    if (!f.open(QIODevice::ReadOnly))
        throw IniError(QStringLiteral("cannot read %1").arg(path));
    QByteArray data = f.readAll();
    if (f.error() != QFileDevice::NoError)
        throw IniError(QStringLiteral("cannot read %1").arg(path));
    // Editors may save the file with a UTF-8 byte order mark; it is no part of the first line.
    if (data.startsWith("\xEF\xBB\xBF"))
        data.remove(0, 3);
    Section *current = nullptr;
    for (const QByteArray &rawLine : data.split('\n')) {
        const QString line = Trim(FromCp1252(rawLine));
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'#'))
            continue;
        if (line.startsWith(u'[')) {
            const qsizetype close = line.indexOf(u']');
            // A header without "]" takes the rest of the line: "[Main]" and "[Main" both give
            // "Main".
            const QString name = Trim(line.mid(1, close < 0 ? -1 : close - 1));
            current = find(name);
            if (!current) {
                m_sections.append(Section{name, {}});
                current = &m_sections.last();
            }
            continue;
        }
        const qsizetype eq = line.indexOf(u'=');
        // Lines without "=" and key lines before any header are dropped, and updateFile will not
        // write them back.
        if (eq < 0 || !current)
            continue;
        const QString key = Trim(line.left(eq));
        const QString value = Trim(line.mid(eq + 1));
        // Keys are kept unique on load, so at most one entry matches here.
        bool replaced = false;
        for (auto &e : current->entries)
            if (e.first.compare(key, Qt::CaseInsensitive) == 0) {
                e.second = value;
                replaced = true;
            }
        if (!replaced)
            current->entries.append({key, value});
    }
}

IniFile::Section *IniFile::find(const QString &section)
{
    for (Section &s : m_sections)
        if (s.name.compare(section, Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}

const IniFile::Section *IniFile::find(const QString &section) const
{
    // The const overload reuses the search without changing anything.
    return const_cast<IniFile *>(this)->find(section);
}

QString IniFile::ReadString(const QString &section, const QString &key, const QString &def) const
{
    if (const Section *s = find(section))
        for (const auto &e : s->entries)
            if (e.first.compare(key, Qt::CaseInsensitive) == 0)
                return e.second;
    return def;
}

void IniFile::WriteString(const QString &section, const QString &key, const QString &value)
{
    Section *s = find(section);
    if (!s) {
        m_sections.append(Section{section, {}});
        // The pointer is taken only after the append, since appending may move the sections held
        // in the list.
        s = &m_sections.last();
    }
    for (auto &e : s->entries)
        if (e.first.compare(key, Qt::CaseInsensitive) == 0) {
            e.second = value;
            return;
        }
    s->entries.append({key, value});
}

void IniFile::updateFile() const
{
    QByteArray out;
    for (const Section &s : m_sections) {
        out += "[" + ToCp1252(s.name) + "]\r\n";
        for (const auto &e : s.entries)
            out += ToCp1252(e.first) + "=" + ToCp1252(e.second) + "\r\n";
        // A blank line separates the sections.
        out += "\r\n";
    }
    if (!WriteFileWhole(m_path, out))
        throw IniError(QStringLiteral("cannot write %1").arg(m_path));
}

} // namespace rt
