#include "TestEnv.h"
#include "forms/ListWindow.h"
#include "report/ListReport.h"

#include "runtime/Text.h"

#include <QDate>
#include <QLineEdit>
#include <QListView>
#include <random>
#include <string>

using forms::ListLines;

namespace {

ListLines Lines(const QStringList &texts)
{
    ListLines out;
    int n = 0;
    for (const QString &t : texts)
        out.add(t, ++n);
    return out;
}

} // namespace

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
    EXPECT_EQ(forms::FindNextIndex(ListLines(), -1, "x", ""), -1);
}

class FindNextOnList : public AppTest {
protected:
    QListView view;
    forms::RecordList list{&view};
    QLineEdit txtTrova;
    QString lastKey = QStringLiteral("vecchia");
};

TEST_F(FindNextOnList, EmptyListGivesTheNoticeAndKeepsTheKey)
{
    txtTrova.setText(QStringLiteral("fiat"));
    forms::FindNext(list, &txtTrova, lastKey);
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.lastKind(), QStringLiteral("plain"));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
    EXPECT_EQ(lastKey, QStringLiteral("vecchia"));
}

TEST_F(FindNextOnList, SelectsLowerCasesTheKeyAndRemembersIt)
{
    list.fill(Lines({"Opel Rossi", "Fiat ROSSI", "Alfa Bianchi"})); // sorted: Alfa, Fiat, Opel
    list.setItemIndex(-1);
    txtTrova.setText(QStringLiteral("Neri"));
    forms::FindNext(list, &txtTrova, lastKey);
    EXPECT_EQ(list.itemIndex(), 0) << "nothing found: the first line became selected";
    EXPECT_EQ(lastKey, QStringLiteral("neri"));

    txtTrova.setText(QStringLiteral("rossi"));
    forms::FindNext(list, &txtTrova, lastKey);
    EXPECT_EQ(list.itemIndex(), 1);
    forms::FindNext(list, &txtTrova, lastKey);
    EXPECT_EQ(list.itemIndex(), 2);
    EXPECT_EQ(list.record(2), 1) << "each line keeps the record it was built from";
    forms::FindNext(list, &txtTrova, lastKey);
    EXPECT_EQ(list.itemIndex(), 1);
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(FindNextOnList, FillAppliesTheListSettings)
{
    list.fill(Lines({"b", "a"}));
    EXPECT_EQ(list.texts(), (QStringList{"a", "b"}));
    const QModelIndex first = list.model()->index(0);
    EXPECT_EQ(first.data(Qt::SizeHintRole).toSize().width(), forms::kListItemWidth);
    const QFont f = first.data(Qt::FontRole).value<QFont>();
    EXPECT_EQ(f.family(), QStringLiteral("Courier New"));
    EXPECT_EQ(f.pixelSize(), 12);
    EXPECT_EQ(first.data(Qt::ForegroundRole).value<QColor>().rgba(), 0xFF000000u);
    list.clear();
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.itemIndex(), -1);
}

TEST(ListReportPrint, HeightsFollowTheLines)
{
    auto rep = report::MakeListReport();
    forms::FillListReport(*rep, QStringLiteral("Riepilogo parco automezzi"), {});
    EXPECT_EQ(rep->memo(QStringLiteral("txtTitolo"))->text(), QStringLiteral("Riepilogo parco automezzi"));
    EXPECT_DOUBLE_EQ(rep->memo(QStringLiteral("txtRiepilogo"))->height(), 0.0);
    EXPECT_DOUBLE_EQ(rep->band(QStringLiteral("MasterData"))->height(), report::UnitsToMm(10));

    QStringList lines;
    for (int i = 0; i < 200; ++i)
        lines.append(QStringLiteral("Riga %1").arg(i, 3, 10, QLatin1Char('0')));
    forms::FillListReport(*rep, QStringLiteral("Altro titolo"), lines);
    EXPECT_NEAR(rep->memo(QStringLiteral("txtRiepilogo"))->height(), report::UnitsToMm(2564.4), 1e-9);
    EXPECT_NEAR(rep->band(QStringLiteral("MasterData"))->height(), report::UnitsToMm(2574.4), 1e-9);
    EXPECT_EQ(rep->memo(QStringLiteral("txtRiepilogo"))->lines(), lines);

    // Printing again replaces the lines, and the pages hold every line once, in order.
    rep->prepare();
    ASSERT_GT(rep->pages().size(), 1);
    QStringList printed;
    for (const report::PreparedPage &p : rep->pages())
        for (const report::PlacedItem &it : p.textsOf(QStringLiteral("txtRiepilogo")))
            printed.append(it.text);
    EXPECT_EQ(printed, lines);
    EXPECT_EQ(rep->pages().first().textsOf(QStringLiteral("txtTitolo")).size(), 1);
    const QList<report::PlacedItem> footer = rep->pages().last().textsOf(QStringLiteral("txtPagina"));
    ASSERT_EQ(footer.size(), 1);
    EXPECT_EQ(footer.first().text,
              QStringLiteral("Stampa eseguita in data ") + QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
}
