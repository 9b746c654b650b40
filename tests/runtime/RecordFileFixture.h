#pragma once
// Archives of fixed records for the runtime's tests: record types shaped like the real ones,
// records that name their own version, and the archive read back whole.
#include "TestEnv.h"
#include "runtime/RecordFile.h"

#include <QFile>
#include <QList>
#include <QtEndian>

namespace recordtest {

using namespace rt;

// A small record type shaped like the real ones, plus one of the real size.
inline const RecordLayout kSmall({{"A", 0, 4}, {"Flag", 5, 2}, {"B", 8, 10}}, 20);
inline const RecordLayout kCard({{"A", 0, 50}, {"B", 51, 250}}, 3635);

inline QByteArray readAll(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// A record that names its index and version all along: a record that mixes two versions
// (a page of one, the rest of another) never matches either.
inline QByteArray Version(qint64 index, qint64 version, int size = kCard.recordSize())
{
    QByteArray tag(16, '\0');
    qToLittleEndian<qint64>(index, tag.data());
    qToLittleEndian<qint64>(version, tag.data() + 8);
    return tag.repeated(size / 16 + 1).left(size);
}

inline void WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// Opens the archive for reading, as the lists do, and gives its records.
inline QList<QByteArray> Records(const QString &path, const RecordLayout &layout = kCard)
{
    QList<QByteArray> out;
    RecordFile f(path, layout.recordSize());
    f.open(RecordFile::ReadAction);
    Record r(layout);
    while (!f.atEnd()) {
        f.read(r);
        out.append(r.bytes());
    }
    f.close();
    return out;
}

} // namespace recordtest
