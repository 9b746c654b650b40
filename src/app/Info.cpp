#include "app/Info.h"
#include "ui_Info.h"

#include "shared/Maker.h"
#include "shared/Picture.h"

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

TfrmInfo::TfrmInfo(QWidget *parent) : shared::LinkWindow(parent), ui(std::make_unique<Ui::TfrmInfo>())
{
    ui->setupUi(this);
    setUpLinkWindow({ui->lnkWeb, ui->imgEmail, ui->btnChiudi, {473, 579}, Qt::black, Qt::white, InfoMailTarget});
    ui->lnkWeb->setText(maker::EMail());
}

TfrmInfo::~TfrmInfo() = default;

void TfrmInfo::FormShow()
{
    shared::CentreOnScreen(this);
}
