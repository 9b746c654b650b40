#include "shared/Guida.h"
#include "ui_Guida.h"

#include "shared/Picture.h"
#include "dialogs/Dialogs.h"
#include "forms/FieldRules.h"
#include "runtime/Misc.h"
#include "runtime/ProgramDir.h"

#include <QShowEvent>
#include <memory>

namespace {
const QString kParagraphBreak = QStringLiteral("\r\n\r\n");
}

TfrmGuida::TfrmGuida(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::TfrmGuida)
{
    ui->setupUi(this);
    lblTitolo = ui->lblTitolo;
    txtGuida = ui->txtGuida;
    lnkWeb = ui->lnkWeb;
    shared::UseDesignFontSizes(this);
    shared::MakeFixedWindow(this, 670, 572);
    forms::SetVerticalGradient(this, Qt::white, QColor(0xAD, 0xD8, 0xE6));
    ui->lnkWeb->setColor(QColor::fromRgba(0xFF00008B));

    for (QObject *link : {static_cast<QObject *>(ui->lnkWeb), static_cast<QObject *>(ui->imgPDF)}) {
        connect(link, SIGNAL(mouseDown()), this, SLOT(lnkWebMouseDown()));
        connect(link, SIGNAL(mouseUp()), this, SLOT(lnkWebMouseUp()));
        connect(link, SIGNAL(clicked()), this, SLOT(lnkWebClick()));
    }
    connect(ui->btnChiudi, &QPushButton::clicked, this, &TfrmGuida::btnChiudiClick);
    // It closes through "Chiudi" only.
    forms::SetupButtons(this);
    forms::IgnoreEscape(this);
}

TfrmGuida::~TfrmGuida()
{
    delete ui;
}

void TfrmGuida::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    if (!e->spontaneous())
        FormShow();
}

void TfrmGuida::FormShow()
{
    // Every showing has the designed client area of 670 by 572 (fixed at creation); the frame
    // around it is the window manager's, so no frame-inclusive size is set here: its thickness
    // differs between desktops and is known only after the window has been framed.
    shared::CentreOnScreen(this);
    ui->btnChiudi->setFocus();
}

void TfrmGuida::lnkWebMouseDown()
{
    ui->lnkWeb->setColor(QColor::fromRgba(0xFFFFA500));
}

void TfrmGuida::lnkWebMouseUp()
{
    ui->lnkWeb->setColor(QColor::fromRgba(0xFF00008B));
}

void TfrmGuida::lnkWebClick()
{
    ui->lnkWeb->setColor(QColor::fromRgba(0xFF00008B));
    TMisc::Open(u'"' + rt::ProgramDir() + QStringLiteral("Guida.pdf") + u'"');
}

void TfrmGuida::btnChiudiClick()
{
    close();
}

QString JoinHelpParagraphs(const QStringList &paragraphs)
{
    return paragraphs.join(kParagraphBreak);
}

QStringList SplitHelpText(const QString &text)
{
    return text.split(kParagraphBreak);
}

void ShowGuida(QWidget *owner, const QString &title, const QString &text)
{
    std::unique_ptr<TfrmGuida> guida(new TfrmGuida(owner));
    guida->lblTitolo->setText(title);
    guida->txtGuida->setPlainText(text);
    dialogs::ShowModal(guida.get());
}
