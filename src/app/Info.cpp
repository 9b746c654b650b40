#include "app/Info.h"
#include "ui_Info.h"

#include "shared/Maker.h"
#include "shared/Picture.h"
#include "forms/FieldRules.h"
#include "runtime/Misc.h"

#include <QShowEvent>
#include <QUrl>

QString InfoMailTarget()
{
    // Percent-encoded, so that the mail program gets the same subject and body whatever the
    // desktop's open command does with blanks and punctuation.
    const auto enc = [](const QString &s) { return QString::fromLatin1(QUrl::toPercentEncoding(s)); };
    return u'"' + QStringLiteral("mailto:") + maker::EMail() + QStringLiteral("?subject=")
        + enc(QStringLiteral("Software Tragora")) + QStringLiteral("&body=")
        + enc(QStringLiteral("Salve, desidererei avere le seguenti informazioni sul software in oggetto:")) + u'"';
}

TfrmInfo::TfrmInfo(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::TfrmInfo)
{
    ui->setupUi(this);
    lnkWeb = ui->lnkWeb;
    shared::UseDesignFontSizes(this);
    shared::MakeFixedWindow(this, 473, 579);
    forms::SetVerticalGradient(this, Qt::black, Qt::white);
    ui->lnkWeb->setText(maker::EMail());
    ui->lnkWeb->setColor(QColor::fromRgba(0xFF00008B));

    for (QObject *link : {static_cast<QObject *>(ui->lnkWeb), static_cast<QObject *>(ui->imgEmail)}) {
        connect(link, SIGNAL(mouseDown()), this, SLOT(lnkWebMouseDown()));
        connect(link, SIGNAL(mouseUp()), this, SLOT(lnkWebMouseUp()));
        connect(link, SIGNAL(clicked()), this, SLOT(lnkWebClick()));
    }
    connect(ui->btnChiudi, &QPushButton::clicked, this, &TfrmInfo::btnChiudiClick);
    // It closes through "Chiudi" only.
    forms::SetupButtons(this);
    forms::IgnoreEscape(this);
}

TfrmInfo::~TfrmInfo()
{
    delete ui;
}

void TfrmInfo::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    if (!e->spontaneous())
        FormShow();
}

void TfrmInfo::FormShow()
{
    shared::CentreOnScreen(this);
}

void TfrmInfo::lnkWebMouseDown()
{
    ui->lnkWeb->setColor(QColor::fromRgba(0xFFFFA500));
}

void TfrmInfo::lnkWebMouseUp()
{
    ui->lnkWeb->setColor(QColor::fromRgba(0xFF00008B));
}

void TfrmInfo::lnkWebClick()
{
    ui->lnkWeb->setColor(QColor::fromRgba(0xFF00008B));
    TMisc::Open(InfoMailTarget());
}

void TfrmInfo::btnChiudiClick()
{
    close();
}
