/*
 * Checks how the access password is stored and compared, all against the password file in the
 * test's program folder. NormalForm trims and upper-cases what the user types, and HashedValue
 * turns that normal form into a salted value that MatchesStored can check. MatchesStored also
 * accepts values written with TCrypt::Encripta, and it throws when a hashed value is damaged.
 * WriteStoredValue and ReadStoredValue change only the Accesso section of the file, and IsStorable
 * accepts only characters up to U+00FF.
 */
#include "TestEnv.h"
#include "app/rules/Crypt.h"
#include "app/PasswordStore.h"
#include "runtime/IniFile.h"
#include "runtime/Numbers.h"

#include <QFile>

using namespace app;

class PasswordStoreTest : public AppTest {};

TEST_F(PasswordStoreTest, NewValuesAreSaltedHashesWithNoTraceOfThePassword)
{
    // Leading and trailing spaces go and letters are upper-cased, so the later checks all use one
    // spelling.
    const QString normal = NormalForm(QStringLiteral("  borgolampadiro "));
    ASSERT_EQ(normal, QStringLiteral("BORGOLAMPADIRO"));
    const QString a = HashedValue(normal, 1000);
    const QString b = HashedValue(normal, 1000);
    // Two calls with the same text give different values, so each value carries its own salt; yet
    // both still match below.
    EXPECT_NE(a, b);
    EXPECT_TRUE(IsHashedValue(a));
    EXPECT_TRUE(MatchesStored(a, normal));
    EXPECT_TRUE(MatchesStored(b, normal));
    EXPECT_FALSE(MatchesStored(a, QStringLiteral("BORGOLAMPADIR")));
    // The match is exact on the normal form: callers must normalise what the user typed before
    // comparing.
    EXPECT_FALSE(MatchesStored(a, QStringLiteral("borgolampadiro")));
    EXPECT_FALSE(MatchesStored(a, QString()));

    // With no second argument HashedValue uses the default count, kPasswordIterations, which the
    // last check looks for in the file.
    WriteStoredValue(HashedValue(normal));
    QFile f(PasswordFilePath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The content is upper-cased so that the checks below ignore the case of hex digits and of the
    // section name.
    const QByteArray content = f.readAll().toUpper();
    EXPECT_TRUE(content.contains("[ACCESSO]"));
    EXPECT_FALSE(content.contains("BORGOLAMPADIRO"));
    EXPECT_FALSE(content.contains(TCrypt::Encripta(normal).toLatin1()));
    EXPECT_FALSE(content.contains(QByteArray("BORGOLAMPADIRO").toHex().toUpper()));
    // The default iteration count travels with the value.
    EXPECT_TRUE(content.contains(QStringLiteral("P1%1").arg(kPasswordIterations, 8, 16, QLatin1Char('0')).toUpper().toLatin1()));
}

TEST_F(PasswordStoreTest, OlderEncipheredValuesStillMatch)
{
    const QString normal = QStringLiteral("PÀSSWÖRD 1");
    const QString old = TCrypt::Encripta(normal);
    EXPECT_FALSE(IsHashedValue(old));
    EXPECT_TRUE(MatchesStored(old, normal));
    EXPECT_TRUE(MatchesStored(QStringLiteral("  ") + old + QStringLiteral(" "), normal));
    EXPECT_FALSE(MatchesStored(old, QStringLiteral("PàSSWÖRD 1")));
    EXPECT_FALSE(MatchesStored(QString(), normal));
    // A malformed old value throws ConvertError instead of giving false, so callers must expect an
    // exception as well as a mismatch.
    EXPECT_THROW(MatchesStored(QStringLiteral("0G"), normal), rt::ConvertError);
}

TEST_F(PasswordStoreTest, DamagedHashedValuesFail)
{
    const QString good = HashedValue(QStringLiteral("X"), 1000);
    // Five damaged forms: one character short, one too many, a 'g' at index 20, all zeros after
    // "P1", and the eight characters after "P1" (where the iteration count sits in hex) replaced.
    for (const QString &bad : {good.left(good.size() - 1), good + u'0', good.left(20) + u'g' + good.mid(21),
                               QStringLiteral("P1") + QString(good.size() - 2, u'0'),
                               QStringLiteral("P10FFFFFFF") + good.mid(10)}) {
        EXPECT_ANY_THROW(MatchesStored(bad, QStringLiteral("X"))) << bad.toStdString();
    }
}

TEST_F(PasswordStoreTest, WritingKeepsOtherSectionsAndCharactersAbove255AreNotStorable)
{
    QFile f(PasswordFilePath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The Altro section comes before Accesso, so a write that rebuilt the file from Accesso alone
    // would lose Chiave.
    f.write("[Altro]\r\nChiave=uno\r\n[Accesso]\r\nValore=00\r\n");
    f.close();
    WriteStoredValue(QStringLiteral(" ABC "));
    // The stored value comes back trimmed.
    EXPECT_EQ(ReadStoredValue(), QStringLiteral("ABC"));
    EXPECT_EQ(rt::IniFile(PasswordFilePath()).ReadString(QStringLiteral("Altro"), QStringLiteral("Chiave")), QStringLiteral("uno"));

    // Accented Latin-1 letters can be stored; the euro sign, above U+00FF, cannot.
    EXPECT_TRUE(IsStorable(QStringLiteral("àèìòù ÿ")));
    EXPECT_FALSE(IsStorable(QStringLiteral("prezzo€")));
    // Such a password never matches a hash (its characters would read as others).
    EXPECT_FALSE(MatchesStored(HashedValue(QStringLiteral("\u00AC"), 1000), QStringLiteral("\u20AC")));
}
