#include "app/rules/Crypt.h"
#include "runtime/Numbers.h"

#include <cstdint>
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

TEST(Crypt, KeyStartsFromTheSettingAndAdvancesOnTheCipherByte)
{
    // Two zero bytes: each cipher byte is the high byte of the key at that point.
    const std::uint16_t k0 = TRAGORA_CRYPT_START;
    const auto c1 = std::uint8_t(k0 >> 8);
    const auto k1 = std::uint16_t((std::uint32_t(c1 + k0) * TRAGORA_CRYPT_MULT + TRAGORA_CRYPT_ADD) & 0xFFFF);
    const auto c2 = std::uint8_t(k1 >> 8);
    const QString expected = QStringLiteral("%1%2").arg(c1, 2, 16, QLatin1Char('0')).arg(c2, 2, 16, QLatin1Char('0')).toUpper();
    EXPECT_EQ(TCrypt::Encripta(QString(2, QChar(0))), expected);
    // Each call starts again from the initial key.
    EXPECT_EQ(TCrypt::Encripta(QStringLiteral("AB")), TCrypt::Encripta(QStringLiteral("AB")));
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
