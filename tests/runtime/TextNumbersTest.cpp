/*
 * Checks the conversion helpers the runtime uses between text, numbers and dates: the code page,
 * trimming and A-to-Z case rules, substrings, and the number and date formats. Numbers use a comma
 * as the decimal mark and refuse any grouping, and dates are written day/month/year. Each helper
 * is driven by a table of inputs with the expected result, and the throwing forms are checked to
 * raise ConvertError where the Try forms return false.
 */
#include "runtime/Dates.h"
#include "runtime/FormatSettings.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

using namespace rt;

TEST(Cp1252, EveryByteRoundTrips)
{
    // All 256 single bytes must survive a decode and encode.
    for (int b = 0; b < 256; ++b) {
        const QByteArray one(1, char(b));
        EXPECT_EQ(ToCp1252(FromCp1252(one)), one) << "byte " << b;
    }
}

TEST(Cp1252, KnownCharactersAndReplacement)
{
    EXPECT_EQ(ToCp1252(QStringLiteral("è")), QByteArray("\xE8"));
    EXPECT_EQ(ToCp1252(QStringLiteral("à")), QByteArray("\xE0"));
    EXPECT_EQ(ToCp1252(QStringLiteral("€")), QByteArray("\x80"));
    EXPECT_EQ(FromCp1252(QByteArray("\x80\x99")), QStringLiteral("€™"));
    // A character the code page lacks becomes '?' while its neighbours are kept.
    EXPECT_EQ(ToCp1252(QStringLiteral("a\u4E2Db")), QByteArray("a?b"));
}

// What the code page holds is exactly what comes back from its bytes; a typed "?" is held too.
TEST(Cp1252, IsCp1252AgreesWithTheBytes)
{
    for (int b = 0; b < 256; ++b)
        EXPECT_TRUE(IsCp1252(FromCp1252(QByteArray(1, char(b))).at(0))) << "byte " << b;
    // U+0080 is refused even though byte 0x80 exists, because that byte decodes to the euro sign;
    // the emoji is two UTF-16 halves, and each is checked on its own.
    const QString lacking = QStringLiteral("\u0141\u017A\u4E2D\u0080\u2212") + QString::fromUtf8("\xF0\x9F\x98\x80");
    for (QChar c : lacking)
        EXPECT_FALSE(IsCp1252(c)) << int(c.unicode());
}

TEST(Text, TrimRemovesCodesUpTo32Only)
{
    // Only codes 0 to 32 are removed, and only at the ends, so the inner space in "abc d" stays.
    EXPECT_EQ(Trim(QStringLiteral(" \t\r\n\x01 abc d \x1F")), QStringLiteral("abc d"));
    // A no-break space is not a blank here.
    EXPECT_EQ(Trim(QStringLiteral("\u00A0x\u00A0")), QStringLiteral("\u00A0x\u00A0"));
    EXPECT_EQ(Trim(QStringLiteral("   ")), QString());
}

TEST(Text, CaseRulesTouchOnlyAtoZ)
{
    EXPECT_EQ(UpperAZ(QStringLiteral("abzè")), QStringLiteral("ABZè"));
    EXPECT_EQ(LowerAZ(QStringLiteral("ABZÈ")), QStringLiteral("abzÈ"));
    EXPECT_EQ(CompareTextAZ(QStringLiteral("abc"), QStringLiteral("ABC")), 0);
    EXPECT_LT(CompareTextAZ(QStringLiteral(" Z"), QStringLiteral("A")), 0);
    // The comparison folds to upper case: 'Z' (90) sorts before '_' (95), which would not hold for
    // 'z' (122).
    EXPECT_LT(CompareTextAZ(QStringLiteral("Z"), QStringLiteral("_")), 0); // 'Z' < '_' by code
    EXPECT_TRUE(ContainsAZ(QStringLiteral("FIAT DUCATO"), QStringLiteral("fiat ")));
    EXPECT_FALSE(ContainsAZ(QStringLiteral("città"), QStringLiteral("CITTÀ")));
}

TEST(Text, SubstringRoutines)
{
    EXPECT_EQ(LeftStr(QStringLiteral("abc"), 5), QStringLiteral("abc"));
    EXPECT_EQ(LeftStr(QStringLiteral("abc"), 2), QStringLiteral("ab"));
    EXPECT_EQ(RightStr(QStringLiteral("abc"), 2), QStringLiteral("bc"));
    // Positions count from 1, so start 8 takes characters 8 to 10 of "00000000018", which are
    // "001".
    EXPECT_EQ(MidStr(QStringLiteral("00000000018"), 8, 3), QStringLiteral("001"));
    EXPECT_EQ(MidStr(QStringLiteral("abc"), 3, 5), QStringLiteral("c"));
    EXPECT_EQ(MidStr(QStringLiteral("abc"), 4, 1), QString());
    // An empty string counts as a number; only ASCII digits pass, with no sign, blank or decimal
    // mark.
    EXPECT_TRUE(IsStrANumber(QString()));
    EXPECT_TRUE(IsStrANumber(QStringLiteral("007")));
    for (const char *bad : {"1,5", "1.5", " 1", "-1", "1a"})
        EXPECT_FALSE(IsStrANumber(QString::fromLatin1(bad))) << bad;
}

TEST(Numbers, Parsing)
{
    struct Case { const char *text; bool ok; double value; };
    // A comma is the only decimal mark, a point or an inner space is refused, and blanks around
    // the number are allowed. Underflow gives 0, but overflow is refused; the 15-digit text of the
    // largest double rounds above it.
    const Case cases[] = {
        {"-3", true, -3}, {"12,5", true, 12.5}, {" 7 ", true, 7}, {"1E15", true, 1e15}, {"+0,25", true, 0.25},
        {"12.000", false, 0}, {"1,2,3", false, 0}, {"", false, 0}, {"   ", false, 0}, {"abc", false, 0},
        {"1.000,5", false, 0}, {",", false, 0}, {"1E", false, 0}, {"12 000", false, 0},
        {"1,", true, 1}, {",5", true, 0.5}, {"9E307", true, 9e307}, {"1E-400", true, 0},
        // Beyond a double's range: no number, never an infinity.
        {"1E400", false, 0}, {"-1E400", false, 0}, {"1,79769313486232E308", false, 0},
    };
    for (const Case &c : cases) {
        double v = -99;
        EXPECT_EQ(TryStrToFloat(QString::fromUtf8(c.text), v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(v, c.value) << c.text;
        }
    }
    EXPECT_THROW(StrToFloat(QStringLiteral("x")), ConvertError);
}

TEST(Numbers, GeneralNumberText)
{
    struct Case { double v; const char *text; };
    // Up to 15 significant digits are kept, so 0.1 + 0.2 prints as "0,3". 1e15 and 0.000001 take
    // exponent form, while 123456789012345 and 0.0001 stay plain.
    const Case cases[] = {
        {0.5, "0,5"}, {350, "350"}, {-350, "-350"}, {30.75, "30,75"}, {0.1 + 0.2, "0,3"}, {1e15, "1E15"},
        {0, "0"}, {110000, "110000"}, {123456789012345, "123456789012345"}, {0.0001, "0,0001"},
        {0.000001, "1E-6"}, {12.3457, "12,3457"}, {-0.25, "-0,25"}, {1.5e16, "1,5E16"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FloatToStr(c.v), QString::fromLatin1(c.text)) << c.text;
    // An infinity or a NaN has no text.
    for (double bad : {HUGE_VAL, -HUGE_VAL, std::nan("")})
        EXPECT_THROW(FloatToStr(bad), ConvertError) << bad;
}

TEST(Numbers, AmountTextRule)
{
    struct Case { const char *in; const char *out; };
    // An amount keeps at least two and at most four decimals: 0,00005 rounds up to 0,0001 while
    // 0,00004 falls to 0,00, and empty or blank text reads as 0,00.
    const Case cases[] = {
        {"12", "12,00"}, {"12,5", "12,50"}, {"12,345", "12,345"}, {"12,34567", "12,3457"},
        {"0,00004", "0,00"}, {"0,00005", "0,0001"}, {"", "0,00"}, {"  ", "0,00"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(AmountText(QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << c.in;
    for (const char *bad : {"1,2,3", "12.000", "1E400"})
        EXPECT_THROW(AmountText(QString::fromLatin1(bad)), ConvertError) << bad;
    // The largest double's 15-digit text lies beyond the range.
    EXPECT_THROW(AmountText(FloatToStr(DBL_MAX)), ConvertError);
}

TEST(Numbers, RounderTowardZeroAfterHalf)
{
    // With four digits, the positive 1.23455 goes up to 1.2346 but the negative -1.23456 goes to
    // -1.2345, toward zero; a negative digit count leaves 7 unchanged.
    double a = -1.23456, b = 2.5, c = 1.23455, d = 7.0;
    EXPECT_DOUBLE_EQ(Rounder(a, 4), -1.2345);
    EXPECT_DOUBLE_EQ(Rounder(b, 0), 3.0);
    EXPECT_DOUBLE_EQ(Rounder(c, 4), 1.2346);
    EXPECT_DOUBLE_EQ(Rounder(d, -2), 7.0);
}

TEST(Dates, FormatAndParse)
{
    // Day and month are zero-padded; the short time drops the seconds.
    EXPECT_EQ(DateToStr(QDate(2026, 3, 5)), QStringLiteral("05/03/2026"));
    EXPECT_EQ(TimeToStr(QTime(9, 7, 30)), QStringLiteral("09:07"));
    EXPECT_EQ(LongTimeToStr(QTime(9, 7, 30)), QStringLiteral("09:07:30"));
    struct Case { const char *text; bool ok; QDate date; };
    // One-digit days and months and outer blanks are accepted; dates not in the calendar, a zero
    // day and other separators are refused.
    const Case cases[] = {
        {"31/12/2025", true, QDate(2025, 12, 31)}, {"1/2/2024", true, QDate(2024, 2, 1)},
        {"29/02/2024", true, QDate(2024, 2, 29)}, {" 05/03/2026 ", true, QDate(2026, 3, 5)},
        {"31/04/2025", false, {}}, {"29/02/2025", false, {}}, {"2025-01-01", false, {}},
        {"", false, {}}, {"aa/bb/cccc", false, {}}, {"01.02.2025", false, {}}, {"00/01/2025", false, {}},
    };
    for (const Case &c : cases) {
        QDate d;
        EXPECT_EQ(TryStrToDate(QString::fromLatin1(c.text), d), c.ok) << c.text;
        // IsDate must agree with TryStrToDate on every case.
        EXPECT_EQ(IsDate(QString::fromLatin1(c.text)), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(d, c.date) << c.text;
        }
    }
    EXPECT_THROW(StrToDate(QStringLiteral("31/04/2025")), ConvertError);
}
