#include "FieldRules.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace forms {
namespace {

class EnterExitFilter : public QObject {
public:
    EnterExitFilter(QWidget *w, std::function<void()> enter, std::function<void()> exit)
        : QObject(w), m_enter(std::move(enter)), m_exit(std::move(exit))
    {
        w->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::FocusIn) {
            const auto reason = static_cast<QFocusEvent *>(e)->reason();
            // Coming back from a message box or a popup is not a new entry.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && m_enter)
                m_enter();
        } else if (e->type() == QEvent::FocusOut) {
            const auto reason = static_cast<QFocusEvent *>(e)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && m_exit)
                m_exit();
        }
        return false;
    }

private:
    std::function<void()> m_enter, m_exit;
};

constexpr const char *kEffProperty = "tragoraHighlight";

// Shows the highlight of field and hides every other highlight of its window.
void ShowOnlyHighlightOf(QWidget *field)
{
    for (QWidget *w : field->window()->findChildren<QWidget *>())
        if (auto *eff = qobject_cast<QWidget *>(w->property(kEffProperty).value<QObject *>()))
            eff->setVisible(w == field);
}

// The highlight follows the window's focus field. Unlike an entry rule it also shows when the
// focus comes back with the window's activation: a focus moved by code while a message box held
// the activation arrives only then. Showing one hides the window's other highlights, which saw
// no focus-out while the window was inactive.
class HighlightFilter : public QObject {
public:
    HighlightFilter(QWidget *field, QWidget *eff) : QObject(field), m_field(field), m_eff(eff)
    {
        field->setProperty(kEffProperty, QVariant::fromValue(static_cast<QObject *>(eff)));
        field->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::FocusIn) {
            ShowOnlyHighlightOf(m_field);
        } else if (e->type() == QEvent::FocusOut) {
            const auto reason = static_cast<QFocusEvent *>(e)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                m_eff->setVisible(false);
        }
        return false;
    }
private:
    QWidget *m_field;
    QWidget *m_eff;
};

class KeyDownFilter : public QObject {
public:
    KeyDownFilter(QWidget *w, std::function<bool(QKeyEvent *)> handler)
        : QObject(w), m_handler(std::move(handler))
    {
        w->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress)
            return m_handler(static_cast<QKeyEvent *>(e));
        if (e->type() == QEvent::ShortcutOverride) {
            // Let the filter see keys that would otherwise be taken as shortcuts (paste).
            auto *k = static_cast<QKeyEvent *>(e);
            if (k->matches(QKeySequence::Paste))
                e->accept();
        }
        return false;
    }

private:
    std::function<bool(QKeyEvent *)> m_handler;
};

// Works on the keys, since a validator cannot tell typing from text set by code. The filter sits
// on the focus widget (the combo itself for a pick-list field) and measures its edit; a paste
// that would pass the limit keeps what fits.
class TypingLimit : public QObject {
public:
    TypingLimit(QWidget *w, QLineEdit *edit, int max) : QObject(w), m_edit(edit), m_max(max)
    {
        w->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::ShortcutOverride) {
            if (static_cast<QKeyEvent *>(e)->matches(QKeySequence::Paste))
                e->accept(); // comes back as a key press
            return false;
        }
        if (e->type() != QEvent::KeyPress)
            return false;
        auto *k = static_cast<QKeyEvent *>(e);
        const int kept = int(m_edit->text().size() - m_edit->selectedText().size());
        if (k->matches(QKeySequence::Paste)) {
            const QString clip = QGuiApplication::clipboard()->text().section(QLatin1Char('\n'), 0, 0);
            if (kept + clip.size() <= m_max)
                return false;
            m_edit->insert(clip.left(qMax(0, m_max - kept)));
            return true;
        }
        const QString t = k->text();
        if (t.isEmpty() || t.at(0).unicode() < 32 || t.at(0).unicode() == 127
            || (k->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
            return false;
        // An over-long text set by code may still be shortened, never lengthened.
        return kept + t.size() > m_max && kept + t.size() > m_edit->text().size();
    }

private:
    QLineEdit *m_edit;
    int m_max;
};

class HintFilter : public QObject {
public:
    HintFilter(QWidget *w, QLabel *status, QString hint)
        : QObject(w), m_widget(w), m_status(status), m_hint(std::move(hint))
    {
        w->setMouseTracking(true);
        w->setAttribute(Qt::WA_Hover, true);
        w->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *e) override
    {
        QPointF pos;
        switch (e->type()) {
        case QEvent::Enter: pos = static_cast<QEnterEvent *>(e)->position(); break;
        case QEvent::HoverEnter: pos = static_cast<QHoverEvent *>(e)->position(); break;
        case QEvent::MouseMove: pos = static_cast<QMouseEvent *>(e)->position(); break;
        default: return false;
        }
        // A background clears the line on a move only, so the window's first text stays while
        // the window merely appears under the pointer.
        if (m_hint.isEmpty() && e->type() != QEvent::MouseMove)
            return false;
        // A background also sees the moves that its children ignore and the entering of a child:
        // only the pointer on the widget itself counts, not on a child lying over it.
        if (m_widget->childAt(pos.toPoint()))
            return false;
        if (m_status->text() != m_hint)
            m_status->setText(m_hint);
        return false;
    }

private:
    QWidget *m_widget;
    QLabel *m_status;
    QString m_hint;
};

bool isReturn(const QKeyEvent *k) { return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter; }

} // namespace

void OnEnterExit(QWidget *w, std::function<void()> enter, std::function<void()> exit)
{
    new EnterExitFilter(w, std::move(enter), std::move(exit));
}

void AttachHighlight(QWidget *field, QWidget *eff)
{
    eff->setVisible(field->hasFocus());
    new HighlightFilter(field, eff);
}

void FocusField(QWidget *field)
{
    field->setFocus(Qt::OtherFocusReason);
    ShowOnlyHighlightOf(field);
}

void OnKeyDown(QWidget *w, std::function<bool(QKeyEvent *)> handler)
{
    new KeyDownFilter(w, std::move(handler));
}

void SetReturnChain(const QList<QWidget *> &fields, bool wrap)
{
    for (qsizetype i = 0; i < fields.size(); ++i) {
        QWidget *next = (i + 1 < fields.size()) ? fields[i + 1] : (wrap ? fields.first() : nullptr);
        if (!next)
            continue;
        OnKeyDown(fields[i], [next](QKeyEvent *k) {
            if (!isReturn(k))
                return false;
            next->setFocus(Qt::TabFocusReason);
            return true;
        });
    }
}

void InstallDigitFilter(QLineEdit *edit, bool allowComma)
{
    OnKeyDown(edit, [allowComma](QKeyEvent *k) {
        switch (k->key()) {
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return false;
        default:
            break;
        }
        const QString t = k->text();
        if (t.size() == 1 && ((t[0] >= u'0' && t[0] <= u'9') || (allowComma && t[0] == u',')))
            return false;
        return true; // discarded
    });
}

void SetTypingMaxLength(QLineEdit *edit, int maxLength)
{
    SetTypingMaxLength(edit, edit, maxLength);
}

void SetTypingMaxLength(QWidget *focusWidget, QLineEdit *edit, int maxLength)
{
    new TypingLimit(focusWidget, edit, maxLength);
}

void SetHint(QWidget *ctl, QLabel *status, const QString &hint)
{
    new HintFilter(ctl, status, hint);
}

void ClearHintOn(QWidget *background, QLabel *status)
{
    new HintFilter(background, status, QString());
}

void SetVerticalGradient(QWidget *w, const QColor &top, const QColor &bottom)
{
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    QLinearGradient g(0, 0, 0, 1);
    g.setCoordinateMode(QGradient::ObjectMode);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    pal.setBrush(QPalette::Window, QBrush(g));
    w->setPalette(pal);
}

} // namespace forms
