#include "fleet/rules/CodFisc.h"

#include <gtest/gtest.h>

using fleet::CheckCF;

TEST(CheckCF, CheckCharacterTable)
{
    struct Case {
        const char *code;
        bool valid;
    } cases[] = {
        {"000000000000000I", true},  // eight zeros at odd places count 1 each
        {"000000000000000J", false},
        {"AAAAAAAAAAAAAAAI", true},
        {"RSSMRA85T10A562S", true},
        {"RSSMRA85T10A562T", false},
        {"ZZZZZZZZZZZZZZZV", true},  // last entries of both tables
        {"0000000000000008", false}, // a digit is never a check letter
        {"000000000000000 ", false},
        {"0:0000000000000I", true},  // ":" counts 0 at an even place...
        {":00000000000000H", true},  // ...and at an odd one (the zero it replaces counted 1)
        {"@?>=<;:00000000E", true},  // the seven signs between "9" and "A" all count 0
        {"00000 000000000I", false}, // a blank lies outside the tables: not a code
        {"0000[0000000000I", false},
        {"0000È0000000000I", false},
        {"rssmra85t10a562s", false}, // the rule itself sees upper case only; the window upper-cases
        {"000000000000000", false},
        {"000000000000000II", false},
        {"", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CheckCF(QString::fromUtf8(c.code)), c.valid) << c.code;
}
