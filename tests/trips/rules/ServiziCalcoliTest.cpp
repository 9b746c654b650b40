// The exit rules of the trip card's number fields.
#include "trips/rules/ServiziCalcoli.h"

#include <gtest/gtest.h>

using namespace trips;

TEST(ServiziCalcoli, ExitRulesOfNumberFields)
{
    struct Case {
        const char *typed, *amount, *digits;
    } cases[] = {
        {"", "0,00", "0"},         {"   ", "0,00", "0"},       {"12", "12,00", "12"},
        {"12,5", "12,50", "12,5"}, {"12,345", "12,345", "12,345"}, {"12,34567", "12,3457", "12,34567"},
        {"0", "0,00", "0"},        {"0,00004", "0,00", "0,00004"}, {"0,00005", "0,0001", "0,00005"},
        {"1,2,3", "0,00", "1,2,3"}, {"007", "7,00", "007"}, {"1E400", "0,00", "1E400"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(AmountExitText(QString::fromLatin1(c.typed)), QLatin1String(c.amount)) << c.typed;
        EXPECT_EQ(DigitsExitText(QString::fromLatin1(c.typed)), QLatin1String(c.digits)) << c.typed;
    }
}
