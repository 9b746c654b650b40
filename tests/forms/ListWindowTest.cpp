#include "TestEnv.h"
#include "forms/ListWindow.h"
#include "report/ListReport.h"

#include <QDate>
#include <QLineEdit>
#include <QListView>

using forms::ListLine;

namespace {

std::vector<ListLine> Lines(const QStringList &texts)
{
    std::vector<ListLine> out;
    int n = 0;
    for (const QString &t : texts)
        out.push_back({t, ++n});
    return out;
}

QStringList Texts(const std::vector<ListLine> &lines)
{
    QStringList out;
    for (const ListLine &l : lines)
        out.append(l.text);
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
    std::vector<ListLine> lines = Lines({"fiat", "Zeta", "Émile", " senza", "FIAT Panda", "alfa", "[x]", "Fiat",
                                         "ALFA", "9 posti", "Ω"});
    forms::SortLines(lines);
    // Blank first, then digits, letters folded, "[" (between Z and a) after Z, then accented.
    // Equal lines keep the order in which they were read.
    EXPECT_EQ(Texts(lines), (QStringList{" senza", "9 posti", "alfa", "ALFA", "fiat", "Fiat", "FIAT Panda", "Zeta",
                                         "[x]", "Émile", "Ω"}));
    EXPECT_EQ(lines[2].record, 6);
    EXPECT_EQ(lines[3].record, 9);
}

TEST(FindNext, IndexTable)
{
    const std::vector<ListLine> lines = Lines({"Alfa Rossi", "Fiat Bianchi", "Iveco Rossi", "Opel Verdi"});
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
    };
    for (const auto &c : cases)
        EXPECT_EQ(forms::FindNextIndex(lines, c.selected, c.key, c.last), c.hit) << c.what;
    EXPECT_EQ(forms::FindNextIndex({}, -1, "x", ""), -1);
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
