/*
 * Checks the VAT number rule on sample numbers, and the table of office codes with their names.
 */
#include "fleet/rules/PartitaIVA.h"

#include <gtest/gtest.h>

using fleet::CheckPIVA;

TEST(CheckPIVA, CheckDigitTable)
{
    // A number passes only with exactly eleven digits and the right last digit; ten or twelve
    // digits, a letter, a blank or a sign all fail.
    struct Case {
        const char *number;
        bool valid;
    } cases[] = {
        {"00000000018", true},  {"00000000017", false}, {"00000000000", true}, {"00000001206", true},
        {"00000001214", true},  {"12345678903", true},  {"12345678904", false},
        {"0000000001", false},  // ten digits
        {"000000000180", false}, {"0000000001a", false}, {"0000000001 ", false}, {"-0000000018", false},
        {"", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CheckPIVA(QString::fromLatin1(c.number)), c.valid) << c.number;
}

TEST(CheckPIVA, OfficeTable)
{
    // 001 to 102 without gaps, then 120 and 121.
    for (int i = 0; i < 102; ++i)
        EXPECT_EQ(QString::fromLatin1(fleet::kUfficiIva[i].codice), QString::asprintf("%03d", i + 1));
    EXPECT_STREQ(fleet::kUfficiIva[102].codice, "120");
    EXPECT_STREQ(fleet::kUfficiIva[103].codice, "121");
    EXPECT_EQ(fleet::NomeUfficioIva("040"), QString::fromUtf8("Forlì"));
    EXPECT_EQ(fleet::NomeUfficioIva("099"), "Chiavari (Genova 2)");
    // Codes 120 and 121 give the same office names as 101 and 102.
    EXPECT_EQ(fleet::NomeUfficioIva("120"), fleet::NomeUfficioIva("101"));
    EXPECT_EQ(fleet::NomeUfficioIva("121"), fleet::NomeUfficioIva("102"));
    // A code outside the table, below 001 or in the gap after 102, gives an empty name.
    EXPECT_TRUE(fleet::NomeUfficioIva("000").isEmpty());
    EXPECT_TRUE(fleet::NomeUfficioIva("103").isEmpty());
}
