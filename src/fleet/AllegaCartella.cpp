/*
 * Runs a fixed-size dialog of three attachment slots, each with a file path, a description, and
 * buttons to browse, open and clear. The numbered slot handlers all call index-based helpers, and
 * these pick the slot's widgets from small arrays: slot 0 to 2 maps to the controls numbered 01 to
 * 03. A chosen path is taken only if it fits the card's fixed-width field and survives the round
 * trip through rt::ToCp1252 and rt::FromCp1252. On "Applica" the trimmed paths and descriptions go
 * to the destination callback, one call per slot.
 */
#include "fleet/AllegaCartella.h"
#include "ui_AllegaCartella.h"

#include "shared/Picture.h"
#include "fleet/rules/SchedaAutomezzo.h"
#include "dialogs/Dialogs.h"
#include "forms/FieldRules.h"
#include "runtime/Misc.h"
#include "runtime/Text.h"

#include <QLabel>

TfrmAllegaCartella::TfrmAllegaCartella(QWidget *owner)
    : forms::WithShowHandler<QDialog>(owner), ui(std::make_unique<Ui::TfrmAllegaCartella>())
{
    ui->setupUi(this);
    // The public pointers let callers and tests reach the controls by their window names.
    txtFile01 = ui->txtFile01;
    txtFile02 = ui->txtFile02;
    txtFile03 = ui->txtFile03;
    txtDesc01 = ui->txtDesc01;
    txtDesc02 = ui->txtDesc02;
    txtDesc03 = ui->txtDesc03;
    btnSfoglia01 = ui->btnSfoglia01;
    btnSfoglia02 = ui->btnSfoglia02;
    btnSfoglia03 = ui->btnSfoglia03;
    btnApri01 = ui->btnApri01;
    btnApri02 = ui->btnApri02;
    btnApri03 = ui->btnApri03;
    imgCancella01 = ui->imgCancella01;
    imgCancella02 = ui->imgCancella02;
    imgCancella03 = ui->imgCancella03;
    btnApplica = ui->btnApplica;
    btnAnnulla = ui->btnAnnulla;
    // The title hint under CustomizeWindowHint keeps a title bar without the usual window buttons;
    // the size is then fixed at the one the form was laid out with.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(size());

    connect(ui->btnSfoglia01, &QPushButton::clicked, this, &TfrmAllegaCartella::btnSfoglia01Click);
    connect(ui->btnSfoglia02, &QPushButton::clicked, this, &TfrmAllegaCartella::btnSfoglia02Click);
    connect(ui->btnSfoglia03, &QPushButton::clicked, this, &TfrmAllegaCartella::btnSfoglia03Click);
    connect(ui->btnApri01, &QPushButton::clicked, this, &TfrmAllegaCartella::btnApri01Click);
    connect(ui->btnApri02, &QPushButton::clicked, this, &TfrmAllegaCartella::btnApri02Click);
    connect(ui->btnApri03, &QPushButton::clicked, this, &TfrmAllegaCartella::btnApri03Click);
    connect(ui->imgCancella01, &QToolButton::clicked, this, &TfrmAllegaCartella::imgCancella01Click);
    connect(ui->imgCancella02, &QToolButton::clicked, this, &TfrmAllegaCartella::imgCancella02Click);
    connect(ui->imgCancella03, &QToolButton::clicked, this, &TfrmAllegaCartella::imgCancella03Click);
    // textChanged covers changes by code as well as by the user.
    connect(ui->txtFile01, &QLineEdit::textChanged, this, &TfrmAllegaCartella::txtFile01Change);
    connect(ui->txtFile02, &QLineEdit::textChanged, this, &TfrmAllegaCartella::txtFile02Change);
    connect(ui->txtFile03, &QLineEdit::textChanged, this, &TfrmAllegaCartella::txtFile03Change);
    connect(ui->btnApplica, &QPushButton::clicked, this, &TfrmAllegaCartella::btnApplicaClick);
    connect(ui->btnAnnulla, &QPushButton::clicked, this, &TfrmAllegaCartella::btnAnnullaClick);
    forms::SetupButtons(this);
    for (QLineEdit *e : {ui->txtFile01, ui->txtDesc01, ui->txtFile02, ui->txtDesc02, ui->txtFile03, ui->txtDesc03})
        forms::ShowTextFromStart(e);
    // A description reaches the card's archive: it takes no character the archive would store as "?".
    for (QLineEdit *e : {ui->txtDesc01, ui->txtDesc02, ui->txtDesc03})
        forms::SetAccepted(e, forms::Accepted::Archived);
    onShow([this] { shared::CentreOnScreen(this); });
}

TfrmAllegaCartella::~TfrmAllegaCartella() = default;

QLineEdit *TfrmAllegaCartella::path(int slot) const
{
    // The slot must be 0 to 2; no bounds check is made.
    QLineEdit *const p[] = {ui->txtFile01, ui->txtFile02, ui->txtFile03};
    return p[slot];
}

QLineEdit *TfrmAllegaCartella::desc(int slot) const
{
    QLineEdit *const d[] = {ui->txtDesc01, ui->txtDesc02, ui->txtDesc03};
    return d[slot];
}

QPushButton *TfrmAllegaCartella::apriButton(int slot) const
{
    QPushButton *const b[] = {ui->btnApri01, ui->btnApri02, ui->btnApri03};
    return b[slot];
}

void TfrmAllegaCartella::sfoglia(int slot)
{
    try {
        // PrepareOpenFileDialog turns "*.*" into "*", so files without a dot are listed too.
        const QString chosen = dialogs::OpenFileDialog(this, QStringLiteral("Selezionare il file da allegare:"),
                                                     QStringLiteral("Tutti i file (*.*)"));
        // A cancelled choice leaves the slot as it was.
        if (chosen.isEmpty())
            return;
        // The card keeps the path in a field of fixed width: a longer one would be cut when the
        // card is saved and then name no file at all.
        const int width = fleet::SchedaAutomezzoLayout().field(fleet::File01).width;
        // The length is measured on the trimmed path after conversion with rt::ToCp1252, since
        // that converted text is what the field holds.
        if (rt::ToCp1252(rt::Trim(chosen)).size() > width) {
            dialogs::MessageDlg(QStringLiteral("Attenzione: il percorso del file scelto supera i %1 caratteri "
                                             "consentiti e non può essere allegato.")
                                      .arg(width)
                                  + QStringLiteral("\r\n\r\n")
                                  + QStringLiteral("Spostare il file in una cartella con un percorso più breve "
                                                   "oppure rinominarlo, quindi selezionarlo di nuovo."),
                              dialogs::MsgType::Warning, dialogs::MsgButtons::OkCancel);
            return;
        }
        // A character the archive's code page lacks would be stored as "?": the same dead reference.
        if (rt::FromCp1252(rt::ToCp1252(chosen)) != chosen) {
            dialogs::MessageDlg(QStringLiteral("Attenzione: il percorso del file scelto contiene caratteri che "
                                             "l'archivio non può memorizzare e non può essere allegato.")
                                  + QStringLiteral("\r\n\r\n")
                                  + QStringLiteral("Rinominare il file o la cartella senza quei caratteri, "
                                                   "quindi selezionarlo di nuovo."),
                              dialogs::MsgType::Warning, dialogs::MsgButtons::OkCancel);
            return;
        }
        // Setting the text emits textChanged, which runs pathChanged and enables the slot's Apri
        // button.
        path(slot)->setText(chosen);
    } catch (...) {
        // Any exception, from the dialog or the checks, empties the slot, and its Apri button is
        // disabled with it.
        path(slot)->setText(QString());
    }
}

void TfrmAllegaCartella::apri(int slot)
{
    // The trimmed path is passed wrapped in double quotes.
    TMisc::Open(u'"' + rt::Trim(path(slot)->text()) + u'"');
}

void TfrmAllegaCartella::cancella(int slot)
{
    // Clearing emits textChanged too, so Apri is disabled.
    path(slot)->setText(QString());
}

void TfrmAllegaCartella::pathChanged(int slot)
{
    // A path of blanks only counts as empty.
    apriButton(slot)->setEnabled(!rt::Trim(path(slot)->text()).isEmpty());
}

void TfrmAllegaCartella::btnApplicaClick()
{
    if (!m_destination)
        return; // nowhere to hand them back: the dialog stays open
    // Each of the three slots is handed back, and an empty slot comes back as empty texts.
    for (int slot = 0; slot < 3; ++slot)
        m_destination(slot, rt::Trim(path(slot)->text()), rt::Trim(desc(slot)->text()));
    // The dialog closes only after all three calls have returned.
    accept();
}

void TfrmAllegaCartella::btnAnnullaClick()
{
    // The base class is called directly because this class's reject calls back here; calling that
    // override instead would recurse.
    QDialog::reject();
}

void TfrmAllegaCartella::reject()
{
    // Escape and the window manager's close take the same route as the "Annulla" button.
    btnAnnullaClick();
}
