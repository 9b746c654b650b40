#include "forms/FieldRules.h"

#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

// The key-up handlers (the password windows, the summary query, the plates) read the field as
// the key left it: each runs once per key, after the field took it, and the field takes every key.
TEST(KeyUp, RunsOncePerKeyAfterTheFieldTookIt)
{
    QLineEdit edit;
    QStringList seen;
    forms::OnKeyUp(&edit, [&] { seen << edit.text(); });
    edit.show();
    QTest::keyClicks(&edit, QStringLiteral("ab"));
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QTest::keyClick(&edit, Qt::Key_Left);
    EXPECT_EQ(edit.text(), QStringLiteral("a"));
    EXPECT_EQ(seen, (QStringList{"a", "ab", "a", "a"}));
    EXPECT_EQ(edit.cursorPosition(), 0);
}
