/*
 * Checks that filling a RecordList sorts the lines and gives each the list width, a 12-pixel
 * Courier New font and opaque black text, and that clearing it leaves no lines and no selection.
 */
#include "TestEnv.h"
#include "rules/LinesOf.h"
#include "forms/RecordList.h"

#include <QColor>
#include <QFont>
#include <QListView>

namespace {

class RecordListTest : public AppTest {
protected:
    QListView view;
    forms::RecordList list{&view};
};

} // namespace

TEST_F(RecordListTest, FillAppliesTheListSettings)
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
