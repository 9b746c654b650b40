// The trip card's calculations and the exit rules of its number fields, on the texts alone.
#include "trips/rules/ServiziCalcoli.h"
#include "trips/rules/SchedaViaggio.h"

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

namespace {
QString L(const char *text) { return QString::fromUtf8(text); }
} // namespace

// Kilometres travelled: return minus departure in the general number text; an empty reading
// becomes "0", any other stays as typed. A reading that is not a number (or a difference past
// a double's range) changes nothing and names the field to blame.
TEST(ServiziCalcoli, CalcolaKm)
{
    struct Case {
        const char *from, *to;
        const char *expFrom, *expTo, *travelled; // when it succeeds
        int bad;
    } cases[] = {
        {"", "", "0", "0", "0", -1},
        {"  ", "12350", "0", "12350", "12350", -1},
        {"12000", "12350", "12000", "12350", "350", -1},
        {"12350", "12000", "12350", "12000", "-350", -1},
        {"007", "10", "007", "10", "3", -1},                // a leading zero stays in its field
        {" 100 ", "250", " 100 ", "250", "150", -1},        // read trimmed, kept as typed
        {"100,5", "200,25", "100,5", "200,25", "99,75", -1},
        {"0,1", "0,3", "0,1", "0,3", "0,2", -1},            // 15 digits hide the error of the difference
        {"0", "999999999999999", "0", "999999999999999", "999999999999999", -1},
        {"0", "1E16", "0", "1E16", "1E16", -1},              // past 15 digits: the E form
        {"12.000", "12350", "", "", "", KmPartenza},        // no thousands separator, no "."
        {"1,2,3", "x", "", "", "", KmPartenza},             // the departure is looked at first
        {"", "abc", "", "", "", KmRientro},                  // the empty departure is not filled in either
        {"1E400", "0", "", "", "", KmPartenza},             // beyond a double: not a number
        {"-9E307", "9E307", "", "", "", KmPercorsi},        // the difference beyond a double
    };
    for (const Case &c : cases) {
        const KmTexts out = CalcolaKm(L(c.from), L(c.to));
        const std::string where = std::string(c.from) + " -> " + c.to;
        EXPECT_EQ(out.badField, c.bad) << where;
        if (c.bad < 0) {
            EXPECT_EQ(out.partenza, L(c.expFrom)) << where;
            EXPECT_EQ(out.rientro, L(c.expTo)) << where;
            EXPECT_EQ(out.percorsi, L(c.travelled)) << where;
        } else {
            EXPECT_EQ(out.partenza, L(c.from)) << where;
            EXPECT_EQ(out.rientro, L(c.to)) << where;
        }
    }
}

// Refuelling totals: empty litres become "0" and empty amounts "0,00", the other fields keep
// their texts; the litres total is the general number text of the sum, the amount total the
// sum rounded half up at the fourth decimal and written with at least two. A field that is not
// a number, the first in card order (row by row, litres before amount), or a sum past a double's
// range, changes nothing and is named.
TEST(ServiziCalcoli, CalcolaRifornimenti)
{
    struct Case {
        std::array<const char *, 5> litri, importi;
        const char *litriTot, *importoTot; // when it succeeds
        int bad;
    } cases[] = {
        {{"", "", "", "", ""}, {"", "", "", "", ""}, "0", "0,00", -1},
        {{" ", "20", "", "", ""}, {"\t", "10", "", "", ""}, "20", "10,00", -1}, // blanks count as empty
        {{"20", "15", "", "", ""}, {"10,5", "20,25", "", "", ""}, "35", "30,75", -1},
        {{"", "", "", "", ""}, {"0,1", "0,2", "", "", ""}, "0", "0,30", -1},
        {{"", "", "", "", ""}, {"12,34567", "", "", "", ""}, "0", "12,3457", -1},  // up at the fourth decimal
        {{"", "", "", "", ""}, {"12,34564", "", "", "", ""}, "0", "12,3456", -1},  // down at the fourth
        {{"", "", "", "", ""}, {"12,345", "", "", "", ""}, "0", "12,345", -1},     // three decimals stay
        {{"", "", "", "", ""}, {"0,00004", "", "", "", ""}, "0", "0,00", -1},
        {{"", "", "", "", ""}, {"", "", "", "", "0,00005"}, "0", "0,0001", -1},
        {{"", "", "", "", ""}, {"-1,23456", "", "", "", ""}, "0", "-1,2345", -1},  // toward zero after adding a half
        {{"", "", "", "", ""}, {"-0,00004", "", "", "", ""}, "0", "0,00", -1},
        {{"1,23456", "", "", "", ""}, {"", "", "", "", ""}, "1,23456", "0,00", -1}, // litres are not rounded
        {{"12,5", "0,25", "", "", ""}, {"", "", "", "", ""}, "12,75", "0,00", -1},
        {{"60000", "50000", "", "", ""}, {"", "", "", "", ""}, "110000", "0,00", -1},
        {{"", "", "", "", ""}, {"999999999999999", "123456789012345", "", "", ""}, "0", "1,12345678901234E15", -1},
        {{"", "", "", "", ""}, {"999999999999999", "999999999999999", "", "", ""}, "0", "2E15,00", -1},
        {{"1.5", "", "", "", ""}, {"", "", "", "", ""}, "", "", Rif(0, Litri)},
        {{"", "", "", "", ""}, {"", "12.000", "", "", ""}, "", "", Rif(1, Importo)},
        {{"1", "y", "x", "", ""}, {"x", "1,2,3", "", "", ""}, "", "", Rif(0, Importo)},
        {{"1", "y", "x", "", ""}, {"2", "1,2,3", "", "", ""}, "", "", Rif(1, Litri)},
        {{"", "", "", "", ""}, {"", "", "", "", "1E400"}, "", "", Rif(4, Importo)},
        {{"9E307", "9E307", "", "", ""}, {"9E307", "9E307", "", "", ""}, "", "", LitriTot},
        {{"", "", "", "", ""}, {"9E307", "", "", "", "9E307"}, "", "", ImportoTot},
    };
    for (const Case &c : cases) {
        RifTexts in;
        for (size_t r = 0; r < 5; ++r) {
            in.litri[r] = L(c.litri[r]);
            in.importi[r] = L(c.importi[r]);
        }
        in.litriTot = QStringLiteral("99"); // what the card showed before
        in.importoTot = QStringLiteral("99,00");
        const RifTexts out = CalcolaRifornimenti(in);
        const std::string where = std::string(c.litri[0]) + " " + c.litri[1] + " / " + c.importi[0] + " " + c.importi[1]
            + " ... " + c.importi[4];
        EXPECT_EQ(out.badField, c.bad) << where;
        const bool ok = c.bad < 0;
        for (size_t r = 0; r < 5; ++r) {
            const bool emptyL = in.litri[r].trimmed().isEmpty(), emptyI = in.importi[r].trimmed().isEmpty();
            EXPECT_EQ(out.litri[r], ok && emptyL ? QStringLiteral("0") : in.litri[r]) << where << " row " << r + 1;
            EXPECT_EQ(out.importi[r], ok && emptyI ? QStringLiteral("0,00") : in.importi[r]) << where << " row " << r + 1;
        }
        EXPECT_EQ(out.litriTot, ok ? L(c.litriTot) : in.litriTot) << where;
        EXPECT_EQ(out.importoTot, ok ? L(c.importoTot) : in.importoTot) << where;
    }
}

// Whether a computed figure can be stored as it is shown: one that does not read back as a
// number is too large, one longer than its field (5 characters for the litres, 15 for the
// others) too long; blanks around it do not count.
TEST(ServiziCalcoli, FigureWarning)
{
    const auto tooLong = [](const char *what, int width) {
        return QStringLiteral("Attenzione: %1 è troppo lungo per essere salvato in archivio (al massimo %2 caratteri).")
            .arg(L(what))
            .arg(width);
    };
    const auto tooLarge = [](const char *what) {
        return QStringLiteral("Attenzione: %1 è troppo grande per essere salvato in archivio come numero.").arg(L(what));
    };
    const char *litres = "il totale dei litri", *amounts = "il totale degli importi", *km = "il numero dei km percorsi";
    const struct {
        int field;
        const char *text;
        QString warning;
    } cases[] = {
        {LitriTot, "99995", QString()},
        {LitriTot, " 123 ", QString()},
        {LitriTot, "110000", tooLong(litres, 5)},
        {LitriTot, "2,2345", tooLong(litres, 5)}, // too long, far from large
        {ImportoTot, "999999999999,99", QString()},
        {ImportoTot, "1000000000000,99", tooLong(amounts, 15)},
        {ImportoTot, "2E15,00", tooLarge(amounts)}, // seven characters, but no number
        {ImportoTot, "1,12345678901234E15", tooLong(amounts, 15)},
        {KmPercorsi, "999999999999999", QString()},
        {KmPercorsi, "1E16", QString()}, // the E form reads back as a number
        {KmPercorsi, "-999999999999998", tooLong(km, 15)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FigureWarning(c.field, L(c.text)), c.warning) << c.field << " " << c.text;
    for (int total : {LitriTot, ImportoTot, KmPercorsi})
        EXPECT_EQ(FigureTooLargeWarning(total), tooLarge(total == LitriTot ? litres : total == ImportoTot ? amounts : km));
}

TEST(ServiziCalcoli, NotANumberWarningNamesTheField)
{
    const struct {
        int field;
        const char *warning;
    } cases[] = {
        {KmPartenza, "Attenzione: i km alla partenza non sono un numero valido."},
        {KmRientro, "Attenzione: i km al rientro non sono un numero valido."},
        {Rif(0, Litri), "Attenzione: i litri del rifornimento 01 non sono un numero valido."},
        {Rif(4, Importo), "Attenzione: l'importo del rifornimento 05 non è un numero valido."},
    };
    for (const auto &c : cases)
        EXPECT_EQ(NotANumberWarning(c.field), L(c.warning)) << c.field;
}
