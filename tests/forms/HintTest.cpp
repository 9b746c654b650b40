#include "forms/FieldRules.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QWidget>
#include <gtest/gtest.h>

// A command on a background: the command's hint survives the moves that the command ignores
// (they reach the background too); the background itself clears; a field leaves the hint alone.
TEST(Hints, CommandOnABackground)
{
    QWidget window;
    window.resize(300, 200);
    auto *status = new QLabel(&window);
    status->setGeometry(0, 170, 300, 30);
    auto *cmd = new QToolButton(&window);
    cmd->setGeometry(10, 10, 40, 40);
    auto *field = new QLineEdit(&window);
    field->setGeometry(100, 10, 100, 30);
    forms::SetHint(cmd, status, QStringLiteral("Comando."));
    forms::ClearHintOn(&window, status);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QTest::mouseMove(&window, QPoint(250, 100));
    QTest::mouseMove(cmd, QPoint(20, 20));
    EXPECT_EQ(status->text(), "Comando.");
    QTest::mouseMove(cmd, QPoint(22, 22));
    EXPECT_EQ(status->text(), "Comando.");
    QTest::mouseMove(field, QPoint(10, 10));
    EXPECT_EQ(status->text(), "Comando.");
    QTest::mouseMove(&window, QPoint(250, 100));
    EXPECT_EQ(status->text(), "");
}
