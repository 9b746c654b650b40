/*
 * The vehicle card window of the fleet register, built on forms::CardWindow. The constructor
 * styles the form and maps each record field to its control by object name. It sets up highlight
 * frames, hints and the card's own commands, then hands the base the record layout, the flag field
 * and its check box, the input list and the archive path. The base moves data through fieldText
 * and setFieldText. RecordToCard, CardToRecord and LoadIntoVehicleCard only forward to the base's
 * recordToCard, cardToRecord and loadRecord. The search and the available-vehicles list run as
 * modal dialogs, and their chosen record comes back into this card through a destination lambda.
 */
#include "fleet/Flotta.h"
#include "ui_Flotta.h"

#include "shared/Guida.h"
#include "fleet/AllegaCartella.h"
#include "fleet/CodFisc.h"
#include "fleet/Disponibili.h"
#include "fleet/ExpFlotta.h"
#include "fleet/FlottaControls.h"
#include "fleet/PartitaIVA.h"
#include "fleet/RepScheda.h"
#include "fleet/TrovaFlotta.h"

#include "forms/CardArchive.h"
#include "forms/CardWindow.h"
#include "forms/Colours.h"
#include "dialogs/Dialogs.h"
#include "forms/FieldRules.h"
#include "runtime/FormatSettings.h"
#include "runtime/RecordFile.h"
#include "runtime/Text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

// Starts null. The destructor resets it only when it points at the window being destroyed.
TfrmFlotta *frmFlotta = nullptr;


namespace {

// An editable combo shows any text, from its start; the matching pick, if any, becomes its
// selected item.
void SetComboText(QComboBox *combo, const QString &text)
{
    // findText gives -1 when no item matches, which clears the selection. The index is set before
    // the text because changing the index rewrites the edit text.
    combo->setCurrentIndex(combo->findText(text, Qt::MatchExactly));
    forms::SetProgramText(combo->lineEdit(), text);
}

} // namespace

TfrmFlotta::TfrmFlotta(QWidget *parent)
    : forms::CardWindow(parent), ui(std::make_unique<Ui::TfrmFlotta>())
{
    ui->setupUi(this);

    // What the creation handler of a working window does first.
    rt::SetItalianFormats();

    forms::SetVerticalGradient(this, forms::colours::kCardBlue, Qt::white);
    setWindowState(Qt::WindowMaximized);
    // %1 is the section border colour and %2 the colour of the record number. The rules match
    // child widgets by object name.
    ui->panel->setStyleSheet(
        QStringLiteral("#bkgVeicolo, #bkgConducente, #bkgNote, #bkgDisponibile, #bkgComandi, #bkgNavigazione {"
                       " background-color: rgba(255, 255, 255, 225); border: 1px solid %1; border-radius: 8px; }"
                       "#panInfo { background-color: #6A5ACD; color: white; padding-left: 10px; border-radius: 4px; }"
                       "#lblPosizione { color: %2; }")
            .arg(forms::colours::kSectionBorder, forms::colours::kDarkBlue));

    // The fields must be set up before setUpCard, because setUpCard takes m_fields and must
    // receive it already filled.
    setupFields();
    setupHints();
    // The card's own commands, beside those every card has.
    const forms::CardCommand<TfrmFlotta> commands[] = {
        {ui->cmdAllega, &TfrmFlotta::cmdAllegaClick, "Allega file alla scheda corrente."},
        {ui->cmdAnteprima, &TfrmFlotta::cmdAnteprimaClick, "Visualizza l'anteprima di stampa."},
        {ui->cmdPDF, &TfrmFlotta::cmdPDFClick, "Esporta la scheda in formato PDF."},
        {ui->cmdDisponibili, &TfrmFlotta::cmdDisponibiliClick, "Visualizza il riepilogo dei veicoli attualmente disponibili."},
        {ui->btnCodFisc, &TfrmFlotta::btnCodFiscClick, "Controlla il codice fiscale."},
    };
    // The two strings are the hints for New and Duplicate. The rest tells the base where the icons
    // live, the record layout, the flag field and its check box, the input fields and the archive
    // path.
    setUpCard(ui.get(), commands,
              {"Prepara la schermata per la registrazione di una nuova scheda.",
               "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti.",
               QStringLiteral(":/fleet"), &fleet::SchedaAutomezzoLayout(), fleet::Disponibile, ui->chkDisponibile,
               m_fields, fleet::FleetArchivePath});
}

TfrmFlotta::~TfrmFlotta()
{
    if (frmFlotta == this)
        frmFlotta = nullptr;
}

void TfrmFlotta::setupFields()
{
    const rt::RecordLayout &layout = fleet::SchedaAutomezzoLayout();
    QFont titleFont(QStringLiteral("Verdana"));
    titleFont.setPointSize(8);
    titleFont.setBold(true);
    // Each field's control, found once by the name it bears on the form; every way from a field
    // to its control goes through this table.
    for (int f = 0; f < fleet::SchedaFieldCount; ++f) {
        // Every field gets a control, the flag and the attachment labels included. Q_ASSERT only
        // stops debug builds on a missing name.
        m_controls[size_t(f)] = findChild<QWidget *>(QString::fromLatin1(fleet::SchedaControlName(f)));
        Q_ASSERT(m_controls[size_t(f)]);
    }
    // Fields up to Note are the inputs, except the flag, which has a check box and no highlight or
    // title.
    for (int f = 0; f <= fleet::Note; ++f) {
        if (f == fleet::Disponibile)
            continue;
        // Dropping the three-letter prefix gives the shared part of the names. For example,
        // "txtMarca" gives "Marca", so the frame is "effMarca" and the title is "titMarca".
        const QString name = QString::fromLatin1(fleet::SchedaControlName(f)).mid(3);
        QWidget *field = fieldWidget(f);
        QWidget *eff = findChild<QWidget *>(QStringLiteral("eff") + name);
        QLabel *title = findChild<QLabel *>(QStringLiteral("tit") + name);
        Q_ASSERT(field && eff && title);
        // Both lists are appended together, so a field's index in m_fields is also the index of
        // its frame in m_highlights.
        m_fields.append(field);
        m_highlights.append(eff);

        // The highlight frame lies behind its field, yellow with a border fading to white.
        eff->setStyleSheet(
            QStringLiteral("background-color: %1; border-radius: 4px;"
                           " border: 2px solid qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 #FFFFFF);")
                .arg(forms::colours::kYellow));
        // The frame sits behind the field, so it shows only as a coloured surround.
        eff->stackUnder(field);
        eff->hide();
        // Labels let the pointer through to the section background, which clears the hint.
        title->setAttribute(Qt::WA_TransparentForMouseEvents);
        title->setFont(titleFont);
        title->setStyleSheet(QStringLiteral("color: %1;").arg(forms::colours::kDarkBlue));

        QLineEdit *edit = qobject_cast<QLineEdit *>(field);
        if (auto *combo = qobject_cast<QComboBox *>(field)) {
            forms::SetupPickList(combo);
            combo->setMaxVisibleItems(20);
            // For a pick list, the length limit applies to the combo's line edit.
            edit = combo->lineEdit();
        }
        // FormCreate: the maximum length of each field is its record width.
        forms::SetArchivedField(edit, layout.field(f).width);

        // Focus changes on the field reach fieldEntered and fieldLeft.
        watchFocus(field);
    }
    watchFocus(ui->chkDisponibile);
    watchFocus(this);
    // The Return order is the order of m_fields, which is the order of the record fields.
    forms::SetReturnChain(m_fields, true);
    forms::InstallDigitFilter(ui->txtLitro);
    // Plate and tax code stay upper-case and trimmed while typed. Text loaded from a record is not
    // changed by this.
    forms::KeepUpperTrimmed(ui->txtTarga);
    forms::KeepUpperTrimmed(ui->txtCodFisc);

    QFont chk(QStringLiteral("Verdana"));
    chk.setPointSize(9);
    chk.setBold(true);
    ui->chkDisponibile->setFont(chk);
    ui->chkDisponibile->setStyleSheet(QStringLiteral("color: %1;").arg(forms::colours::kDarkBlue));
    for (QLabel *img : {ui->imgVeicolo, ui->imgConducente, ui->imgNote, ui->imgDisponibile, ui->imgDecoro}) {
        // Each image is named after its label, for example imgVeicolo gives
        // ":/fleet/imgVeicolo.svg", and is drawn at the label's size.
        const QIcon icon(QStringLiteral(":/fleet/%1.svg").arg(img->objectName()));
        img->setPixmap(icon.pixmap(img->size()));
        img->setAlignment(Qt::AlignCenter);
    }
}

void TfrmFlotta::setupHints()
{
    forms::SetHint(ui->chkDisponibile, ui->panInfo,
                   QStringLiteral("Spunta questa casella per annotare che il veicolo è attualmente disponibile."));
    // The backgrounds clear the status line (FormMouseMove); the input fields leave it alone.
    for (QWidget *bg : {static_cast<QWidget *>(this), ui->panel, static_cast<QWidget *>(ui->bkgVeicolo),
                        static_cast<QWidget *>(ui->bkgConducente), static_cast<QWidget *>(ui->bkgNote),
                        static_cast<QWidget *>(ui->bkgDisponibile), static_cast<QWidget *>(ui->bkgComandi),
                        static_cast<QWidget *>(ui->bkgNavigazione), static_cast<QWidget *>(ui->imgVeicolo),
                        static_cast<QWidget *>(ui->imgConducente), static_cast<QWidget *>(ui->imgNote),
                        static_cast<QWidget *>(ui->imgDisponibile), static_cast<QWidget *>(ui->imgDecoro),
                        static_cast<QWidget *>(ui->lblPosizione)})
        forms::ClearHintOn(bg, ui->panInfo);
}

QString TfrmFlotta::helpTitle()
{
    return QStringLiteral("Applicazione Parco Automezzi.");
}

QString TfrmFlotta::helpText()
{
    return JoinHelpParagraphs({
        QStringLiteral("La scheda automezzo raccoglie i dati di ogni veicolo del parco aziendale: tipo di veicolo, "
                       "marca e modello, numero di targa e di telaio, data di immatricolazione, colore, "
                       "alimentazione (benzina, diesel, elettricità, GPL, ibrida, metano), cavalli fiscali o kW, "
                       "cilindrata, data e prezzo di acquisto, chilometri percorsi con un litro di carburante, "
                       "numero di posti, peso massimo in tonnellate, numero di assi, impianti e accessori, "
                       "destinazione ed uso, apparato Telepass e tessera Viacard, pneumatici e compatibilità "
                       "ambientale."),
        QStringLiteral("Nella scheda si possono annotare anche gli incidenti subiti, la compagnia di assicurazione e "
                       "lo stato attuale del veicolo, oltre al proprietario o al conduttore assegnato, con il suo "
                       "codice fiscale e il recapito preferenziale."),
        QStringLiteral("A ogni scheda si possono allegare file esterni di qualsiasi tipo, ad esempio le scansioni "
                       "dei documenti del veicolo (libretto di circolazione, certificato di proprietà, contratto di "
                       "assicurazione)."),
        QStringLiteral("Per inserire una nuova scheda premere Nuovo, compilare i campi e premere Salva. Il tipo di "
                       "veicolo, la marca, il modello e la targa sono obbligatori."),
        QStringLiteral("Per modificare una scheda già in archivio richiamarla con la ricerca o con le frecce "
                       "(precedente, successiva, prima, ultima), apportare le modifiche e premere Salva."),
        QStringLiteral("Il comando Duplica serve a registrare un nuovo veicolo molto simile a uno già in archivio: "
                       "richiamare la scheda esistente, premere Duplica, modificare i dati che cambiano e premere "
                       "Salva."),
        QStringLiteral("Il comando Trova cerca le schede con chiavi parziali, cioè una o più parole consecutive di "
                       "un campo, e consente di applicare più filtri insieme: ad esempio tutti i veicoli di un "
                       "proprietario o conduttore, di una marca o di un modello. I risultati della ricerca si "
                       "possono stampare."),
        QStringLiteral("Tenere aggiornata la casella Veicolo disponibile: il comando Disponibili elenca i veicoli "
                       "liberi per un nuovo viaggio."),
        QStringLiteral("La scheda corrente si può visualizzare in anteprima, stampare ed esportare in formato PDF; "
                       "l'intero archivio del parco automezzi si può esportare in un file di Microsoft Excel."),
    });
}

QWidget *TfrmFlotta::fieldWidget(int field) const
{
    // Returns null outside 0 to Note and for the flag, the same set the input loop skips.
    if (field < 0 || field > fleet::Note || field == fleet::Disponibile)
        return nullptr;
    return m_controls[size_t(field)];
}

QWidget *TfrmFlotta::fieldControl(int field) const
{
    // Unlike fieldWidget, this covers every field, attachment labels and flag included.
    return field >= 0 && field < fleet::SchedaFieldCount ? m_controls[size_t(field)] : nullptr;
}

QString TfrmFlotta::fieldText(int field) const
{
    // The flag has no text control, so its text comes from the check box.
    if (field == fleet::Disponibile)
        return ui->chkDisponibile->isChecked() ? QStringLiteral("Sì") : QStringLiteral("No");
    return forms::ControlText(fieldControl(field));
}

void TfrmFlotta::setFieldText(int field, const QString &text)
{
    // The flag is ignored here. Setting its check box is left to record to card.
    if (field == fleet::Disponibile)
        return;
    QWidget *w = fieldControl(field);
    // Controls of any other type keep their text.
    if (auto *e = qobject_cast<QLineEdit *>(w))
        forms::SetProgramText(e, text);
    else if (auto *c = qobject_cast<QComboBox *>(w))
        SetComboText(c, text);
    else if (auto *l = qobject_cast<QLabel *>(w))
        l->setText(text);
}

namespace fleet {

void RecordToCard(const TSchedaAutomezzo &rec, TfrmFlotta *card)
{
    card->recordToCard(rec);
}

TSchedaAutomezzo CardToRecord(const TfrmFlotta *card)
{
    TSchedaAutomezzo rec; // zeroed: only this card's texts reach the file
    card->cardToRecord(rec);
    return rec;
}

void LoadIntoVehicleCard(TfrmFlotta *card, const TSchedaAutomezzo &rec, qint64 number)
{
    card->loadRecord(rec, number);
}

} // namespace fleet

// Entering a field shows its frame; leaving it hides the frame (and applies the digits rule of
// "Km al litro:").
void TfrmFlotta::fieldEntered(QWidget *field)
{
    // Relies on m_fields and m_highlights sharing the same order.
    m_highlights[m_fields.indexOf(field)]->setVisible(true);
}

void TfrmFlotta::fieldLeft(QWidget *field)
{
    // txtLitroExit hides the frame of this field itself before applying the digits rule.
    if (field == ui->txtLitro)
        txtLitroExit();
    else
        m_highlights[m_fields.indexOf(field)]->setVisible(false);
}

QWidget *TfrmFlotta::centredPanel() const
{
    return ui->panel;
}

void TfrmFlotta::FormShow()
{
    // Each time the window is shown it starts with an empty card.
    cmdNuovoClick();
}

void TfrmFlotta::cmdNuovoClick()
{
    // Only the line edits are cleared here. The pick lists, the check box, the attachments and the
    // record number each need their own reset below.
    for (QWidget *w : m_fields) {
        if (auto *e = qobject_cast<QLineEdit *>(w))
            e->clear();
    }
    ui->chkDisponibile->setChecked(false);
    clearAttachments();
    for (QComboBox *c : {ui->txtVeicolo, ui->txtAlimentazione, ui->txtStato}) {
        // An editable combo keeps its typed text after its selection is cleared, so both are
        // reset.
        c->setCurrentIndex(-1);
        c->clearEditText();
    }
    // Clears the record number that a loaded card carries.
    ui->lblPosizione->clear();
    focusField(ui->txtVeicolo);
}

void TfrmFlotta::cmdSalvaClick()
{
    // The fields are checked in the listed order. On a missing one the lambda focuses that field,
    // and nothing is saved.
    if (!forms::CardArchive::checkMandatory(
            {
                {ui->txtVeicolo, "Attenzione: per salvare la scheda è necessario indicare il tipo di veicolo."},
                {ui->txtMarca, "Attenzione: per salvare la scheda è necessario indicare la marca del veicolo."},
                {ui->txtModello, "Attenzione: per salvare la scheda è necessario indicare il modello del veicolo."},
                {ui->txtTarga, "Attenzione: per salvare la scheda è necessario indicare la targa del veicolo."},
            },
            [this](QWidget *field) { focusField(field); }))
        return;
    // The record is built fresh from the controls, so a field left empty is saved as zeros.
    archive().save(fleet::CardToRecord(this));
}

void TfrmFlotta::cmdDuplicaClick()
{
    // The base runs this check for Duplicate. Returning false after the error box stops the
    // duplication.
    duplicate([this] {
        try {
            // Only a check that the archive is reachable; a missing one is created empty.
            rt::RecordFile file(fleet::FleetArchivePath(), fleet::kSchedaAutomezzoSize);
            file.open(rt::RecordFile::ReadAction);
            focusField(ui->txtVeicolo);
            // The file is closed after the focus moves. An error while opening skips both steps
            // and goes to the error box.
            file.close();
        } catch (const rt::ArchiveError &) {
            forms::CardArchive::archiveErrorBox();
            return false;
        }
        return true;
    });
}

void TfrmFlotta::txtLitroExit()
{
    ui->effLitro->setVisible(false);
    // Also catches pasted text and values loaded from the archive.
    if (!rt::IsStrANumber(ui->txtLitro->text()))
        ui->txtLitro->setText(QStringLiteral("0"));
}

void TfrmFlotta::btnCodFiscClick()
{
    const QString s = rt::Trim(ui->txtCodFisc->text());
    // An empty code or one that is not all digits opens the tax code check. An all-digit code,
    // such as an 11-digit VAT number, opens the VAT number check.
    if (s.isEmpty() || !rt::IsStrANumber(s)) {
        TfrmCodFisc dlg(this);
        // The dialog receives the trimmed text. Its own check upper-cases the code again.
        dlg.txtCodFisc->setText(s);
        dialogs::ShowModal(&dlg);
    } else {
        TfrmPartitaIva dlg(this);
        dlg.txtPartitaIva->setText(s);
        dialogs::ShowModal(&dlg);
    }
}

void TfrmFlotta::cmdAllegaClick()
{
    showAttachments<TfrmAllegaCartella>();
}

void TfrmFlotta::cmdTrovaClick()
{
    TfrmTrovaFlotta dlg(this);
    // The dialog lives on the stack and runs modally, so the lambda that captures this never
    // outlives the card.
    dlg.setDestination([this](const fleet::TSchedaAutomezzo &rec, qint64 number) {
        fleet::LoadIntoVehicleCard(this, rec, number);
    });
    dialogs::ShowModal(&dlg);
}

void TfrmFlotta::cmdDisponibiliClick()
{
    TfrmDisponibili dlg(this);
    // Same as the search: a chosen available vehicle becomes this card's current record.
    dlg.setDestination([this](const fleet::TSchedaAutomezzo &rec, qint64 number) {
        fleet::LoadIntoVehicleCard(this, rec, number);
    });
    dialogs::ShowModal(&dlg);
}

void TfrmFlotta::cmdEsportaClick()
{
    TfrmExpFlotta dlg(this);
    dialogs::ShowModal(&dlg);
}

void TfrmFlotta::cmdGuidaClick()
{
    ShowGuida(this, helpTitle(), helpText());
}

forms::FieldTexts TfrmFlotta::shown() const
{
    // The texts are read when printing asks for them, through this window, which lives throughout
    // each modal print call.
    return [this](int field) { return fieldText(field); };
}

void TfrmFlotta::cmdAnteprimaClick()
{
    fleet::SchedaAnteprima(this, shown());
}

void TfrmFlotta::cmdStampaClick()
{
    fleet::SchedaStampa(this, shown());
}

void TfrmFlotta::cmdPDFClick()
{
    // Only the shown texts are needed for the PDF, not a parent window.
    fleet::SchedaPDF(shown());
}
