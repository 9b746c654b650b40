/*
 * Checks FindNext, which searches a RecordList for the text of a search field and stores the
 * lower-cased key in the caller's last key. The fixture starts that key as vecchia, so each test
 * can see whether it was replaced.
 */
#include "TestEnv.h"
#include "rules/LinesOf.h"
#include "forms/ListWindow.h"

#include <QLineEdit>
#include <QListView>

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
