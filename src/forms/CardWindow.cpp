#include "forms/CardWindow.h"

#include "forms/EventHook.h"
#include "forms/Placement.h"
#include "runtime/Text.h"

#include <QCloseEvent>
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace forms {

void KeepUpperTrimmed(QLineEdit *edit)
{
    const auto apply = [edit] {
        const QString t = rt::UpperAZ(rt::Trim(edit->text()));
        if (t == edit->text())
            return;
        const int caret = t.size() < edit->text().size() ? int(t.size()) : edit->cursorPosition();
        edit->setText(t);
        edit->setCursorPosition(caret);
    };
    OnKeyUp(edit, apply);
    // A paste with the mouse or a drop brings no key release: a card saved at once would
    // store the text as it came.
    QObject::connect(edit, &QLineEdit::textEdited, edit, apply);
}

void SetupPictureCommand(QToolButton *b, const QString &iconDir)
{
    b->setFocusPolicy(Qt::NoFocus);
    b->setCursor(Qt::PointingHandCursor);
    b->setIcon(QIcon(QStringLiteral("%1/%2.svg").arg(iconDir, b->objectName())));
    b->setIconSize(b->size());
    b->setAutoRaise(true);
    b->setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 0; background: transparent; }"
                                    "QToolButton:pressed { padding-left: 1px; padding-top: 1px; }"));
}

CardWindow::CardWindow(QWidget *parent) : WithShowHandler<QWidget>(parent)
{
    onShow([this] {
        FormShow();
        // A window that is shown comes to the front and takes the keyboard.
        activateWindow();
    });
}

void CardWindow::setUpCard(QLabel *number, QLabel *status, CardDef def, const Attachments &attachments)
{
    m_def = std::move(def);
    m_number = number;
    m_status = status;
    m_attachments = attachments;
    m_archive = std::make_unique<CardArchive>(number, m_def.archivePath, m_def.layout->recordSize());
    KeepInMiddle(this, centredPanel());

    QFont pos(QStringLiteral("Verdana"));
    pos.setPointSize(12);
    pos.setBold(true);
    number->setFont(pos);
    number->setAlignment(Qt::AlignCenter);
    QFont info(QStringLiteral("Tahoma"));
    info.setPointSize(12);
    status->setFont(info);
    status->setWordWrap(false);

    for (QLabel *l : attachments.all())
        l->hide();
}

void CardWindow::setUpCommand(QToolButton *button, const char *hint)
{
    SetupPictureCommand(button, m_def.pictures);
    SetHint(button, m_status, QString::fromUtf8(hint));
}

void CardWindow::clearAttachments()
{
    for (QLabel *l : m_attachments.all())
        l->clear();
}

bool CardWindow::duplicate(const std::function<bool()> &prepare)
{
    return m_archive->duplicate(m_attachments.all(), prepare);
}

void CardWindow::cmdPrimoClick()
{
    move(CardMove::First);
}

void CardWindow::cmdIndietroClick()
{
    move(CardMove::Previous);
}

void CardWindow::cmdAvantiClick()
{
    move(CardMove::Next);
}

void CardWindow::cmdUltimoClick()
{
    move(CardMove::Last);
}

void CardWindow::move(CardMove move)
{
    rt::Record rec(*m_def.layout);
    m_archive->move(move, rec, [&] { recordToCard(rec); });
}

void CardWindow::cmdEsciClick()
{
    close();
}

void CardWindow::FormClose()
{
    emit closed();
}

void CardWindow::recordToCard(const rt::Record &rec)
{
    RecordToControls(rec, m_def.flagField, m_def.flag, [this](int f, const QString &text) { setFieldText(f, text); });
}

void CardWindow::loadRecord(const rt::Record &rec, qint64 number)
{
    recordToCard(rec);
    m_number->setText(QString::number(number));
}

void CardWindow::cardToRecord(rt::Record &rec) const
{
    ControlsToRecord(rec, m_def.flagField, m_def.flag, [this](int f) { return fieldText(f); });
}

CardWindow::~CardWindow()
{
    // The focus events of the widgets' own destruction must not reach a card that is gone.
    for (const QPointer<QObject> &hook : m_focusHooks)
        delete hook;
}

void CardWindow::watchFocus(QWidget *w)
{
    m_focusHooks.append(OnEvents(w, {QEvent::FocusIn, QEvent::FocusOut, QEvent::WindowActivate}, [this](QEvent *) {
        focusMoved();
        return false;
    }));
}

void CardWindow::focusField(QWidget *field)
{
    field->setFocus(Qt::OtherFocusReason);
    focusMoved();
}

// Qt sends no focus events while the window is not active (a message box has just closed, or
// the window is being shown), and the events of its activation say nothing of a move. So the
// card follows the window's own focus field, checked on every focus event and activation and
// after each move made by code: a box or a popup over the card changes nothing.
void CardWindow::focusMoved()
{
    QWidget *focus = focusWidget();
    QWidget *now = nullptr;
    for (QWidget *field : std::as_const(m_def.inputs))
        if (focus && (field == focus || field->isAncestorOf(focus)))
            now = field;
    if (now == m_current)
        return;
    QWidget *left = m_current;
    m_current = now;
    if (left)
        fieldLeft(left);
    if (now)
        fieldEntered(now);
}

void CardWindow::closeEvent(QCloseEvent *e)
{
    FormClose();
    e->accept();
}

} // namespace forms
