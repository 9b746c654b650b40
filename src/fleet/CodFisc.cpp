#include "fleet/CodFisc.h"
#include "ui_CodFisc.h"

#include "shared/Picture.h"
#include "dialogs/Dialogs.h"
#include "forms/FieldRules.h"
#include "runtime/FormatSettings.h"
#include "runtime/Text.h"

#include <QEvent>
#include <QKeyEvent>
#include <QShowEvent>

namespace fleet {

//                                   0  1  2  3  4  5   6   7   8   9  :  ;  <  =  >  ?  @
const unsigned char kCFDispari[43] = {1, 0, 5, 7, 9, 13, 15, 17, 19, 21, 0, 0, 0, 0, 0, 0, 0,
//                                   A  B  C  D  E  F   G   H   I   J   K  L  M   N   O   P  Q  R  S   T
                                      1, 0, 5, 7, 9, 13, 15, 17, 19, 21, 2, 4, 18, 20, 11, 3, 6, 8, 12, 14,
//                                   U   V   W   X   Y   Z
                                      16, 10, 22, 25, 24, 23};

const unsigned char kCFPari[43] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0, 0, 0, 0, 0,
                                   0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                                   20, 21, 22, 23, 24, 25};

bool CheckCF(const QString &code)
{
    if (code.size() != 16)
        return false;
    int sum = 0;
    for (int i = 0; i < 15; ++i) {
        const char16_t c = code.at(i).unicode();
        if (c < u'0' || c > u'Z')
            return false; // outside the tables: not a code
        const int k = c - u'0';
        sum += (i % 2 == 0) ? kCFDispari[k] : kCFPari[k]; // position i + 1: odd when i is even
    }
    return code.at(15) == QChar(u'A' + sum % 26);
}

} // namespace fleet

TfrmCodFisc::TfrmCodFisc(QWidget *owner) : QDialog(owner), ui(std::make_unique<Ui::TfrmCodFisc>())
{
    rt::SetItalianFormats();
    ui->setupUi(this);
    txtCodFisc = ui->txtCodFisc;
    btnControlla = ui->btnControlla;
    btnChiudi = ui->btnChiudi;
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(size());
    forms::SetTypingMaxLength(ui->txtCodFisc, 16);

    // Return goes to "Controlla" without pressing it; a further Return presses it.
    forms::FocusOnReturn(ui->txtCodFisc, ui->btnControlla);
    forms::SetupButtons(this);
    ui->txtCodFisc->installEventFilter(this);
    connect(ui->btnControlla, &QPushButton::clicked, this, &TfrmCodFisc::btnControllaClick);
    connect(ui->btnChiudi, &QPushButton::clicked, this, &TfrmCodFisc::btnChiudiClick);
}

TfrmCodFisc::~TfrmCodFisc() = default;

bool TfrmCodFisc::eventFilter(QObject *watched, QEvent *e)
{
    if (watched == ui->txtCodFisc && e->type() == QEvent::KeyRelease)
        txtCodFiscKeyUp();
    return QDialog::eventFilter(watched, e);
}

void TfrmCodFisc::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    if (!e->spontaneous())
        FormShow();
}

void TfrmCodFisc::FormShow()
{
    shared::CentreOnScreen(this);
    ui->txtCodFisc->setFocus(Qt::OtherFocusReason);
}

void TfrmCodFisc::txtCodFiscKeyUp()
{
    QLineEdit *ed = ui->txtCodFisc;
    const QString upper = rt::UpperAZ(rt::Trim(ed->text()));
    if (upper == ed->text())
        return;
    const int caret = ed->cursorPosition();
    ed->setText(upper);
    ed->setCursorPosition(qMin(caret, int(upper.size())));
}

void TfrmCodFisc::btnControllaClick()
{
    const QString code = rt::UpperAZ(ui->txtCodFisc->text());
    if (code.size() != 16) {
        dialogs::MessageDlg(QStringLiteral("Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici."),
                          dialogs::MsgType::Warning, dialogs::MsgButtons::OkCancel);
        ui->txtCodFisc->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (fleet::CheckCF(code))
        dialogs::MessageDlg(QStringLiteral("Il codice fiscale digitato è VALIDO."), dialogs::MsgType::Information,
                          dialogs::MsgButtons::OkCancel);
    else
        dialogs::MessageDlg(QStringLiteral("Attenzione: il codice fiscale digitato è ERRATO."), dialogs::MsgType::Warning,
                          dialogs::MsgButtons::OkCancel);
    close();
}

void TfrmCodFisc::btnChiudiClick()
{
    close();
}
