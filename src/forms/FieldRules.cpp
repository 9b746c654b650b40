#include "FieldRules.h"

#include "forms/EventHook.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QWidget>

#include "runtime/Text.h"

namespace forms {
namespace {

constexpr const char *kEffProperty = "tragoraHighlight";

// Shows the highlight of field and hides every other highlight of its window.
void ShowOnlyHighlightOf(QWidget *field)
{
    for (QWidget *w : field->window()->findChildren<QWidget *>())
        if (auto *eff = qobject_cast<QWidget *>(w->property(kEffProperty).value<QObject *>()))
            eff->setVisible(w == field);
}

bool IsReturn(const QKeyEvent *k) { return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter; }

constexpr const char *kRuleProperty = "tragoraInputRule";

// What a field takes from the user. Typed keys are refused before they reach the edit; every
// other way in (paste, middle click, drop, input method, undo) is put right just after the edit
// has taken it, from the difference with the text before: a validator would cut text set by
// the program as well, and the edit offers no hook before those paths insert.
class InputRule : public QObject {
public:
    explicit InputRule(QLineEdit *edit) : QObject(edit), m_edit(edit), m_last(edit->text())
    {
        edit->setProperty(kRuleProperty, QVariant::fromValue(static_cast<QObject *>(this)));
        OnEvent(edit, QEvent::KeyPress, [this](QEvent *e) { return typed(static_cast<QKeyEvent *>(e)); });
        connect(edit, &QLineEdit::textEdited, this, &InputRule::edited);
        connect(edit, &QLineEdit::textChanged, this, &InputRule::changed);
    }

    static InputRule *of(QLineEdit *edit)
    {
        if (QObject *rule = edit->property(kRuleProperty).value<QObject *>())
            return static_cast<InputRule *>(rule);
        return new InputRule(edit);
    }

    int maxLength = -1;
    Accepted chars = Accepted::Any;

private:
    // A typed key: true when it is refused (or only part of its text goes in, inserted here).
    bool typed(QKeyEvent *k)
    {
        const QString t = k->text();
        if (t.isEmpty() || isControl(t.at(0)) || (k->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)))
            return false;
        const int removed = int(m_edit->selectedText().size());
        const QString admitted = admit(t, int(m_edit->text().size()) - removed, removed);
        if (admitted == t)
            return false;
        if (!admitted.isEmpty())
            m_edit->insert(admitted);
        return true;
    }

    // The C0 and C1 controls and DEL.
    static bool isControl(QChar c)
    {
        return c.unicode() < 32 || (c.unicode() >= 127 && c.unicode() < 160);
    }

    // What cannot be seen in a field yet would be stored and break a search or a cell: the
    // controls, the formatting marks (the soft hyphen, which the code page holds, zero-width
    // spaces, direction marks) and the line and paragraph separators.
    static bool isInvisible(QChar c)
    {
        switch (c.category()) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return true;
        default:
            return false;
        }
    }

    // A no-break space looks like a blank and is searched for as one: it goes in as a blank.
    static QChar asEntered(QChar c)
    {
        switch (c.unicode()) {
        case 0x00A0: // no-break space
        case 0x2007: // figure space
        case 0x202F: // narrow no-break space
            return u' ';
        default:
            return c;
        }
    }

    bool accepts(QChar c) const
    {
        if (isInvisible(c))
            return false;
        switch (chars) {
        case Accepted::Any: return true;
        case Accepted::Archived: return rt::IsCp1252(c);
        case Accepted::Digits: return c >= u'0' && c <= u'9';
        case Accepted::Amount: return (c >= u'0' && c <= u'9') || c == u',';
        case Accepted::None: return false;
        }
        return false;
    }

    bool takesWholeOnly() const { return chars == Accepted::Digits || chars == Accepted::Amount; }

    // What of inserted goes in where removed characters of the text are replaced and kept stay.
    // An over-long text set by the program may be shortened, never lengthened.
    QString admit(const QString &inserted, int kept, int removed) const
    {
        QString out;
        for (QChar c : inserted) {
            const QChar entered = asEntered(c);
            if (accepts(entered))
                out += entered;
        }
        const qsizetype room = maxLength < 0 ? out.size() : qMax(0, qMax(maxLength - kept, removed));
        if (takesWholeOnly())
            return out.size() == inserted.size() && out.size() <= room ? out : QString();
        out.truncate(room);
        return out;
    }

    void edited()
    {
        m_edited = true;
        const QString before = m_last;
        const QString now = m_edit->text();
        // An insertion leaves the caret at its end, so what follows the caret is the old tail.
        // Otherwise (an undo) the longest common tail is taken.
        const qsizetype shorter = qMin(before.size(), now.size());
        qsizetype tail = now.size() - m_edit->cursorPosition();
        if (tail < 0 || tail > before.size() || !before.endsWith(QStringView(now).right(tail))) {
            tail = 0;
            while (tail < shorter && before.at(before.size() - 1 - tail) == now.at(now.size() - 1 - tail))
                ++tail;
        }
        qsizetype head = 0;
        while (head < shorter - tail && before.at(head) == now.at(head))
            ++head;
        const QString inserted = now.mid(head, now.size() - tail - head);
        const int removed = int(before.size() - tail - head);
        const QString admitted = admit(inserted, int(before.size()) - removed, removed);
        if (admitted == inserted)
            return;
        m_fixing = true;
        if (admitted.isEmpty()) {
            // Nothing goes in: the field keeps what it had, the selection it replaced included.
            m_edit->setText(before);
            if (removed > 0)
                m_edit->setSelection(int(head), removed);
            else
                m_edit->setCursorPosition(int(head));
        } else {
            m_edit->setText(now.left(head) + admitted + now.right(tail));
            m_edit->setCursorPosition(int(head + admitted.size()));
        }
        m_fixing = false;
    }

    void changed()
    {
        const QString now = m_edit->text();
        if (m_fixing) {
            m_last = now;
            return;
        }
        // The edit still reports the text it took before it was put right: nothing new.
        if (now == m_last) {
            m_edited = false;
            return;
        }
        // Set by the program: shown from its start, as a loaded value should read.
        if (!m_edited)
            m_edit->setCursorPosition(0);
        m_edited = false;
        m_last = now;
    }

    QLineEdit *m_edit;
    QString m_last;
    bool m_edited = false;
    bool m_fixing = false;
};

// Shows the focus frame of the window's focus control: styles draw it only after a keyboard
// focus change, which Qt notes for Tab alone.
void ShowFocusFrame(QWidget *w)
{
    w->window()->setAttribute(Qt::WA_KeyboardFocusChange);
}

// Entering and leaving by a focus move of the user's or the program's: coming back from a message
// box or a popup is neither.
bool IsFieldMove(QEvent *e)
{
    const auto reason = static_cast<QFocusEvent *>(e)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

// The hint of a control on the status line while the pointer is on the control itself; an empty
// hint (a background's) clears the line.
void HookHint(QWidget *w, QLabel *status, const QString &hint)
{
    w->setMouseTracking(true);
    w->setAttribute(Qt::WA_Hover, true);
    OnEvents(w, {QEvent::Enter, QEvent::HoverEnter, QEvent::MouseMove}, [w, status, hint](QEvent *e) {
        QPointF pos;
        switch (e->type()) {
        case QEvent::Enter: pos = static_cast<QEnterEvent *>(e)->position(); break;
        case QEvent::HoverEnter: pos = static_cast<QHoverEvent *>(e)->position(); break;
        default: pos = static_cast<QMouseEvent *>(e)->position(); break;
        }
        // A background clears the line on a move only, so the window's first text stays while
        // the window merely appears under the pointer.
        if (hint.isEmpty() && e->type() != QEvent::MouseMove)
            return false;
        // A background also sees the moves that its children ignore and the entering of a child:
        // only the pointer on the widget itself counts, not on a child lying over it.
        if (w->childAt(pos.toPoint()))
            return false;
        if (status->text() != hint)
            status->setText(hint);
        return false;
    });
}

} // namespace

void OnEnterExit(QWidget *w, std::function<void()> enter, std::function<void()> exit)
{
    OnEvents(w, {QEvent::FocusIn, QEvent::FocusOut}, [enter = std::move(enter), exit = std::move(exit)](QEvent *e) {
        const auto &rule = e->type() == QEvent::FocusIn ? enter : exit;
        if (rule && IsFieldMove(e))
            rule();
        return false;
    });
}

void AttachHighlight(QWidget *field, QWidget *eff)
{
    eff->setVisible(field->hasFocus());
    field->setProperty(kEffProperty, QVariant::fromValue(static_cast<QObject *>(eff)));
    // The highlight follows the window's focus field. Unlike an entry rule it also shows when the
    // focus comes back with the window's activation: a focus moved by code while a message box
    // held the activation arrives only then. Showing one hides the window's other highlights,
    // which saw no focus-out while the window was inactive.
    OnEvents(field, {QEvent::FocusIn, QEvent::FocusOut}, [field, eff](QEvent *e) {
        if (e->type() == QEvent::FocusIn)
            ShowOnlyHighlightOf(field);
        else if (IsFieldMove(e))
            eff->setVisible(false);
        return false;
    });
}

void FocusField(QWidget *field)
{
    field->setFocus(Qt::OtherFocusReason);
    ShowOnlyHighlightOf(field);
}

void OnKeyDown(QWidget *w, std::function<bool(QKeyEvent *)> handler)
{
    OnEvents(w, {QEvent::KeyPress, QEvent::ShortcutOverride}, [handler = std::move(handler)](QEvent *e) {
        auto *k = static_cast<QKeyEvent *>(e);
        if (e->type() == QEvent::KeyPress)
            return handler(k);
        // Let the handler see keys that would otherwise be taken as shortcuts (paste).
        if (k->matches(QKeySequence::Paste))
            e->accept();
        return false;
    });
}

void OnKeyUp(QWidget *w, std::function<void()> handler)
{
    OnEvent(w, QEvent::KeyRelease, [handler = std::move(handler)](QEvent *) {
        handler();
        return false;
    });
}

void FocusOnReturn(QWidget *field, QWidget *target)
{
    OnKeyDown(field, [target](QKeyEvent *k) {
        if (!IsReturn(k))
            return false;
        // A move by the keyboard, as Tab: the target shows the focus and an edit is selected
        // whole, also while the window is not active yet (then no focus event comes now).
        ShowFocusFrame(target);
        target->setFocus(Qt::TabFocusReason);
        QLineEdit *edit = qobject_cast<QLineEdit *>(target);
        if (auto *combo = qobject_cast<QComboBox *>(target))
            edit = combo->lineEdit();
        if (edit)
            edit->selectAll();
        return true;
    });
}

void SetReturnChain(const QList<QWidget *> &fields, bool wrap)
{
    for (qsizetype i = 0; i < fields.size(); ++i) {
        QWidget *next = (i + 1 < fields.size()) ? fields[i + 1] : (wrap ? fields.first() : nullptr);
        if (next)
            FocusOnReturn(fields[i], next);
    }
}

void SetTypingMaxLength(QLineEdit *edit, int maxLength)
{
    InputRule::of(edit)->maxLength = maxLength;
}

void SetAccepted(QLineEdit *edit, Accepted chars)
{
    InputRule::of(edit)->chars = chars;
}

void SetArchivedField(QLineEdit *edit, int width)
{
    SetTypingMaxLength(edit, width);
    SetAccepted(edit, Accepted::Archived);
}

void ShowTextFromStart(QLineEdit *edit)
{
    InputRule::of(edit);
}

void SetProgramText(QLineEdit *edit, const QString &text)
{
    edit->setText(text);
    edit->setCursorPosition(0);
}

void InstallDigitFilter(QLineEdit *edit, bool allowComma)
{
    InstallDigitFilter(edit, edit, allowComma);
}

void InstallDigitFilter(QWidget *keys, QLineEdit *edit, bool allowComma)
{
    SetAccepted(edit, allowComma ? Accepted::Amount : Accepted::Digits);
    OnKeyDown(keys, [allowComma](QKeyEvent *k) {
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

void SetupPickList(QComboBox *combo)
{
    combo->setCompleter(nullptr);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCurrentIndex(-1);
    // A combo takes the focus from a wheel turn over it by default (Qt::WheelFocus), which
    // would move the user's typing into it and run the exit rule of the field left.
    combo->setFocusPolicy(Qt::StrongFocus);
    // No wheel turns and no item-stepping keys while the list is closed; the wheel goes on to
    // the window behind, as over any other field.
    OnEvents(combo, {QEvent::Wheel, QEvent::KeyPress}, [](QEvent *e) {
        if (e->type() == QEvent::Wheel) {
            e->ignore();
            return true;
        }
        auto *k = static_cast<QKeyEvent *>(e);
        if (k->modifiers() & Qt::AltModifier)
            return false;
        switch (k->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            return true;
        default:
            return false;
        }
    });
}

void ClickOnReturn(QAbstractButton *button)
{
    if (auto *push = qobject_cast<QPushButton *>(button)) {
        push->setAutoDefault(false);
        push->setDefault(false);
    }
    OnEvents(button, {QEvent::FocusIn, QEvent::KeyPress}, [button](QEvent *e) {
        if (e->type() == QEvent::FocusIn) {
            ShowFocusFrame(button);
            return false;
        }
        auto *k = static_cast<QKeyEvent *>(e);
        if (!IsReturn(k))
            return false;
        if (!k->isAutoRepeat())
            button->click();
        return true;
    });
}

void SetupButtons(QWidget *window)
{
    for (QPushButton *b : window->findChildren<QPushButton *>())
        ClickOnReturn(b);
}

void IgnoreEscape(QDialog *dialog)
{
    OnEvent(dialog, QEvent::KeyPress, [](QEvent *e) { return static_cast<QKeyEvent *>(e)->key() == Qt::Key_Escape; });
}

void SetHint(QWidget *ctl, QLabel *status, const QString &hint)
{
    HookHint(ctl, status, hint);
}

void ClearHintOn(QWidget *background, QLabel *status)
{
    HookHint(background, status, QString());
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
