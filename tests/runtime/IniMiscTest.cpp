/*
 * Checks IniFile and TMisc::Open. IniFile matches section and key names without regard to case,
 * trims the spaces around values and drops a leading byte order mark. On updateFile it writes CRLF
 * lines and keeps the sections it did not touch, or throws IniError and leaves the old file when
 * it cannot write. TMisc::Open drops the quotes around its input and hands exactly one argument to
 * the launcher, which the fixture records in `opened`. The last test clears the launcher and runs
 * a script in place of the open program.
 */
#include "TestEnv.h"
#include "runtime/IniFile.h"
#include "runtime/Misc.h"

#include <QDir>
#include <QFile>
#include <QThread>

using namespace rt;

class IniTest : public AppTest {};

TEST_F(IniTest, ReadsCaseInsensitivelyAndWritesOtherSectionsBack)
{
    const QString path = file(QStringLiteral("p.ini"));
    {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        // Raw bytes with CRLF ends, a comment line, an upper-case section and spaces around the
        // key and value, so "valore = 0A1B " must read back as "0A1B".
        f.write("; comment\r\n[Altro]\r\nChiave=uno\r\n[ACCESSO]\r\nvalore = 0A1B \r\n");
    }
    IniFile ini(path);
    EXPECT_EQ(ini.ReadString(QStringLiteral("Accesso"), QStringLiteral("Valore")), QStringLiteral("0A1B"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Accesso"), QStringLiteral("Manca"), QStringLiteral("d")), QStringLiteral("d"));
    // WriteString changes only the copy in memory; the file changes at updateFile, which the fresh
    // IniFile below then reads.
    ini.WriteString(QStringLiteral("Accesso"), QStringLiteral("Valore"), QStringLiteral("FF"));
    ini.updateFile();
    IniFile again(path);
    EXPECT_EQ(again.ReadString(QStringLiteral("accesso"), QStringLiteral("VALORE")), QStringLiteral("FF"));
    EXPECT_EQ(again.ReadString(QStringLiteral("Altro"), QStringLiteral("Chiave")), QStringLiteral("uno"));
}

TEST_F(IniTest, AByteOrderMarkIsNoPartOfTheFirstSection)
{
    const QString path = file(QStringLiteral("bom.ini"));
    {
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        // A UTF-8 byte order mark stands right before the first header; it must not turn into part
        // of the name "[Accesso]".
        f.write("\xEF\xBB\xBF[Accesso]\nValore=0A1B\n");
    }
    IniFile ini(path);
    EXPECT_EQ(ini.ReadString(QStringLiteral("Accesso"), QStringLiteral("Valore")), QStringLiteral("0A1B"));
    ini.updateFile();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Written back without the mark, with CRLF line ends and an empty line after the section.
    EXPECT_EQ(f.readAll(), QByteArray("[Accesso]\r\nValore=0A1B\r\n\r\n"));
}

TEST_F(IniTest, MissingFileReadsEmptyAndFailedWriteKeepsOldFile)
{
    IniFile none(file(QStringLiteral("none.ini")));
    EXPECT_EQ(none.ReadString(QStringLiteral("Accesso"), QStringLiteral("Valore")), QString());

    const QString path = file(QStringLiteral("keep.ini"));
    IniFile ini(path);
    ini.WriteString(QStringLiteral("Accesso"), QStringLiteral("Valore"), QStringLiteral("AA"));
    ini.updateFile();
    // The failed write can only be forced where the folder can be made unwritable; elsewhere the
    // rest of the test is skipped.
    if (!MakeUnwritable(dir.path()))
        GTEST_SKIP();
    ini.WriteString(QStringLiteral("Accesso"), QStringLiteral("Valore"), QStringLiteral("BB"));
    // The failed save throws, and the check two lines down shows the value already on disk, "AA",
    // is still there.
    EXPECT_THROW(ini.updateFile(), IniError);
    MakeWritable(dir.path());
    EXPECT_EQ(IniFile(path).ReadString(QStringLiteral("Accesso"), QStringLiteral("Valore")), QStringLiteral("AA"));
}

TEST_F(IniTest, ShellOpenPassesOneArgumentWithoutShell)
{
    struct Case { QString in; QString out; };
    const QString base = dir.path() + u'/';
    // Quotes are dropped; quotes, $(...), backticks and backslashes inside the name reach the
    // command as plain characters of one argument; an unquoted link passes through unchanged.
    const QList<Case> cases = {
        {u"\""_qs + base + u"Guida utente.pdf\""_qs, base + u"Guida utente.pdf"_qs},
        {u"\""_qs + base + u"a\"$(touch x)`id`\\b.pdf\""_qs, base + u"a\"$(touch x)`id`\\b.pdf"_qs},
        {u"https://www.tragora.example"_qs, u"https://www.tragora.example"_qs},
        {u"\"mailto:info@tragora.example?subject=Software%20Tragora\""_qs, u"mailto:info@tragora.example?subject=Software%20Tragora"_qs},
    };
    for (const Case &c : cases) {
        opened.clear();
        TMisc::Open(c.in);
        ASSERT_EQ(opened.size(), 1);
        EXPECT_EQ(opened[0], QStringList{c.out});
    }
    // A name that begins with "-" is never an option of the open command.
    opened.clear();
    TMisc::Open(QStringLiteral("\"-rf\""));
    ASSERT_EQ(opened.size(), 1);
    // The name becomes an absolute path ending in "/-rf", so the open command cannot read it as an
    // option.
    EXPECT_TRUE(opened[0].first().startsWith(u'/'));
    EXPECT_TRUE(opened[0].first().endsWith(QStringLiteral("/-rf")));
}

TEST_F(IniTest, ShellOpenRunsTheCommandForReal)
{
    // A stand-in open command on PATH records its arguments: nothing reaches a shell.
    TMisc::setLauncher({});
    const QString bin = dir.filePath(QStringLiteral("bin"));
    QDir().mkpath(bin);
    const QString log = dir.filePath(QStringLiteral("args.log"));
    QFile script(bin + u'/' + TMisc::openProgram());
    script.open(QIODevice::WriteOnly);
    // The script appends each argument it gets on a line of its own, so the log shows both how
    // many arguments arrived and what they were.
    script.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> '%1'; done\n").arg(log).toUtf8());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray oldPath = qgetenv("PATH");
    // The script's folder goes in front of PATH so it is found first; the old PATH comes back
    // right after the call.
    qputenv("PATH", bin.toUtf8() + ':' + oldPath);
    const QString target = dir.path() + QStringLiteral("/x $(touch pwned) `touch pwned2`.pdf");
    TMisc::Open(u'"' + target + u'"');
    qputenv("PATH", oldPath);
    // The program may still be starting when Open returns: wait up to 100 × 20 ms = 2 s for the
    // log to appear, then 50 ms more for the write to finish.
    for (int i = 0; i < 100 && !QFile::exists(log); ++i)
        QThread::msleep(20);
    QThread::msleep(50);
    QFile f(log);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Exactly the target and one newline: a single argument with the quotes dropped and nothing
    // expanded.
    EXPECT_EQ(QString::fromUtf8(f.readAll()), target + u'\n');
    // Neither command substitution ran, in the working folder or in the test's folder.
    EXPECT_FALSE(QFile::exists(QStringLiteral("pwned")));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("pwned"))));
}
