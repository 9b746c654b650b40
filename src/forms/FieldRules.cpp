#include "FieldRules.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QValidator>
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

class TypingLimit : public QValidator {
public:
    TypingLimit(QLineEdit *edit, int max) : QValidator(edit), m_edit(edit), m_max(max), m_prev(edit->text())
    {
        connect(edit, &QLineEdit::textChanged, this, [this](const QString &t) { m_prev = t; });
    }
    State validate(QString &input, int &) const override
    {
        // The line edit already holds the new text while it validates, so the text before the
        // edit is kept here. setText clears the undo history first: text set by the program is
        // always accepted. An edit is refused only when it makes an over-long text longer.
        if (!m_edit->isUndoAvailable())
            return Acceptable;
        if (input.size() > m_max && input.size() > m_prev.size())
            return Invalid;
        return Acceptable;
    }

private:
    QLineEdit *m_edit;
    int m_max;
    QString m_prev;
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
    OnEnterExit(field, [eff] { eff->setVisible(true); }, [eff] { eff->setVisible(false); });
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
    edit->setValidator(new TypingLimit(edit, maxLength));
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
