#include "forms/FieldRules.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

// The maximum length limits typing only; text set by the program stays whole.
TEST(TypingLimit, StopsTypingButNotTheProgram)
{
    QLineEdit ed;
    forms::SetTypingMaxLength(&ed, 4);
    QTest::keyClicks(&ed, QStringLiteral("abcdef"));
    EXPECT_EQ(ed.text(), "abcd");

    ed.setText(QStringLiteral("123456"));
    EXPECT_EQ(ed.text(), "123456");
    ed.end(false);
    QTest::keyClick(&ed, Qt::Key_7);
    EXPECT_EQ(ed.text(), "123456");
    QTest::keyClick(&ed, Qt::Key_Backspace);
    EXPECT_EQ(ed.text(), "12345"); // shortening is allowed
    ed.setText(QStringLiteral("ab"));
    QTest::keyClicks(&ed, QStringLiteral("xyz"));
    EXPECT_EQ(ed.text(), "abxy");
}
