#include "forms/CardWindow.h"

#include "forms/EventHook.h"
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

void StyleNumberAndStatus(QLabel *lblPosizione, QLabel *panInfo)
{
    QFont pos(QStringLiteral("Verdana"));
    pos.setPointSize(12);
    pos.setBold(true);
    lblPosizione->setFont(pos);
    lblPosizione->setAlignment(Qt::AlignCenter);
    QFont info(QStringLiteral("Tahoma"));
    info.setPointSize(12);
    panInfo->setFont(info);
    panInfo->setWordWrap(false);
}

CardWindow::CardWindow(QWidget *parent) : WithShowHandler<QWidget>(parent)
{
    onShow([this] {
        FormShow();
        // A window that is shown comes to the front and takes the keyboard.
        activateWindow();
    });
}

void CardWindow::setUpCard(CardDef def)
{
    m_def = std::move(def);
    m_archive = std::make_unique<CardArchive>(m_def.number, m_def.archivePath, m_def.layout->recordSize());
}

void CardWindow::recordToCard(const rt::Record &rec)
{
    RecordToControls(rec, m_def.flagField, m_def.flag, [this](int f, const QString &text) { setFieldText(f, text); });
}

void CardWindow::loadRecord(const rt::Record &rec, qint64 number)
{
    recordToCard(rec);
    m_def.number->setText(QString::number(number));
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

void CardWindow::closeEvent(QCloseEvent *e)
{
    FormClose();
    e->accept();
}

void CardWindow::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    QWidget *panel = centredPanel();
    panel->move(qMax(0, (width() - panel->width()) / 2), qMax(0, (height() - panel->height()) / 2));
}

} // namespace forms
