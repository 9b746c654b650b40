#include "LinesOf.h"
#include "forms/rules/ListMatch.h"

#include <gtest/gtest.h>

using forms::ListLines;

TEST(FindNext, IndexTable)
{
    const ListLines lines = Lines({"Alfa Rossi", "Fiat Bianchi", "Iveco Rossi", "Opel Verdi", "Lancia Città €"});
    const struct {
        const char *what;
        int selected;
        QString key, last;
        int hit;
    } cases[] = {
        {"a new key starts at line 0 even with a hit below the selection", 2, "rossi", "", 0},
        {"a new key finds the first line from the top", 3, "bianchi", "rossi", 1},
        {"the same key goes on after the selection", 0, "rossi", "rossi", 2},
        {"the same key wraps from the last line to the first", 2, "rossi", "rossi", 0},
        {"the only line holding the key stays selected: it is tested last", 1, "bianchi", "bianchi", 1},
        {"a key found nowhere", 1, "neri", "", -1},
        {"an empty key occurs in no line", 1, "", "", -1},
        {"the same key, found only before the selection", 3, "alfa", "alfa", 0},
        {"accented letters as typed", 0, "città", "", 4},
        {"accented capitals keep their case", 0, "cittÀ", "", -1},
        {"the euro sign", 0, "città €", "", 4},
        {"a character no line can hold", 0, "Ω", "", -1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(forms::FindNextIndex(lines, c.selected, c.key, c.last), c.hit) << c.what;
    // An empty list with no selection finds nothing.
    EXPECT_EQ(forms::FindNextIndex(ListLines(), -1, "x", ""), -1);
}
