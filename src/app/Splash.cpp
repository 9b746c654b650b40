#include "app/Splash.h"
#include "ui_Splash.h"

#include "shared/Maker.h"
#include "shared/Picture.h"
#include "forms/FieldRules.h"
#include "runtime/Misc.h"

#include <QShowEvent>

TfrmSplash::TfrmSplash(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::TfrmSplash)
{
    ui->setupUi(this);
    lnkWeb = ui->lnkWeb;
    shared::UseDesignFontSizes(this);
    shared::MakeFixedWindow(this, 661, 467);
    setWindowTitle(QStringLiteral(" Tragora - Realizzato da ") + maker::Name());
    forms::SetVerticalGradient(this, Qt::white, QColor(0x2B, 0x1B, 0x10));
    QString web = maker::WebSite();
    web.remove(QStringLiteral("https://")).remove(QStringLiteral("http://"));
    ui->lnkWeb->setText(web);
    ui->lnkWeb->setColor(QColor::fromRgba(0xFF00008B));

    for (QObject *link : {static_cast<QObject *>(ui->lnkWeb), static_cast<QObject *>(ui->imgWeb)}) {
        connect(link, SIGNAL(mouseDown()), this, SLOT(lnkWebMouseDown()));
        connect(link, SIGNAL(mouseUp()), this, SLOT(lnkWebMouseUp()));
        connect(link, SIGNAL(clicked()), this, SLOT(lnkWebClick()));
    }
    connect(ui->btnChiudi, &QPushButton::clicked, this, &TfrmSplash::btnChiudiClick);
    // It closes through "Chiudi" only.
    forms::SetupButtons(this);
    forms::IgnoreEscape(this);
}

TfrmSplash::~TfrmSplash()
{
    delete ui;
}

void TfrmSplash::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    if (!e->spontaneous())
        FormShow();
}

void TfrmSplash::FormShow()
{
    // Centred on its owner, the start menu.
    if (QWidget *owner = parentWidget()) {
        QRect r = frameGeometry();
        r.moveCenter(owner->frameGeometry().center());
        move(r.topLeft());
    }
}

void TfrmSplash::lnkWebMouseDown()
{
    ui->lnkWeb->setColor(QColor::fromRgba(0xFFFFA500));
}

void TfrmSplash::lnkWebMouseUp()
{
    ui->lnkWeb->setColor(QColor::fromRgba(0xFF00008B));
}

void TfrmSplash::lnkWebClick()
{
    ui->lnkWeb->setColor(QColor::fromRgba(0xFF00008B));
    TMisc::Open(maker::WebSite());
}

void TfrmSplash::btnChiudiClick()
{
    close();
}
