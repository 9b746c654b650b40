#pragma once
// A small INI reader and writer: section and key names are case-insensitive, the file is
// written back whole (every section and key; comment lines are not kept), atomically.
#include <QList>
#include <QPair>
#include <QString>
#include <stdexcept>

namespace rt {

class IniError : public std::runtime_error {
public:
    explicit IniError(const QString &detail);
};

class IniFile {
public:
    // Loads the whole file; a missing file reads as empty. An unreadable one throws IniError.
    explicit IniFile(const QString &path);
    QString ReadString(const QString &section, const QString &key, const QString &def = QString()) const;
    void WriteString(const QString &section, const QString &key, const QString &value);
    // Replaces the file whole (temporary file, then rename); throws IniError on failure.
    void updateFile() const;
    QString path() const { return m_path; }

private:
    struct Section {
        QString name;
        QList<QPair<QString, QString>> entries;
    };
    Section *find(const QString &section);
    const Section *find(const QString &section) const;
    QString m_path;
    QList<Section> m_sections;
};

} // namespace rt
