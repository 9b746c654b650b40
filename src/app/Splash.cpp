/*
 * Sets up the splash window on the shared link-window layout, with the maker's web site as link
 * target and the site without its scheme as the link text, and centres it on its owner whenever it
 * is shown.
 */
#include "app/Splash.h"
#include "ui_Splash.h"

#include "shared/Maker.h"
#include "shared/Picture.h"

TfrmSplash::TfrmSplash(QWidget *parent) : shared::LinkWindow(parent), ui(std::make_unique<Ui::TfrmSplash>())
{
    ui->setupUi(this);
    setUpLinkWindow({ui->lnkWeb, ui->imgWeb, ui->btnChiudi, {661, 467}, Qt::white, QColor(0x2B, 0x1B, 0x10), maker::WebSite});
    setWindowTitle(QStringLiteral(" Tragora - Realizzato da ") + maker::Name());
    QString web = maker::WebSite();
    // Only the displayed text loses the scheme; the link still opens the full address from
    // maker::WebSite.
    web.remove(QStringLiteral("https://")).remove(QStringLiteral("http://"));
    ui->lnkWeb->setText(web);
}

TfrmSplash::~TfrmSplash() = default;

void TfrmSplash::FormShow()
{
    // Centred on its owner, the start menu.
    if (QWidget *owner = parentWidget()) {
        // Without an owner the window stays wherever it was placed.
        QRect r = frameGeometry();
        r.moveCenter(owner->frameGeometry().center());
        move(r.topLeft());
    }
}
