#include "PlantedName.h"
#include "RecordFileFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <functional>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

using namespace rt;
using namespace recordtest;

namespace {

void append(const QString &path, const RecordLayout &layout, const QString &a)
{
    RecordFile f(path, layout.recordSize());
    f.open(RecordFile::WriteAction);
    Record r(layout);
    r.setText(0, a);
    f.seek(f.count());
    f.write(r);
    f.close();
}

class RecordFileTest : public AppTest {};

} // namespace

TEST_F(RecordFileTest, AppendUpdateAndPartRecord)
{
    const QString path = file(QStringLiteral("a.pro"));
    append(path, kCard, QStringLiteral("one"));
    EXPECT_EQ(QFileInfo(path).size(), 3635);
    append(path, kCard, QStringLiteral("two"));
    append(path, kCard, QStringLiteral("three"));
    const QByteArray before = readAll(path);

    {   // Update record 2 in place: only its bytes change.
        RecordFile f(path, 3635);
        f.open(RecordFile::WriteAction);
        Record r(kCard);
        r.setText(0, QStringLiteral("TWO"));
        f.seek(1);
        f.write(r);
        EXPECT_EQ(f.position(), 2);
    }
    const QByteArray after = readAll(path);
    ASSERT_EQ(after.size(), before.size());
    EXPECT_EQ(after.left(3635), before.left(3635));
    EXPECT_EQ(after.mid(7270), before.mid(7270));
    EXPECT_NE(after.mid(3635, 3635), before.mid(3635, 3635));

    {   // A part record at the end is neither counted nor read, and the next append covers it.
        QFile f(path);
        f.open(QIODevice::Append);
        f.write(QByteArray(100, 'z'));
    }
    RecordFile f(path, 3635);
    f.open(RecordFile::ReadAction);
    EXPECT_EQ(f.count(), 3);
    f.seek(3);
    EXPECT_TRUE(f.atEnd());
    Record r(kCard);
    EXPECT_THROW(f.read(r), ArchiveError);
    f.close();
    append(path, kCard, QStringLiteral("four"));
    EXPECT_EQ(QFileInfo(path).size(), 4 * 3635);
    f.open(RecordFile::ReadAction);
    f.seek(3);
    f.read(r);
    EXPECT_EQ(r.text(0), QStringLiteral("four"));
}

TEST_F(RecordFileTest, MissingFileIsCreatedEmptyAndWritesPastTheEndAreRefused)
{
    const QString path = file(QStringLiteral("new.pro"));
    RecordFile f(path, 20);
    f.open(RecordFile::ReadAction);
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(f.count(), 0);
    EXPECT_TRUE(f.atEnd());
    f.seek(1);
    EXPECT_THROW(f.write(Record(kSmall)), ArchiveError);
    f.close();
    EXPECT_EQ(QFileInfo(path).size(), 0);
}

TEST_F(RecordFileTest, ReadOnlyFolderGivesArchiveErrorAndCreatesNothing)
{
    const QString sub = dir.filePath(QStringLiteral("ro"));
    QDir().mkpath(sub);
    if (!MakeUnwritable(sub))
        GTEST_SKIP() << "cannot make a folder unwritable here";
    RecordFile f(sub + QStringLiteral("/x.pro"), 20);
    EXPECT_THROW(f.open(RecordFile::ReadAction), ArchiveError);
    MakeWritable(sub);
    EXPECT_FALSE(QFile::exists(sub + QStringLiteral("/x.pro")));
}

// Only a regular file is an archive. Anything else under its name, reached directly or through a
// link, is the archive error for a read and for a save alike, found at once (a FIFO would read as
// an empty archive, or wait for a writer) and left as it was, with nothing made beside it.
TEST_F(RecordFileTest, WhatIsNoFileUnderTheNameGivesTheArchiveErrorAtOnceAndStaysAsItWas)
{
    const QString path = file(QStringLiteral("a.pro"));
    QTemporaryDir theirs;
    const QString theirFifo = theirs.filePath(QStringLiteral("fifo"));
    struct Case {
        const char *what;
        std::optional<Planted> kind; // planted under the name, or where the link points
        QString linkTo;              // empty: planted under the name itself
    };
    const Case cases[] = {
        {"a FIFO", Planted::Fifo, {}},
        {"a socket", Planted::Socket, {}},
        {"a folder", Planted::Folder, {}},
        {"a link to a FIFO", Planted::Fifo, theirFifo},
        {"a link to a character device", std::nullopt, QStringLiteral("/dev/null")},
    };
    const auto entries = [this] {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System);
    };
    const std::pair<const char *, std::function<void()>> actions[] = {
        {"a read", [&] { (void)Records(path, kSmall); }},
        {"a save", [&] { append(path, kSmall, QStringLiteral("new")); }},
    };
    for (const Case &c : cases) {
        for (const auto &[action, run] : actions) {
            SCOPED_TRACE(std::string(c.what) + ", " + action);
            std::optional<PlantedName> planted;
            if (c.kind) {
                planted.emplace(c.linkTo.isEmpty() ? path : c.linkTo, *c.kind);
                ASSERT_TRUE(planted->valid());
            }
            if (!c.linkTo.isEmpty()) {
                ASSERT_TRUE(QFile::link(c.linkTo, path));
            }
            const QStringList before = entries();
            // A FIFO waited on is unblocked by its planter after a while, and reported.
            EXPECT_THROW(run(), ArchiveError);
            if (planted) {
                EXPECT_EQ(planted->changes(), "");
            }
            EXPECT_EQ(entries(), before);
            if (!c.linkTo.isEmpty()) {
                EXPECT_EQ(QFile::symLinkTarget(path), c.linkTo);
            }
            planted.reset();
            QDir(path).removeRecursively();
            QFile::remove(path);
            if (c.kind && !c.linkTo.isEmpty())
                QFile::remove(c.linkTo);
        }
    }
}

// A link to a regular file is that file: read and written through, the link stays.
TEST_F(RecordFileTest, AnArchiveReachedThroughALinkIsTheFileItPointsTo)
{
    QTemporaryDir theirs;
    const QString target = theirs.filePath(QStringLiteral("a.pro"));
    append(target, kSmall, QStringLiteral("one"));
    const QString path = file(QStringLiteral("a.pro"));
    ASSERT_TRUE(QFile::link(target, path));
    append(path, kSmall, QStringLiteral("two"));
    {   // and an update in place, through the journal beside the link
        RecordFile f(path, kSmall.recordSize());
        f.open(RecordFile::WriteAction);
        Record r(kSmall);
        r.setText(0, QStringLiteral("ONE"));
        f.write(r);
        f.close();
    }
    QStringList texts;
    for (const QByteArray &bytes : Records(path, kSmall)) {
        Record r(kSmall);
        r.bytes() = bytes;
        texts.append(r.text(0));
    }
    EXPECT_EQ(texts, (QStringList{"ONE", "two"}));
    EXPECT_EQ(QFileInfo(target).size(), 2 * kSmall.recordSize());
    EXPECT_EQ(QFile::symLinkTarget(path), target);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System),
              QStringList{QStringLiteral("a.pro")});
}

TEST_F(RecordFileTest, ExistingArchiveThatCannotBeOpenedKeepsEveryByte)
{
    const QString path = file(QStringLiteral("keep.pro"));
    append(path, kSmall, QStringLiteral("abc"));
    const QByteArray before = readAll(path);
    if (!MakeUnwritable(path))
        GTEST_SKIP() << "cannot make a file unwritable here";
    RecordFile f(path, 20);
    EXPECT_THROW(f.open(RecordFile::WriteAction), ArchiveError);
    EXPECT_FALSE(f.isOpen());
    MakeWritable(path);
    EXPECT_EQ(readAll(path), before);
}

TEST_F(RecordFileTest, TwoProcessesAppendingLoseNoRecord)
{
    const QString path = file(QStringLiteral("shared.pro"));
    constexpr int kEach = 200;
    pid_t children[2];
    for (int c = 0; c < 2; ++c) {
        children[c] = ::fork();
        ASSERT_GE(children[c], 0);
        if (children[c] == 0) {
            try {
                for (int i = 0; i < kEach; ++i)
                    append(path, kSmall, QStringLiteral("%1%2").arg(c).arg(i, 3, 10, QLatin1Char('0')));
            } catch (...) {
                ::_exit(1);
            }
            ::_exit(0);
        }
    }
    for (pid_t pid : children) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    RecordFile f(path, 20);
    f.open(RecordFile::ReadAction);
    ASSERT_EQ(f.count(), 2 * kEach);
    QSet<QString> seen;
    Record r(kSmall);
    while (!f.atEnd()) {
        f.read(r);
        seen.insert(r.text(0));
    }
    EXPECT_EQ(seen.size(), 2 * kEach);
}

namespace {
// A sparse archive of 2^31 + 3 records of 4 bytes (8 GiB that take almost no disk), whose last
// record reads "end"; false when the file system cannot hold it.
const RecordLayout kTiny({{"A", 0, 3}}, 4);
constexpr qint64 kPast31 = (qint64(1) << 31) + 3;

bool MakeSparseArchive(const QString &path)
{
    QFile f(path);
    return MakeSparseFile(path, kPast31 * 4) && f.open(QIODevice::ReadWrite) && f.seek((kPast31 - 1) * 4)
        && f.write("\x03" "end", 4) == 4;
}
} // namespace

TEST_F(RecordFileTest, CountsAndIndexesPastTwoToTheThirtyOneRecords)
{
    const QString path = file(QStringLiteral("big.pro"));
    if (!MakeSparseArchive(path))
        GTEST_SKIP() << "no room for a sparse file of 8 GiB here";

    RecordFile f(path, 4);
    f.open(RecordFile::ReadAction);
    EXPECT_EQ(f.count(), kPast31);
    // Read in sequence across the 2^31 mark: the read-ahead block spans it.
    f.seek((qint64(1) << 31) - 2);
    Record r(kTiny);
    for (qint64 n = (qint64(1) << 31) - 1; n <= kPast31; ++n) {
        ASSERT_FALSE(f.atEnd());
        const RecordView v = f.readView(kTiny);
        EXPECT_EQ(f.position(), n);
        EXPECT_EQ(v.text(0), n == kPast31 ? QStringLiteral("end") : QString());
    }
    EXPECT_TRUE(f.atEnd());
    f.close();

    // An update far past 2^31 lands on its own record; an append goes after the last.
    f.open(RecordFile::WriteAction);
    r.setText(0, QStringLiteral("mid"));
    f.seek(kPast31 - 2);
    f.write(r);
    EXPECT_EQ(f.position(), kPast31 - 1);
    r.setText(0, QStringLiteral("new"));
    f.seek(f.count());
    f.write(r);
    EXPECT_EQ(f.position(), kPast31 + 1);
    f.close();
    EXPECT_EQ(QFileInfo(path).size(), (kPast31 + 1) * 4);

    f.open(RecordFile::ReadAction);
    f.seek(kPast31 - 2);
    QStringList last;
    while (!f.atEnd()) {
        f.read(r);
        last.append(r.text(0));
    }
    EXPECT_EQ(last, (QStringList{"mid", "end", "new"}));
}

// The lists read an archive in sequence, about a megabyte of records at a time: an archive of
// three and a half such blocks, read whole in one action, gives every record in its place, the
// ones on both sides of each block's edge included, in place (readView) or copied (read); a
// seek in the middle starts over from there.
TEST_F(RecordFileTest, ReadInSequenceAcrossManyReadAheadBlocksEveryRecordIsInItsPlace)
{
    const QString path = file(QStringLiteral("lungo.pro"));
    constexpr int kRecords = 1000; // 3.6 MB of records of 3635 bytes
    QByteArray all;
    for (int i = 0; i < kRecords; ++i)
        all += Version(i, 7);
    WriteBytes(path, all + Version(kRecords, 7).left(1000)); // and a part record at the end

    RecordFile f(path, kCard.recordSize());
    f.open(RecordFile::ReadAction);
    ASSERT_EQ(f.count(), kRecords);
    int n = 0;
    while (!f.atEnd()) {
        const RecordView v = f.readView(kCard);
        ASSERT_EQ(QByteArray(v.data(), kCard.recordSize()), Version(n, 7)) << "record " << n;
        ++n;
    }
    EXPECT_EQ(n, kRecords);

    f.seek(0);
    Record r(kCard);
    for (n = 0; !f.atEnd(); ++n) {
        f.read(r);
        ASSERT_EQ(r.bytes(), Version(n, 7)) << "record " << n;
    }
    EXPECT_EQ(n, kRecords);

    for (const int from : {1, 500, 998}) {
        f.seek(from);
        for (n = from; !f.atEnd(); ++n)
            ASSERT_EQ(QByteArray(f.readView(kCard).data(), kCard.recordSize()), Version(n, 7)) << from << ", " << n;
        EXPECT_EQ(n, kRecords) << from;
    }
    f.close();
}

// A card is read again by its number, 1 for the first record; any number outside the archive
// is the archive error, never another record.
TEST_F(RecordFileTest, ARecordIsReadByItsNumberFromOne)
{
    const QString path = file(QStringLiteral("n.pro"));
    for (const char *a : {"one", "two", "three"})
        append(path, kSmall, QString::fromLatin1(a));
    Record r(kSmall);
    ReadRecordNumber(path, 1, r);
    EXPECT_EQ(r.text(0), QStringLiteral("one"));
    ReadRecordNumber(path, 3, r);
    EXPECT_EQ(r.text(0), QStringLiteral("thre"));
    for (const qint64 number : {qint64(0), qint64(-1), qint64(4)})
        EXPECT_THROW(ReadRecordNumber(path, number, r), ArchiveError) << number;
}

TEST_F(RecordFileTest, AnAppendThatFailsOnAFullDiskLeavesTheArchiveAsItWas)
{
    SmallDisk disk(dir.filePath(QStringLiteral("disco")), 64);
    if (!disk.valid())
        GTEST_SKIP() << "cannot mount a small disk here (needs root)";
    const QString path = disk.file(QStringLiteral("a.pro"));
    WriteBytes(path, Version(0, 1) + Version(1, 1) + Version(2, 1));
    const QByteArray before = readAll(path);
    disk.fill(0);
    RecordFile f(path, 3635);
    f.open(RecordFile::WriteAction);
    Record r(kCard);
    r.bytes() = Version(3, 1);
    f.seek(f.count());
    // 3 x 3635 bytes end inside a block: part of the new record fits there before the disk is full.
    EXPECT_THROW(f.write(r), ArchiveError);
    EXPECT_EQ(f.count(), 3);
    f.close();
    EXPECT_EQ(readAll(path), before);
}
