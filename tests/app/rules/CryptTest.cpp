#include "app/rules/Crypt.h"
#include "runtime/Numbers.h"

#include <gtest/gtest.h>

namespace {
bool IsUpperHex(const QString &s)
{
    for (QChar c : s)
        if (!((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F')))
            return false;
    return true;
}
} // namespace

TEST(Crypt, EmptyAndEvery8BitCharacterRoundTrip)
{
    EXPECT_EQ(TCrypt::Encripta(QString()), QString());
    EXPECT_EQ(TCrypt::Desencripta(QString()), QString());

    QString all;
    for (int c = 0; c < 256; ++c)
        all += QChar(char16_t(c));
    const QString hex = TCrypt::Encripta(all);
    EXPECT_EQ(hex.size(), 512);
    EXPECT_TRUE(IsUpperHex(hex));
    EXPECT_EQ(TCrypt::Desencripta(hex), all);
    // Lower-case digits read the same.
    EXPECT_EQ(TCrypt::Desencripta(hex.toLower()), all);

    const QString longer = QString(300, u'x') + QStringLiteral("àè");
    EXPECT_EQ(TCrypt::Desencripta(TCrypt::Encripta(longer)), longer);
}

// Stored forms worked out by hand from the cipher's rule (each byte XOR the key's high byte, the
// key then advanced on the cipher byte) with the program's constants: start key 1758, multiplier
// 35416, addend 24359. Password files written in this form are still in use: they must not change.
TEST(Crypt, KnownStoredForms)
{
    if (TRAGORA_CRYPT_START != 1758 || TRAGORA_CRYPT_MULT != 35416 || TRAGORA_CRYPT_ADD != 24359)
        GTEST_SKIP() << "the known forms are those of the program's own constants";
    const struct {
        QString text;
        const char *hex;
        QString back; // what the stored form reads back as
    } cases[] = {
        // Zero bytes show the key: 06 is the start key's high byte, A5 that of the key advanced on 06.
        {QString(2, QChar(0)), "06A5", QString(2, QChar(0))},
        {u"A"_qs, "47", u"A"_qs},
        {u"AB"_qs, "4787", u"AB"_qs}, // the second byte depends on the first
        {u"Ł"_qs, "47", u"A"_qs},     // U+0141: only its low eight bits are kept
        {u"CAFFÈ"_qs, "45F00907E0", u"CAFFÈ"_qs},
        {u"BORGOLAMPADIRO"_qs, "44690FC29DD2F4E766B29CF3CECE", u"BORGOLAMPADIRO"_qs},
        {u"AB"_qs, "4787", u"AB"_qs}, // every call starts again from the start key
    };
    for (const auto &c : cases) {
        const QString hex = QString::fromLatin1(c.hex);
        EXPECT_EQ(TCrypt::Encripta(c.text), hex) << c.hex;
        EXPECT_EQ(TCrypt::Desencripta(hex), c.back) << c.hex;
        EXPECT_EQ(TCrypt::Desencripta(hex.toLower()), c.back) << c.hex;
    }
}

TEST(Crypt, OddLengthIgnoresTheLastDigitAndBadPairsFail)
{
    const QString hex = TCrypt::Encripta(QStringLiteral("ABC"));
    EXPECT_EQ(TCrypt::Desencripta(hex + u'Z'), QStringLiteral("ABC"));
    EXPECT_EQ(TCrypt::Desencripta(QStringLiteral("7")), QString());

    for (const QString &bad : {u"G0"_qs, u"0 "_qs, u" 0"_qs, u"+1"_qs, u"0-"_qs, u"x1"_qs}) {
        EXPECT_THROW(TCrypt::Desencripta(hex + bad), rt::ConvertError) << bad.toStdString();
    }
}
