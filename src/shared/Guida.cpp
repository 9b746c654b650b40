#include "shared/Guida.h"
#include "ui_Guida.h"

#include "shared/Picture.h"
#include "dialogs/Dialogs.h"
#include "runtime/ProgramDir.h"

#include <memory>

namespace {
const QString kParagraphBreak = QStringLiteral("\r\n\r\n");
}

TfrmGuida::TfrmGuida(QWidget *parent) : shared::LinkWindow(parent), ui(std::make_unique<Ui::TfrmGuida>())
{
    ui->setupUi(this);
    lblTitolo = ui->lblTitolo;
    txtGuida = ui->txtGuida;
    setUpLinkWindow({ui->lnkWeb, ui->imgPDF, ui->btnChiudi, {670, 572}, Qt::white, QColor(0xAD, 0xD8, 0xE6),
                     [] { return u'"' + rt::ProgramDir() + QStringLiteral("Guida.pdf") + u'"'; }});
}

TfrmGuida::~TfrmGuida() = default;

void TfrmGuida::FormShow()
{
    // Every showing has the designed client area of 670 by 572 (fixed at creation); the frame
    // around it is the window manager's, so no frame-inclusive size is set here: its thickness
    // differs between desktops and is known only after the window has been framed.
    shared::CentreOnScreen(this);
    ui->btnChiudi->setFocus();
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
