#pragma once
// Records built from field texts and small archives of them, on QtCore alone: what the tests of
// the rules and of the list windows share.
#include "runtime/RecordFile.h"

#include <QList>
#include <QMap>
#include <QString>
#include <ostream>

// Readable QString values in failure reports.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace listfix {

using Fields = QMap<int, QString>; // field index -> text

// A record with the given texts; flagField takes "Sì"/"No" as its flag and any other text as is.
template <class Rec>
Rec MakeRecord(const Fields &fields, int flagField)
{
    Rec rec;
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        if (it.key() == flagField && (it.value() == QStringLiteral("Sì") || it.value() == QStringLiteral("No")))
            rec.setFlag(it.key(), it.value() == QStringLiteral("Sì"));
        else
            rec.setText(it.key(), it.value());
    }
    return rec;
}

// Appends the records to the archive at path.
template <class Rec>
void AppendRecords(const QString &path, int recordSize, const QList<Fields> &records, int flagField)
{
    rt::RecordFile f(path, recordSize);
    f.open(rt::RecordFile::WriteAction);
    f.seek(f.count());
    for (const Fields &r : records)
        f.write(MakeRecord<Rec>(r, flagField));
    f.close();
}

} // namespace listfix
