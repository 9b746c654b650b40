#include "RecordFileFixture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <csignal>
#include <cstdio>
#include <functional>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace rt;
using namespace recordtest;

namespace {

class RecordJournalTest : public AppTest {};

// The journal of an update in place as the archive writes it: magic, record size, index, the
// record, and the BLAKE2b-256 of all of that.
QByteArray Journal(qint64 index, const QByteArray &record)
{
    QByteArray j("TRGJNL01");
    j.append(12, '\0');
    qToLittleEndian<quint32>(quint32(record.size()), j.data() + 8);
    qToLittleEndian<quint64>(quint64(index), j.data() + 12);
    j += record;
    return j + QCryptographicHash::hash(j, QCryptographicHash::Blake2b_256);
}

// The journal as this version writes it: magic, record size, index, the record as it was, the
// new record, the BLAKE2b-256 of all of that, and the byte that says which record to put back:
// 'N' the new one, 'O' the old one (a failed save).
QByteArray Journal2(qint64 index, const QByteArray &old, const QByteArray &record, char put = 'N')
{
    QByteArray j("TRGJNL02");
    j.append(12, '\0');
    qToLittleEndian<quint32>(quint32(record.size()), j.data() + 8);
    qToLittleEndian<quint64>(quint64(index), j.data() + 12);
    j += old + record;
    return j + QCryptographicHash::hash(j, QCryptographicHash::Blake2b_256) + put;
}

} // namespace

// What a write cut off by a crash leaves, and what the next open (a reading one too) makes of it,
// for a journal of the first format: one left by an earlier version is still completed after
// the upgrade.
TEST_F(RecordJournalTest, AWholeJournalIsAppliedAndAPartialOneDropped)
{
    const QString path = file(QStringLiteral("j.pro"));
    const QString journal = RecordFile::journalPath(path);
    EXPECT_EQ(journal, path + QStringLiteral(".journal"));
    const QByteArray v1 = Version(0, 1) + Version(1, 1) + Version(2, 1);
    const QByteArray torn = v1.left(3635) + Version(1, 2).left(4096 - 3635) + v1.mid(4096);

    // Cut off while the record was being written: the journal holds it whole.
    WriteBytes(path, torn);
    WriteBytes(journal, Journal(1, Version(1, 2)));
    EXPECT_EQ(Records(path), (QList<QByteArray>{Version(0, 1), Version(1, 2), Version(2, 1)}));
    EXPECT_FALSE(QFile::exists(journal));

    // Cut off while the journal was being written: the record was not touched yet.
    const QByteArray whole = Journal(1, Version(1, 3));
    const QList<QByteArray> partial = {whole.left(0), whole.left(7), whole.left(20), whole.left(2000),
                                       whole.left(whole.size() - 1), whole.left(whole.size() - 32) + QByteArray(32, '\0'),
                                       Journal(9, Version(9, 3))}; // and one for a record past the end
    for (const QByteArray &j : partial) {
        WriteBytes(path, v1);
        WriteBytes(journal, j);
        EXPECT_EQ(Records(path), (QList<QByteArray>{Version(0, 1), Version(1, 1), Version(2, 1)})) << j.size();
        EXPECT_FALSE(QFile::exists(journal));
    }
}

// A journal is applied only while the record in place is what the journal's save could have
// left of it; a record saved again since then stays, and the journal goes either way.
TEST_F(RecordJournalTest, AJournalIsAppliedOnlyOverItsOwnOldOrNewRecordOrPiecesOfBoth)
{
    const QString path = file(QStringLiteral("s.pro"));
    const QString journal = RecordFile::journalPath(path);
    const QByteArray v1 = Version(1, 1), v2 = Version(1, 2), v3 = Version(1, 3);
    // Pieces as a cut-off write leaves them: at a page of the file, at odd bytes, several runs.
    const QByteArray atPage = v2.left(4096 - 3635) + v1.mid(4096 - 3635);
    const QByteArray atBytes = v2.left(1001) + v1.mid(1001, 999) + v2.mid(2000);
    QByteArray oneByteElse = v1;
    oneByteElse[1500] = char(0xA5);
    const QByteArray whole = Journal2(1, v1, v2);
    struct Case {
        const char *what;
        QByteArray inPlace, journal, expected;
    } cases[] = {
        {"cut off before the record was touched", v1, whole, v2},
        {"cut off at a page", atPage, whole, v2},
        {"cut off at odd bytes", atBytes, whole, v2},
        {"cut off before the journal went", v2, whole, v2},
        {"saved again later", v3, whole, v3},
        {"saved again later, one byte away", oneByteElse, whole, oneByteElse},
        {"a failed save, its rollback not written", atPage, Journal2(1, v1, v2, 'O'), v1},
        {"a failed save, whole", v2, Journal2(1, v1, v2, 'O'), v1},
        {"cut short while written", v1, whole.left(whole.size() - 1), v1},
        {"cut short at the size of the first format", v1, whole.left(Journal(1, v2).size()), v1},
        {"an unknown state", v1, whole.left(whole.size() - 1) + 'X', v1},
        {"a damaged sum", v1, whole.left(whole.size() - 2) + "\x00N", v1},
        {"for a record past the end", v1, Journal2(7, v1, v2), v1},
    };
    for (const Case &c : cases) {
        WriteBytes(path, Version(0, 1) + c.inPlace + Version(2, 1));
        WriteBytes(journal, c.journal);
        EXPECT_EQ(Records(path), (QList<QByteArray>{Version(0, 1), c.expected, Version(2, 1)})) << c.what;
        EXPECT_FALSE(QFile::exists(journal)) << c.what;
    }
}

namespace {

// Runs action in a child process and gives its exit code, or -1 when it has not ended by the
// deadline (it is killed then): an action that blocks fails its test instead of hanging it.
int RunInChild(const std::function<int()> &action)
{
    // Whatever ends at all ends in milliseconds; a wait on a FIFO never does.
    constexpr int kDeadlineMs = 5000;
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0)
        return -2;
    if (child == 0)
        ::_exit(action());
    QElapsedTimer clock;
    clock.start();
    int status = 0;
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (clock.elapsed() > kDeadlineMs) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            return -1;
        }
        ::usleep(2000);
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -3;
}

// Exit codes of an action run in a child.
enum { kSaved = 0, kArchiveError = 1, kOtherError = 2 };

// How an action ended: saved (or read), the archive error, anything else.
int Outcome(const std::function<void()> &action)
{
    try {
        action();
        return kSaved;
    } catch (const ArchiveError &) {
        return kArchiveError;
    } catch (...) {
        return kOtherError;
    }
}

// Writes bytes as record index; meanwhile() runs once the archive is open, before the write.
int Save(const QString &path, qint64 index, const QByteArray &bytes, const std::function<void()> &meanwhile = {})
{
    return Outcome([&] {
        RecordFile f(path, kCard.recordSize());
        f.open(RecordFile::WriteAction);
        if (meanwhile)
            meanwhile();
        Record r(kCard);
        r.bytes() = bytes;
        f.seek(index);
        f.write(r);
        f.close();
    });
}

int ReadAllRecords(const QString &path)
{
    return Outcome([&] { Records(path); });
}

// What another user of a shared folder can put under the journal's name: a link to one of
// their files or to a file that does not exist yet, a FIFO, a folder. target is the file a
// link points to.
enum class Squatter { LinkToFile, DanglingLink, Fifo, EmptyFolder, Folder };

void PutSquatter(Squatter kind, const QString &name, const QString &target)
{
    const QByteArray n = QFile::encodeName(name);
    switch (kind) {
    case Squatter::LinkToFile:
    case Squatter::DanglingLink:
        ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), n.constData()), 0);
        break;
    case Squatter::Fifo:
        ASSERT_EQ(::mkfifo(n.constData(), 0666), 0);
        break;
    case Squatter::Folder:
        ASSERT_TRUE(QDir().mkpath(name + QStringLiteral("/dentro")));
        break;
    case Squatter::EmptyFolder:
        ASSERT_TRUE(QDir().mkpath(name));
        break;
    }
}

const QByteArray kTheirs("bytes of another user\n");

// The folder of one case: an archive of two records at path, its journal's name, and the file
// of another user's that a link points to (there only for a link to a file).
struct SquatterCase {
    SquatterCase(const QString &folder, Squatter kind)
        : path(folder + QStringLiteral("/a.pro")), journal(RecordFile::journalPath(path)),
          target(folder + QStringLiteral("/suo.txt"))
    {
        QDir().mkpath(folder);
        if (kind == Squatter::LinkToFile)
            WriteBytes(target, kTheirs);
        WriteBytes(path, Version(0, 1) + Version(1, 1));
    }
    QString path, journal, target;
};

const struct {
    const char *what;
    Squatter kind;
} kSquatters[] = {
    {"a link to a file", Squatter::LinkToFile},
    {"a dangling link", Squatter::DanglingLink},
    {"a FIFO", Squatter::Fifo},
    {"an empty folder", Squatter::EmptyFolder},
    {"a folder with a file in it", Squatter::Folder},
};

} // namespace

// Found at the open, anything under the journal's name that is not a regular file is not a
// journal: it is not followed, waited on nor removed, and the action ends at once with the
// archive error, the archive as it was.
TEST_F(RecordJournalTest, SomethingElseUnderTheJournalsNameStopsEveryActionAndIsLeftAlone)
{
    int n = 0;
    for (const auto &c : kSquatters) {
        const SquatterCase f(dir.filePath(QStringLiteral("c%1").arg(n++)), c.kind);
        const QString &path = f.path, &journal = f.journal, &target = f.target;
        PutSquatter(c.kind, journal, target);

        EXPECT_EQ(RunInChild([&] { return Save(path, 1, Version(1, 2)); }), kArchiveError) << c.what;
        EXPECT_EQ(RunInChild([&] { return Save(path, 2, Version(2, 2)); }), kArchiveError) << c.what;
        EXPECT_EQ(RunInChild([&] { return ReadAllRecords(path); }), kArchiveError) << c.what;

        EXPECT_EQ(readAll(path), Version(0, 1) + Version(1, 1)) << c.what;
        EXPECT_TRUE(QFileInfo(journal).isSymLink() || QFileInfo::exists(journal)) << c.what;
        if (c.kind == Squatter::LinkToFile)
            EXPECT_EQ(readAll(target), kTheirs) << c.what;
        else
            EXPECT_FALSE(QFileInfo::exists(target)) << c.what;
    }
}

// Put there while an action is under way (after its open looked): the save makes its journal
// as a new file all the same, or fails whole; it never writes through the name.
TEST_F(RecordJournalTest, AJournalIsMadeAsANewFileOfItsOwnWhateverTookItsName)
{
    int n = 0;
    for (const auto &c : kSquatters) {
        const SquatterCase f(dir.filePath(QStringLiteral("c%1").arg(n++)), c.kind);
        const QString &path = f.path, &journal = f.journal, &target = f.target;

        const int rc = RunInChild([&] { return Save(path, 1, Version(1, 2), [&] { PutSquatter(c.kind, journal, target); }); });
        // A name a link or a FIFO holds is taken back; a folder keeps it, and the save fails.
        const bool folder = c.kind == Squatter::EmptyFolder || c.kind == Squatter::Folder;
        EXPECT_EQ(rc, folder ? kArchiveError : kSaved) << c.what;
        EXPECT_EQ(readAll(path), Version(0, 1) + (folder ? Version(1, 1) : Version(1, 2))) << c.what;
        EXPECT_EQ(QFileInfo(journal).isDir(), folder) << c.what;
        EXPECT_FALSE(QFileInfo(journal).isSymLink()) << c.what;
        if (c.kind == Squatter::LinkToFile)
            EXPECT_EQ(readAll(target), kTheirs) << c.what;
        else
            EXPECT_FALSE(QFileInfo::exists(target)) << c.what;
    }
}

// A journal whose name the folder does not let go (an immutable or read-only folder, a
// journal of another user in a sticky one) stops every action with the archive error: nothing
// is appended under it for it to overwrite later. Once the folder lets it go, it is dropped.
TEST_F(RecordJournalTest, AJournalThatCannotBeRemovedStopsEveryActionAndNoAppendedCardIsOverwritten)
{
    const QString sub = dir.filePath(QStringLiteral("ro"));
    QDir().mkpath(sub);
    const QString path = sub + QStringLiteral("/a.pro"), journal = RecordFile::journalPath(path);
    const QByteArray three = Version(0, 1) + Version(1, 1) + Version(2, 1);
    WriteBytes(path, three);
    // Made for a fourth card, in an archive that was later restored to three.
    WriteBytes(journal, Journal2(3, Version(3, 1), Version(3, 2)));
    if (!MakeUnwritable(sub))
        GTEST_SKIP() << "cannot make a folder unwritable here";
    const int append = Save(path, 3, Version(3, 5));
    const int update = Save(path, 0, Version(0, 5));
    const int read = ReadAllRecords(path);
    MakeWritable(sub);
    EXPECT_EQ(append, kArchiveError);
    EXPECT_EQ(update, kArchiveError);
    EXPECT_EQ(read, kArchiveError);
    EXPECT_EQ(readAll(path), three);
    EXPECT_TRUE(QFile::exists(journal));

    EXPECT_EQ(Save(path, 3, Version(3, 5)), kSaved);
    EXPECT_FALSE(QFile::exists(journal));
    EXPECT_EQ(Records(path), (QList<QByteArray>{Version(0, 1), Version(1, 1), Version(2, 1), Version(3, 5)}));
}

// An update into a hole of a sparse archive on a full disk: the record cannot be written, nor
// can the old one be put back. The save is reported as failed, and no later open completes it.
TEST_F(RecordJournalTest, AFailedSaveWhoseRollbackCannotBeWrittenNeverShowsUpLater)
{
    // Free room left once the disk is filled: the journal's two pages, and one more page that
    // takes part of the new record (cut off in the middle).
    for (const qint64 leave : {qint64(2 * 4096), qint64(3 * 4096)}) {
        SmallDisk disk(dir.filePath(QStringLiteral("disco%1").arg(leave)), 64);
        if (!disk.valid())
            GTEST_SKIP() << "cannot mount a small disk here (needs root)";
        const QString path = disk.file(QStringLiteral("a.pro"));
        // Records 1 to 4 are a hole; record 2 lies in pages of its own.
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(Version(0, 1));
            f.seek(5 * 3635);
            f.write(Version(5, 1));
        }
        const QList<QByteArray> before = Records(path);
        ASSERT_EQ(before.size(), 6);
        disk.fill(leave);
        EXPECT_EQ(Save(path, 2, Version(2, 2)), kArchiveError) << leave;
        ASSERT_TRUE(QFile::remove(disk.file(QStringLiteral(".riempimento"))));
        EXPECT_EQ(Records(path), before) << leave;
        EXPECT_FALSE(QFile::exists(RecordFile::journalPath(path))) << leave;
    }
}

TEST_F(RecordJournalTest, AnUpdateLeavesNoJournalAndAFailedOneChangesNothing)
{
    const QString sub = dir.filePath(QStringLiteral("ro"));
    QDir().mkpath(sub);
    const QString path = sub + QStringLiteral("/u.pro");
    WriteBytes(path, Version(0, 1) + Version(1, 1));
    {
        RecordFile f(path, 3635);
        f.open(RecordFile::WriteAction);
        Record r(kCard);
        r.bytes() = Version(1, 2);
        f.seek(1);
        f.write(r);
        f.close();
    }
    EXPECT_EQ(Records(path), (QList<QByteArray>{Version(0, 1), Version(1, 2)}));
    EXPECT_EQ(QDir(sub).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("u.pro")});

    // A folder where the journal cannot be made: the update is refused whole.
    if (!MakeUnwritable(sub))
        GTEST_SKIP() << "cannot make a folder unwritable here";
    RecordFile f(path, 3635);
    bool failed = false;
    try {
        f.open(RecordFile::WriteAction);
        Record r(kCard);
        r.bytes() = Version(1, 3);
        f.seek(1);
        f.write(r);
    } catch (const ArchiveError &) {
        failed = true;
    }
    f.close();
    MakeWritable(sub);
    EXPECT_TRUE(failed);
    EXPECT_EQ(Records(path), (QList<QByteArray>{Version(0, 1), Version(1, 2)}));
}

// Saves cut off at random moments by kill -9, over many updates in place and appends on one
// archive: every record is one whole version that was saved, and no save reported as done is lost.
// The records are large, so that a kill often lands inside the writing of one: the system stops
// a killed write between two pages, which is how a record came to mix two versions.
TEST_F(RecordJournalTest, KilledAtRandomMomentsEveryRecordIsOneWholeSavedVersion)
{
    // In memory where the system has it: no wait on the disk, so most kills land inside a write.
    QTemporaryDir shm(QStringLiteral("/dev/shm/tragora-XXXXXX"));
    const QString path = (shm.isValid() ? shm.path() : dir.path()) + QStringLiteral("/kill.pro");
    constexpr int kSize = 1024 * 1024 + 3;
    const RecordLayout big({{"A", 0, 50}}, kSize);
    std::mt19937 random(20260507);
    QMap<qint64, qint64> reported; // record index -> last version reported as saved
    int cutOff = 0;
    constexpr int kRounds = 60;
    for (int round = 0; round < kRounds; ++round) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const unsigned seed = random();
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            std::mt19937 r(seed);
            try {
                for (qint64 version = qint64(round + 1) * 1000000;; ++version) {
                    RecordFile f(path, kSize);
                    f.open(RecordFile::WriteAction);
                    const qint64 count = f.count();
                    // Appends until the archive holds a few records, updates in place after.
                    const qint64 index = count < 6 && r() % 2 == 0 ? count : qint64(r() % std::max<qint64>(count, 1));
                    Record rec(big);
                    rec.bytes() = Version(index, version, kSize);
                    f.seek(int(index));
                    f.write(rec);
                    f.close();
                    const qint64 done[2] = {index, version};
                    if (::write(fds[1], done, sizeof done) != sizeof done)
                        ::_exit(2);
                }
            } catch (...) {
                ::_exit(1);
            }
        }
        ::close(fds[1]);
        ::usleep(useconds_t(500 + random() % 15000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself: " << status;
        qint64 done[2];
        while (::read(fds[0], done, sizeof done) == sizeof done)
            reported[done[0]] = done[1];
        ::close(fds[0]);
        if (QFile::exists(RecordFile::journalPath(path)))
            ++cutOff;

        const QList<QByteArray> records = Records(path, big);
        EXPECT_FALSE(QFile::exists(RecordFile::journalPath(path)));
        ASSERT_GE(records.size(), reported.size()) << "round " << round;
        for (qint64 i = 0; i < records.size(); ++i) {
            const QByteArray &rec = records[i];
            const qint64 index = qFromLittleEndian<qint64>(rec.constData());
            const qint64 version = qFromLittleEndian<qint64>(rec.constData() + 8);
            ASSERT_EQ(index, i) << "round " << round;
            ASSERT_TRUE(rec == Version(index, version, kSize)) << "record " << i << " mixes versions, round " << round;
            ASSERT_GE(version, reported.value(i)) << "record " << i << " lost a save, round " << round;
        }
    }
    // Not a check: how many kills fell inside an update in place.
    std::printf("kills during an update in place: %d of %d\n", cutOff, kRounds);
}
