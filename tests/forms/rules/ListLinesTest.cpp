#include "LinesOf.h"
#include "forms/rules/ListLines.h"

#include "runtime/Text.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

using forms::ListLines;

TEST(ListColumns, PadTrimsThenCutsOrFills)
{
    const struct {
        QString x;
        int n;
        QString out;
    } cases[] = {
        {"", 5, "     "},
        {"  ab\t", 5, "ab   "},
        {"abcdefgh", 5, "abcde"},
        {"abcde", 5, "abcde"},
        {"ab cd ef", 3, "ab "},
        {"xyz", 0, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(forms::Pad(c.x, c.n), c.out) << c.x.toStdString() << " " << c.n;
}

TEST(ListOrder, WholeLinesByCodeWithAToZFolded)
{
    ListLines lines = Lines({"fiat", "Zeta", "€ 10", "Émile", " senza", "FIAT Panda", "alfa", "[x]", "Fiat",
                             "ALFA", "9 posti", "ÿ", "\x01", "Œuvre", "fiat\x7F", "Fiat Pandas", "FIAT PANDA"});
    lines.sort();
    // A control character, then blank, digits, letters folded, "[" (between Z and a) after Z,
    // then the characters past 127 by their UTF-16 code, not their byte: "€" (0x80, U+20AC) last.
    // Equal lines keep the order in which they were read; a line that starts another comes first.
    EXPECT_EQ(lines.texts(), (QStringList{"\x01", " senza", "9 posti", "alfa", "ALFA", "fiat", "Fiat", "FIAT Panda",
                                          "FIAT PANDA", "Fiat Pandas", "fiat\x7F", "Zeta", "[x]", "Émile", "ÿ",
                                          "Œuvre", "€ 10"}));
    EXPECT_EQ(lines.record(3), 7);
    EXPECT_EQ(lines.record(4), 10);
    EXPECT_EQ(lines.record(7), 6);
    EXPECT_EQ(lines.record(8), 17);
}

// Sorts lines made of the given byte strings and checks the order against the text comparison,
// equal lines in the order of adding, each line with its own record.
void ExpectSortedAsTexts(const std::vector<std::string> &bytes)
{
    ListLines lines;
    QStringList texts;
    for (const std::string &b : bytes) {
        texts.append(rt::FromCp1252(b.data(), int(b.size())));
        lines.add(texts.last(), texts.size());
    }
    lines.sort();
    ASSERT_EQ(lines.size(), texts.size());
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const int c = rt::CompareTextAZ(lines.text(i - 1), lines.text(i));
        ASSERT_LE(c, 0) << i;
        if (c == 0) {
            ASSERT_LT(lines.record(i - 1), lines.record(i)) << "equal lines keep their order";
        }
        ASSERT_EQ(lines.text(i), texts[lines.record(i) - 1]) << "each line keeps its record";
    }
}

TEST(ListOrder, AgreesWithTheTextComparisonOverEveryByte)
{
    // Lines of any Windows-1252 bytes, from a small alphabet at first so that many share a start.
    std::mt19937 random(1234);
    std::vector<std::string> lines;
    for (int i = 0; i < 3000; ++i) {
        std::string bytes(size_t(random() % 12), '\0');
        for (char &b : bytes)
            b = char(random() % 3 ? "aAbB \x80\xE0\xC0"[random() % 8] : random() % 256);
        lines.push_back(bytes);
    }
    ExpectSortedAsTexts(lines);
}

TEST(ListOrder, LongSharedStartsAcrossKeyBoundaries)
{
    // Lines that share starts of every length up to a hundred bytes (padded columns, captions),
    // then differ, or end, at any place: before, on and after each group of key bytes. A run of
    // lines may be long or short, and hold letters past 127 and the euro sign (U+20AC).
    std::mt19937 random(99);
    const std::string stems[] = {
        std::string(100, ' '),
        "FIAT Punto                      Targa: AB123CD      Mario Rossi               Tel. 051 000000",
        "Dal: 01/02/2025  Al: 01/02/2025  Citt\xE0 di Castello         Fiat Ducato              \x80\x80",
        "fiat punto                      targa: ab123cd      mario rossi               tel. 051 000000",
    };
    std::vector<std::string> lines;
    for (int i = 0; i < 6000; ++i) {
        const std::string &stem = stems[random() % 4];
        std::string bytes = stem.substr(0, random() % (stem.size() + 1));
        for (size_t tail = random() % 4; tail > 0; --tail)
            bytes += "aA \xE0\xC0\x80\x9F\x00"[random() % 8];
        lines.push_back(bytes);
    }
    ExpectSortedAsTexts(lines);
}

TEST(ListOrder, OneByteApartFromManyEqualLines)
{
    // Many equal lines and one that differs from them in one byte only, below or above them,
    // wherever that byte lies: no byte is passed over because nearly all lines share it.
    const std::string base = "Dal: 01/02/2025  Al: 01/02/2025  Citt\xE0 di Castello     Fiat";
    for (size_t at = 0; at < base.size(); ++at) {
        for (const char other : {'\x01', '\x80'}) { // the euro sign comes after every other here
            std::vector<std::string> lines(40, base);
            lines[size_t(at % 40)][at] = other;
            SCOPED_TRACE(at);
            ExpectSortedAsTexts(lines);
        }
    }
}

TEST(ListOrder, EqualLinesKeepTheirOrderHoweverManyThereAre)
{
    // Far more equal lines than one stretch of the array holds, among empty lines and lines
    // that differ only in case: each run of equal lines comes out in the order of adding.
    std::vector<std::string> lines;
    for (int i = 0; i < 3000; ++i) {
        const char *const kinds[] = {"", "Targa: AB123CD  Mario Rossi  Tel. 051 000000 Scheda di prova per la misura",
                                     "TARGA: ab123cd  MARIO ROSSI  TEL. 051 000000 SCHEDA DI PROVA PER LA MISURA", "Z"};
        lines.push_back(kinds[i % 7 % 4]);
    }
    ExpectSortedAsTexts(lines);
}
