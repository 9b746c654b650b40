#include "forms/Placement.h"

#include <QWidget>
#include <gtest/gtest.h>

// The panel stays in the middle at every resize, and never goes past the top left corner when
// the window is smaller than the panel.
TEST(Placement, KeepInMiddleFollowsEveryResize)
{
    QWidget window;
    auto *panel = new QWidget(&window);
    panel->resize(400, 300);
    forms::KeepInMiddle(&window, panel);
    const struct {
        QSize window;
        QPoint panel;
    } cases[] = {
        {{1000, 700}, {300, 200}},
        {{401, 301}, {0, 0}},
        {{403, 500}, {1, 100}},
        {{300, 200}, {0, 0}},
        {{1016, 713}, {308, 206}},
    };
    window.show();
    for (const auto &c : cases) {
        window.resize(c.window);
        EXPECT_EQ(panel->pos(), c.panel) << c.window.width() << "x" << c.window.height();
    }
}
