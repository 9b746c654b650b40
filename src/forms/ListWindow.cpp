/*
 * Gives the list windows their shared helpers: find-next over the list box, a message held back
 * until a window is exposed, left-button mouse hooks installed as event filters, and the common
 * window dress.
 */
#include "forms/ListWindow.h"

#include "dialogs/Dialogs.h"
#include "forms/EventHook.h"
#include "runtime/Text.h"

#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QWindow>
#include <memory>

namespace forms {

using namespace dialogs;

void ShowMessageWhenShown(QWidget *window, const QString &text)
{
    QWindow *handle = window->window()->windowHandle();
    // When there is no native window yet, or the window is already on the screen, the message
    // shows at once.
    if (!handle || handle->isExposed()) {
        ShowMessage(text);
        return;
    }
    // Once, on the first exposure, after the window's own painting.
    const auto hook = std::make_shared<QObject *>();
    *hook = OnEvent(handle, QEvent::Expose, [window, handle, text, hook](QEvent *) {
        // Expose also arrives when the window stops being visible, so only a real exposure ends
        // the wait.
        if (handle->isExposed()) {
            handle->removeEventFilter(*hook);
            (*hook)->deleteLater();
            // The call is queued, so the message box opens after this expose has been handled and
            // the window painted.
            QMetaObject::invokeMethod(window, [text] { ShowMessage(text); }, Qt::QueuedConnection);
        }
        return false;
    });
}

QString EmptyListNotice()
{
    return QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce.");
}

void FindNext(RecordList &list, const QLineEdit *txtTrova, QString &lastSearchKey)
{
    if (list.count() == 0) {
        ShowMessage(EmptyListNotice());
        return;
    }
    if (list.itemIndex() < 0)
        list.setItemIndex(0);
    const QString key = rt::LowerAZ(txtTrova->text());
    const int hit = FindNextIndex(list.model()->lines(), list.itemIndex(), key, lastSearchKey);
    if (hit >= 0)
        list.setItemIndex(hit);
    lastSearchKey = key;
}

// --- Keys --------------------------------------------------------------------------------

namespace {

// handler on a press of the left button; whether the event stops here.
EventHandler OnLeftButton(std::function<void()> handler, bool stop)
{
    return [handler = std::move(handler), stop](QEvent *e) {
        // Events that are not mouse events, and left-button presses, reach handler; other buttons
        // pass on untouched.
        if (auto *m = dynamic_cast<QMouseEvent *>(e); m && m->button() != Qt::LeftButton)
            return false;
        handler();
        return stop;
    };
}

} // namespace

void OnDoubleClick(QListView *list, std::function<void()> handler)
{
    // A double click is the list window's own.
    OnEvent(list->viewport(), QEvent::MouseButtonDblClick, OnLeftButton(std::move(handler), true));
}

void OnMouseDown(QWidget *w, std::function<void()> handler)
{
    // The press goes on to the button.
    OnEvent(w, QEvent::MouseButtonPress, OnLeftButton(std::move(handler), false));
}

void DressListWindow(QWidget *window, const QList<QWidget *> &panels)
{
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window->setFixedSize(862, 560);
    SetVerticalGradient(window, QColor(0, 0, 0), QColor(255, 255, 255));
    for (QWidget *p : panels) {
        // The ID selector styles only the panel itself, so its child widgets keep their own look.
        p->setStyleSheet(QStringLiteral("#%1 { background-color: #F3F5F9; border: 1px solid #6F7F99;"
                                        " border-radius: 6px; }").arg(p->objectName()));
    }
}

} // namespace forms
