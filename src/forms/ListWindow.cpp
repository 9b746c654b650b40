#include "forms/ListWindow.h"

#include "dialogs/Dialogs.h"
#include "runtime/Text.h"

#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QWindow>

namespace forms {

using namespace dialogs;

namespace {

// Runs a message once the window it belongs to is exposed, after the window's own painting.
class ExposeWatcher : public QObject {
public:
    ExposeWatcher(QWidget *widget, QWindow *window, QString text)
        : QObject(window), m_widget(widget), m_text(std::move(text))
    {
        window->installEventFilter(this);
    }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Expose && static_cast<QWindow *>(o)->isExposed()) {
            o->removeEventFilter(this);
            QMetaObject::invokeMethod(m_widget, [text = m_text] { ShowMessage(text); }, Qt::QueuedConnection);
            deleteLater();
        }
        return false;
    }

private:
    QWidget *m_widget;
    QString m_text;
};

} // namespace

void ShowMessageWhenShown(QWidget *window, const QString &text)
{
    QWindow *handle = window->window()->windowHandle();
    if (!handle || handle->isExposed()) {
        ShowMessage(text);
        return;
    }
    new ExposeWatcher(window, handle, text);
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

class EventHook : public QObject {
public:
    EventHook(QObject *target, QEvent::Type type, std::function<void()> handler)
        : QObject(target), m_type(type), m_handler(std::move(handler))
    {
        target->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() != m_type)
            return false;
        if (auto *m = dynamic_cast<QMouseEvent *>(e); m && m->button() != Qt::LeftButton)
            return false;
        m_handler();
        // A double click is the list window's own; a press goes on to the button.
        return m_type == QEvent::MouseButtonDblClick;
    }

private:
    QEvent::Type m_type;
    std::function<void()> m_handler;
};

} // namespace

void OnDoubleClick(QListView *list, std::function<void()> handler)
{
    new EventHook(list->viewport(), QEvent::MouseButtonDblClick, std::move(handler));
}

void OnMouseDown(QWidget *w, std::function<void()> handler)
{
    new EventHook(w, QEvent::MouseButtonPress, std::move(handler));
}

void DressListWindow(QWidget *window, const QList<QWidget *> &panels)
{
    window->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window->setFixedSize(862, 560);
    SetVerticalGradient(window, QColor(0, 0, 0), QColor(255, 255, 255));
    for (QWidget *p : panels) {
        p->setStyleSheet(QStringLiteral("#%1 { background-color: #F3F5F9; border: 1px solid #6F7F99;"
                                        " border-radius: 6px; }").arg(p->objectName()));
    }
}

} // namespace forms
