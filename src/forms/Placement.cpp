/*
 * Places windows, either centring one on its screen or keeping a panel centred on every resize.
 */
#include "forms/Placement.h"

#include "forms/EventHook.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace forms {

void CentreOnScreen(QWidget *window)
{
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

void KeepInMiddle(QWidget *window, QWidget *panel)
{
    OnEvent(window, QEvent::Resize, [window, panel](QEvent *) {
        // Clamped at 0: a 400-pixel window with a 500-pixel panel gives -50, so the panel sits at
        // the edge.
        panel->move(qMax(0, (window->width() - panel->width()) / 2), qMax(0, (window->height() - panel->height()) / 2));
        return false;
    });
}

} // namespace forms
