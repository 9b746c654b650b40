/*
 * Gives help-style dialogs a link label and a picture that both open one target, and a close
 * button. A subclass calls setUpLinkWindow in its constructor; each showing then runs its
 * FormShow. Pressing the label or the picture recolours the link, and a release or click restores
 * it.
 */
#include "shared/LinkWindow.h"

#include "forms/FieldRules.h"
#include "runtime/Misc.h"
#include "shared/Picture.h"

#include <QPushButton>

namespace shared {
namespace {
const QColor kLinkColour = QColor::fromRgba(0xFF00008B);
const QColor kPressedLinkColour = QColor::fromRgba(0xFFFFA500);
} // namespace

LinkWindow::LinkWindow(QWidget *parent) : forms::WithShowHandler<QDialog>(parent)
{
    // The handler calls the virtual FormShow, so a subclass's override runs at every showing.
    onShow([this] { FormShow(); });
}

void LinkWindow::setUpLinkWindow(LinkWindowDef def)
{
    // The slots below use lnkWeb, so def.link must not be null.
    lnkWeb = def.link;
    m_target = std::move(def.target);
    UseDesignFontSizes(this);
    MakeFixedWindow(this, def.clientSize.width(), def.clientSize.height());
    forms::SetVerticalGradient(this, def.gradientTop, def.gradientBottom);
    lnkWeb->setColor(kLinkColour);

    connect(def.link, &TLinkLabel::mouseDown, this, &LinkWindow::lnkWebMouseDown);
    connect(def.link, &TLinkLabel::mouseUp, this, &LinkWindow::lnkWebMouseUp);
    connect(def.link, &TLinkLabel::clicked, this, &LinkWindow::lnkWebClick);
    connect(def.picture, &TImage::mouseDown, this, &LinkWindow::lnkWebMouseDown);
    connect(def.picture, &TImage::mouseUp, this, &LinkWindow::lnkWebMouseUp);
    connect(def.picture, &TImage::clicked, this, &LinkWindow::lnkWebClick);
    connect(def.btnChiudi, &QPushButton::clicked, this, &LinkWindow::btnChiudiClick);
    // It closes through "Chiudi" only.
    forms::SetupButtons(this);
    forms::IgnoreEscape(this);
}

void LinkWindow::lnkWebMouseDown()
{
    lnkWeb->setColor(kPressedLinkColour);
}

void LinkWindow::lnkWebMouseUp()
{
    lnkWeb->setColor(kLinkColour);
}

void LinkWindow::lnkWebClick()
{
    lnkWeb->setColor(kLinkColour);
    // The target is computed at each click, not once at setup.
    TMisc::Open(m_target());
}

void LinkWindow::btnChiudiClick()
{
    close();
}

} // namespace shared
