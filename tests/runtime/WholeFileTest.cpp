// Files written whole: only where their name is a regular file or nothing.
#include "PlantedName.h"
#include "TestEnv.h"
#include "runtime/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

using namespace rt;

namespace {

// The AppTest base provides dir and file().
class WholeFileTest : public AppTest {
protected:
    // Hidden and system entries are listed as well, so a leftover temporary file or a planted
    // entry shows up in the comparisons.
    QStringList entries() const { return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System); }
    static QByteArray contents(const QString &path)
    {
        QFile f(path);
        // A file that cannot be opened yields a marker, so the test fails rather than matching
        // empty contents.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
};

} // namespace

TEST_F(WholeFileTest, WritesARegularFileOrNothingAndNeverThroughAnythingElse)
{
    const QString out = file(QStringLiteral("out.pdf"));
    ASSERT_TRUE(WriteFileWhole(out, "new"));
    EXPECT_EQ(contents(out), "new");
    ASSERT_TRUE(WriteFileWhole(out, "newer"));
    EXPECT_EQ(contents(out), "newer");
    // Two writes in a row must leave only the target, with no temporary file beside it.
    EXPECT_EQ(entries(), QStringList{QStringLiteral("out.pdf")}) << "no temporary file is left";

    // For each kind of planted name, the check must say no, the write must be refused, the planted
    // entry must not change, and nothing else may appear in the folder.
    for (const PlantedCase &c : kPlantedCases) {
        const QString name = file(QStringLiteral("planted.pdf"));
        {
            const PlantedName planted(name, c.kind);
            ASSERT_TRUE(planted.valid()) << c.what;
            EXPECT_FALSE(IsFileOrNothing(name)) << c.what;
            EXPECT_FALSE(WriteFileWhole(name, "export")) << c.what;
            EXPECT_EQ(planted.changes(), "") << c.what;
            EXPECT_EQ(entries(), (QStringList{QStringLiteral("out.pdf"), QStringLiteral("planted.pdf")})) << c.what;
        }
        // The planted entry may be a directory or not, so both removals are tried.
        QDir(name).removeRecursively();
        QFile::remove(name);
    }
}

// Planted while the file is being written: the commit fails and leaves it where it stands,
// instead of renaming over it.
TEST_F(WholeFileTest, SomethingPlantedBeforeTheCommitIsLeftAlone)
{
    for (const PlantedCase &c : kPlantedCases) {
        const QString name = file(QStringLiteral("planted.xls"));
        QSaveFile f(name);
        // The save file is opened and written before anything is planted, so the commit alone must
        // notice the name changed.
        ASSERT_TRUE(OpenWhole(f)) << c.what;
        ASSERT_EQ(f.write("export"), 6);
        {
            const PlantedName planted(name, c.kind);
            ASSERT_TRUE(planted.valid()) << c.what;
            EXPECT_FALSE(CommitWhole(f)) << c.what;
            EXPECT_EQ(planted.changes(), "") << c.what;
            // The refused commit must also leave no temporary file behind.
            EXPECT_EQ(entries(), QStringList{QStringLiteral("planted.xls")}) << c.what;
        }
        QDir(name).removeRecursively();
        QFile::remove(name);
    }
}
