/*
 * Runs the trip card on top of forms::CardWindow, which keeps the archive commands and calls back
 * into this class for each field. The constructor collects the line edits in record-field order
 * into m_edits, leaving out the in-progress flag and the attachment fields, which fieldText and
 * setFieldText reach through the check box and labels. SchedaViaggioFieldKind decides each edit's
 * font, filters, colours and exit rules. The year archive path lives in the hidden lblFile, set by
 * openYear, and each modal window opened from the card gets that path or a callback back into the
 * card.
 */
#include "trips/Servizi.h"
#include "ui_Servizi.h"

#include "shared/Guida.h"
#include "fleet/AllegaCartella.h"
#include "fleet/TrovaFlotta.h"
#include "trips/MenuServizi.h"
#include "trips/Calendario.h"
#include "trips/ExpServizi.h"
#include "trips/InCorso.h"
#include "trips/Istruzioni.h"
#include "trips/StampaIstruttore.h"
#include "trips/TrovaServizi.h"
#include "trips/ServiziControls.h"
#include "trips/rules/ServiziCalcoli.h"

#include "forms/CardArchive.h"
#include "forms/CardWindow.h"
#include "forms/Colours.h"
#include "dialogs/Dialogs.h"
#include "forms/FieldRules.h"
#include "runtime/Dates.h"
#include "runtime/FormatSettings.h"
#include "runtime/RecordFile.h"
#include "runtime/Text.h"

#include <QCheckBox>
#include <QDate>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTime>
#include <QToolButton>
#include <array>

TfrmServizi *frmServizi = nullptr;

using namespace trips;

namespace {

// Colours of the fields' own backgrounds.
const char *const kIdle = "#F0F8FF";  // AliceBlue
const char *const kFocus = forms::colours::kYellow.latin1();
const char *const kTotal = "#B0C4DE"; // LightSteelBlue
const char *const kFrame = forms::colours::kSkyBlue.latin1();

// Keys that on their own leave a date field alone, so holding Shift for Shift+Tab does not open
// the date picker.
bool IsModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
        return true;
    default:
        return false;
    }
}

} // namespace

TfrmServizi::TfrmServizi(QWidget *parent)
    : forms::CardWindow(parent), ui(std::make_unique<Ui::TfrmServizi>())
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("frmServizi"));

    // Walked in record order; the skipped fields lie after every edit field, so m_edits[f] is
    // field f's edit for each f below ViaggioInCorso, which fieldEdit relies on.
    for (int f = 0; f < SchedaViaggioFieldCount; ++f) {
        if (f == ViaggioInCorso || (f >= File01 && f <= Desc03))
            continue;
        auto *e = findChild<QLineEdit *>(SchedaViaggioControlName(f));
        // Each field's edit must exist on the form under the name SchedaViaggioControlName gives;
        // debug builds stop here otherwise.
        Q_ASSERT(e);
        m_edits.append(e);
        // Totals go into m_edits but not into m_inputs, the list handed to setUpCard as the card's
        // inputs.
        if (SchedaViaggioFieldKind(f) != FieldKind::Total)
            m_inputs.append(e);
    }

    // What the creation handler of a working window does first.
    rt::SetItalianFormats();

    forms::SetVerticalGradient(this, forms::colours::kCardBlue, Qt::white);
    setWindowState(Qt::WindowMaximized);
    // Frames and labels are styled by object-name prefix, so a new frame named shpSez… or a title
    // named tit… picks up its style without a change here; %1 to %5 come from the shared colour
    // constants.
    ui->panContainer->setStyleSheet(
        QStringLiteral(
            "QFrame#shpContainer { background: transparent; border: none; }"
            "QFrame#shpBody { background-color: rgba(255, 255, 255, 90); border: 1px solid %1; border-radius: 10px; }"
            "QFrame[objectName^=\"shpPulsanti\"], QFrame[objectName^=\"shpSez\"] {"
            " background-color: rgba(255, 255, 255, 225); border: 1px solid %1; border-radius: 8px; }"
            "QFrame[objectName^=\"sfo\"] { background-color: %2; border: none; border-radius: 5px; }"
            "QLabel[objectName^=\"tit\"] { color: %3; }"
            "#panInfo { background-color: %4; color: white; padding-left: 10px; border-radius: 4px; }"
            "#lblPosizione { color: %3; }"
            "#chkInCorso { color: %5; }")
            .arg(forms::colours::kSectionBorder, forms::colours::kPaleBlue, forms::colours::kDarkBlue,
                 forms::colours::kStatusBlue, forms::colours::kDarkRed));

    setupFields();
    setupHints();
    // The card's own commands, beside those every card has.
    const char *const info = "Visualizza le istruzioni per l'uso su come calcolare i consumi di carburante.";
    // icoInfo and titInfo open the same instructions and share one hint.
    const forms::CardCommand<TfrmServizi> commands[] = {
        {ui->cmdFile, &TfrmServizi::cmdFileClick, "Allega file alla scheda corrente."},
        {ui->cmdInCorso, &TfrmServizi::cmdInCorsoClick, "Visualizza il riepilogo dei viaggi in corso."},
        {ui->icoInfo, &TfrmServizi::icoInfoClick, info},
        {ui->titInfo, &TfrmServizi::icoInfoClick, info},
        {ui->impVeicolo, &TfrmServizi::impVeicoloClick, "Importa i dati dal Parco Automezzi."},
    };
    // The archive path goes in as a lambda, so the base reads lblFile at each use and sees a year
    // opened after construction.
    setUpCard(ui.get(), commands,
              {"Predisponi la schermata per l'inserimento di una nuova scheda.",
               "Prepara la schermata per l'inserimento di una nuova scheda duplicando i dati correnti.",
               QStringLiteral(":/trips"), &SchedaViaggioLayout(), ViaggioInCorso, ui->chkInCorso, m_inputs,
               [this] { return archivePath(); }});
}

TfrmServizi::~TfrmServizi()
{
    // Clears the global only while it still points at this window.
    if (frmServizi == this)
        frmServizi = nullptr;
}

void TfrmServizi::setupFields()
{
    setupTitles();
    setupEdits();
    // Amounts and their total are right-aligned, as figures are.
    for (QLineEdit *e : {ui->txtImporto01, ui->txtImporto02, ui->txtImporto03, ui->txtImporto04, ui->txtImporto05,
                         ui->txtImportoTot})
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setupReturnChain();
    forms::KeepUpperTrimmed(ui->txtTarga);
    setupCalculationButtons();
    watchFocus(ui->chkInCorso);
    watchFocus(this);
    setupTabOrder();

    // lblFile holds the archive path read by archivePath; it stays hidden.
    ui->lblFile->hide();
    ui->icoMerce->setSource(QStringLiteral(":/trips/icoMerce.svg"));
    QFont chk(QStringLiteral("Verdana"));
    chk.setPointSize(10);
    chk.setBold(true);
    ui->chkInCorso->setFont(chk);
}

void TfrmServizi::setupTitles()
{
    QFont titleFont(QStringLiteral("Verdana"));
    titleFont.setPointSize(8);
    titleFont.setBold(true);
    // Every label under panContainer whose name starts with "tit" is a title; other labels keep
    // their own font.
    for (QLabel *title : ui->panContainer->findChildren<QLabel *>()) {
        if (!title->objectName().startsWith(QLatin1String("tit")))
            continue;
        title->setFont(titleFont);
        // Labels let the pointer through to the section background, which clears the hint.
        title->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

void TfrmServizi::setupEdits()
{
    const rt::RecordLayout &layout = SchedaViaggioLayout();
    QFont editFont(QStringLiteral("Verdana"));
    editFont.setPointSize(9);
    QFont totalFont = editFont;
    totalFont.setBold(true);

    // Only fields before the flag have edits; totals get the bold font, become read-only, take the
    // total colour and skip the focus watching and filters below.
    for (int f = 0; f < ViaggioInCorso; ++f) {
        QLineEdit *e = fieldEdit(f);
        const FieldKind kind = SchedaViaggioFieldKind(f);
        e->setFont(kind == FieldKind::Total ? totalFont : editFont);
        // FormCreate: the maximum length of each field is its record width.
        forms::SetArchivedField(e, layout.field(f).width);
        if (kind == FieldKind::Total) {
            e->setReadOnly(true);
            paint(e, kTotal);
            continue;
        }
        paint(e, kIdle);
        // Input fields are watched for focus; then date fields get the picker, digit fields the
        // digit filter and amount fields the filter with its second argument set.
        watchFocus(e);
        if (kind == FieldKind::Date)
            setupDateField(e);
        else if (kind == FieldKind::Digits)
            forms::InstallDigitFilter(e);
        else if (kind == FieldKind::Amount)
            forms::InstallDigitFilter(e, true);
    }
}

void TfrmServizi::setupDateField(QLineEdit *e)
{
    // Read-only, so a date comes only from the picker or is emptied, never typed in as free text.
    e->setReadOnly(true);
    // Backspace or Delete empties the date; any other key asks the date picker for one, a digit
    // being the first of the date typed into the picker.
    // The key then goes on to the edit as usual: being read-only, it takes no character,
    // but the caret keys still move and select, and copying still works.
    forms::OnKeyDown(e, [this, e](QKeyEvent *k) {
        // Backspace and Delete clear the field directly, so a date can be removed without opening
        // the picker.
        if (k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Delete) {
            e->clear();
            return false;
        }
        // Tab keeps moving through the card, and a modifier alone (as in Shift+Tab) is no key.
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab || IsModifierKey(k->key()))
            return false;
        // Any other key, a digit included, opens a modal picker; the key is handed over so that a
        // digit starts the date typed there.
        openDatePicker(e, k);
        return false;
    });
}

void TfrmServizi::setupCalculationButtons()
{
    QFont btn(QStringLiteral("Verdana"));
    btn.setPointSize(8);
    btn.setBold(true);
    for (QPushButton *b : {ui->btnCalcolaRif, ui->btnCalcolaKm}) {
        // Return in a field never presses a button; a focused button takes Return and Space.
        forms::ClickOnReturn(b);
        // Both buttons take keyboard focus, so the Return chain can end on them.
        b->setFocusPolicy(Qt::StrongFocus);
        b->setCursor(Qt::PointingHandCursor);
        b->setFont(btn);
        watchFocus(b);
    }
    connect(ui->btnCalcolaRif, &QPushButton::clicked, this, &TfrmServizi::btnCalcolaRifClick);
    connect(ui->btnCalcolaKm, &QPushButton::clicked, this, &TfrmServizi::btnCalcolaKmClick);
}

void TfrmServizi::setupReturnChain()
{
    // The Return chain: along the numeric fields, ending on the two calculation buttons.
    const struct {
        QWidget *from, *to;
    } chain[] = {
        {ui->txtTarga, ui->txtConduttore},     {ui->txtTotViaggiatori, ui->txtMerce},
        {ui->txtLitri01, ui->txtImporto01},    {ui->txtLitri02, ui->txtImporto02},
        {ui->txtLitri03, ui->txtImporto03},    {ui->txtLitri04, ui->txtImporto04},
        {ui->txtLitri05, ui->txtImporto05},    {ui->txtImporto01, ui->txtDataRif02},
        {ui->txtImporto02, ui->txtDataRif03},  {ui->txtImporto03, ui->txtDataRif04},
        {ui->txtImporto04, ui->txtDataRif05},  {ui->txtImporto05, ui->btnCalcolaRif},
        {ui->txtKmPartenza, ui->txtKmRientro}, {ui->txtKmRientro, ui->btnCalcolaKm},
    };
    // Return moves from each field to its pair: Litri to the same row's Importo, Importo to the
    // next row's date, the fifth Importo to btnCalcolaRif, KmRientro to btnCalcolaKm.
    for (const auto &link : chain)
        forms::FocusOnReturn(link.from, link.to);
}

void TfrmServizi::setupTabOrder()
{
    QList<QWidget *> order;
    // Fields from DataPartenza up to the last refuelling field in record order, then the
    // refuelling button, totals, kilometres, their button, the distance and the check box, each
    // chained to the next.
    for (int f = DataPartenza; f < LitriTot; ++f)
        order.append(fieldEdit(f));
    order << ui->btnCalcolaRif << ui->txtLitriTot << ui->txtImportoTot << ui->txtKmPartenza << ui->txtKmRientro
          << ui->btnCalcolaKm << ui->txtKmPercorsi << ui->chkInCorso;
    for (int i = 0; i + 1 < order.size(); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
}

void TfrmServizi::setupHints()
{
    forms::SetHint(ui->btnCalcolaRif, ui->panInfo,
                   QStringLiteral("Calcola il totale dei litri di carburante e l'importo complessivo pagato per i "
                                  "rifornimenti effettuati."));
    forms::SetHint(ui->btnCalcolaKm, ui->panInfo, QStringLiteral("Calcola il totale dei chilometri percorsi."));
    forms::SetHint(ui->chkInCorso, ui->panInfo,
                   QStringLiteral("Spunta questa casella per annotare che il viaggio non è ancora terminato."));
    const QString dateHint =
        QStringLiteral("Fai clic su questo campo e premi un tasto qualsiasi per importare una data dal calendario.");
    for (int f = 0; f < LitriTot; ++f)
        if (SchedaViaggioFieldKind(f) == FieldKind::Date)
            forms::SetHint(fieldEdit(f), ui->panInfo, dateHint);

    // The window, its panel, the section backgrounds and the goods picture clear the status line.
    forms::ClearHintOn(this, ui->panInfo);
    forms::ClearHintOn(ui->panContainer, ui->panInfo);
    forms::ClearHintOn(ui->icoMerce, ui->panInfo);
    // Frames named shp… or sfo… are the section backgrounds; pointing at one clears the status
    // line, as the titles let the pointer through to them.
    for (QFrame *bg : ui->panContainer->findChildren<QFrame *>()) {
        const QString n = bg->objectName();
        if (n.startsWith(QLatin1String("shp")) || n.startsWith(QLatin1String("sfo")))
            forms::ClearHintOn(bg, ui->panInfo);
    }
}

// Any number outside the edit fields, the flag and the attachments among them, gives null, which
// fieldText and setFieldText use to fall through to the check box or labels.
QLineEdit *TfrmServizi::fieldEdit(int field) const
{
    // The 44 edits are the fields before the flag, in record order.
    if (field < 0 || field >= ViaggioInCorso)
        return nullptr;
    return m_edits.at(field);
}

QString TfrmServizi::fieldText(int field) const
{
    // The flag reads as "Sì" or "No" from the check box; edits and labels are tried next, and any
    // other number gives an empty text.
    if (field == ViaggioInCorso)
        return ui->chkInCorso->isChecked() ? QStringLiteral("Sì") : QStringLiteral("No");
    if (QLineEdit *e = fieldEdit(field))
        return e->text();
    if (QLabel *l = fieldLabel(field))
        return l->text();
    return QString();
}

void TfrmServizi::setFieldText(int field, const QString &text)
{
    // Edits are set through SetProgramText, labels directly; the check box is not set here, and a
    // number with neither is ignored.
    if (QLineEdit *e = fieldEdit(field))
        forms::SetProgramText(e, text);
    else if (QLabel *l = fieldLabel(field))
        l->setText(text);
}

QLabel *TfrmServizi::fieldLabel(int field) const
{
    // The attachment references, after the flag, in record order.
    const std::array<QLabel *, 6> labels{ui->lblFile01, ui->lblFile02, ui->lblFile03,
                                         ui->lblDesc01, ui->lblDesc02, ui->lblDesc03};
    // File01 maps to index 0, Desc03 to index 5; any other number gives null.
    return field >= File01 && field <= Desc03 ? labels[size_t(field - File01)] : nullptr;
}

void TfrmServizi::loadVehicle(const fleet::TSchedaAutomezzo &vehicle)
{
    // Joined as they are: an empty make leaves a leading blank.
    forms::SetProgramText(ui->txtVeicolo, vehicle.text(fleet::Marca) + u' ' + vehicle.text(fleet::Modello));
    forms::SetProgramText(ui->txtTarga, vehicle.text(fleet::Targa));
    forms::SetProgramText(ui->txtConduttore, vehicle.text(fleet::Conducente));
}

namespace trips {

void RecordToCard(const TSchedaViaggio &rec, TfrmServizi *card)
{
    card->recordToCard(rec);
}

void LoadIntoCard(TfrmServizi *card, const TSchedaViaggio &rec, qint64 number)
{
    card->loadRecord(rec, number);
}

TSchedaViaggio CardToRecord(const TfrmServizi *card)
{
    TSchedaViaggio rec; // zeroed: only this card's texts reach the file
    card->cardToRecord(rec);
    return rec;
}

} // namespace trips

// --- Highlight and exit rules -------------------------------------------------------------

void TfrmServizi::paint(QLineEdit *field, const char *colour)
{
    // The three total fields show their text in a different colour from the other fields, whatever
    // the background.
    const bool total = field == ui->txtLitriTot || field == ui->txtImportoTot || field == ui->txtKmPercorsi;
    field->setStyleSheet(QStringLiteral("QLineEdit { background-color: %1; border: 1px solid %2; border-radius: 2px;"
                                        " padding: 0 3px; color: %3; }")
                             .arg(QLatin1String(colour), QLatin1String(kFrame),
                                  QLatin1String(total ? "#A52A2A" : "#000000")));
    // The background is also kept in the fillColour property, readable without parsing the style
    // sheet.
    field->setProperty("fillColour", QString::fromLatin1(colour));
}

void TfrmServizi::fieldEntered(QWidget *input)
{
    paint(static_cast<QLineEdit *>(input), kFocus);
}

void TfrmServizi::fieldLeft(QWidget *input)
{
    auto *field = static_cast<QLineEdit *>(input);
    paint(field, kIdle);
    // The field number is the edit's place in m_edits; only digit and amount fields are rewritten
    // on exit, and only when the exit rule changes the text, so an unchanged field is not set
    // again.
    const FieldKind kind = SchedaViaggioFieldKind(int(m_edits.indexOf(field)));
    if (kind == FieldKind::Digits) {
        const QString t = DigitsExitText(field->text());
        if (t != field->text())
            field->setText(t);
    } else if (kind == FieldKind::Amount) {
        const QString t = AmountExitText(field->text());
        if (t != field->text())
            field->setText(t);
    }
}

// --- Window ---------------------------------------------------------------------------------

QWidget *TfrmServizi::centredPanel() const
{
    return ui->panContainer;
}

void TfrmServizi::FormShow()
{
    // Each show of the card starts a blank new record.
    subNuovoRecord();
}

QString TfrmServizi::archivePath() const
{
    // The trimmed text of the hidden label that openYear fills.
    return rt::Trim(ui->lblFile->text());
}

void TfrmServizi::openYear(const QString &year)
{
    // YearArchivePath turns the year into the archive path, kept in lblFile for every later
    // archive use.
    ui->lblFile->setText(YearArchivePath(year));
    setWindowTitle(QStringLiteral(" Tragora - Registro Viaggi anno ") + rt::Trim(year));
}

// --- Card commands --------------------------------------------------------------------------

void TfrmServizi::subNuovoRecord()
{
    // A new card leaves now: today's date and the current time, as rt::DateToStr and rt::TimeToStr
    // write them.
    ui->txtDataPartenza->setText(rt::DateToStr(QDate::currentDate()));
    ui->txtOraPartenza->setText(rt::TimeToStr(QTime::currentTime()));
    for (QLineEdit *e : {ui->txtDataRientro, ui->txtOraRientro, ui->txtLuogo, ui->txtItinerario, ui->txtScopo,
                         ui->txtVeicolo, ui->txtTarga, ui->txtConduttore, ui->txtSupplementare, ui->txtPersone,
                         ui->txtMerce})
        e->clear();
    // Counts and litres start at 0 and amounts at 0,00, so every figure field holds a number from
    // the start.
    ui->txtTotViaggiatori->setText(QStringLiteral("0"));
    for (int r = 0; r < kRifornimenti; ++r) {
        fieldEdit(Rif(r, DataRif))->clear();
        fieldEdit(Rif(r, OraRif))->clear();
        fieldEdit(Rif(r, Stazione))->clear();
        fieldEdit(Rif(r, Litri))->setText(QStringLiteral("0"));
        fieldEdit(Rif(r, Importo))->setText(QStringLiteral("0,00"));
    }
    ui->txtLitriTot->setText(QStringLiteral("0"));
    ui->txtImportoTot->setText(QStringLiteral("0,00"));
    for (QLineEdit *e : {ui->txtKmPartenza, ui->txtKmRientro, ui->txtKmPercorsi})
        e->setText(QStringLiteral("0"));
    clearAttachments();
    ui->chkInCorso->setChecked(false);
    ui->lblPosizione->clear();
    // The focus goes to the return date, as the departure date and time are already filled.
    focusField(ui->txtDataRientro);
}

void TfrmServizi::cmdNuovoClick()
{
    subNuovoRecord();
}

void TfrmServizi::cmdSalvaClick()
{
    // The totals and the kilometres are recomputed first, also when the save stops below; a
    // field that is not a number stops it there, before anything is written.
    if (!recalculate(true, true))
        return;
    // A figure that its record field would cut is not saved: the archive would hold another number.
    for (QLineEdit *figure : {ui->txtLitriTot, ui->txtImportoTot, ui->txtKmPercorsi}) {
        // Each total's record field is its place in m_edits; FigureWarning is non-empty when the
        // text would not fit, and the save stops at the first such total.
        const int field = int(m_edits.indexOf(figure));
        if (const QString warning = FigureWarning(field, figure->text()); !warning.isEmpty()) {
            dialogs::MessageDlg(warning, dialogs::MsgType::Warning, dialogs::MsgButtons::OkCancel);
            return;
        }
    }

    // The lambda is how checkMandatory moves the focus to a field it rejects; the fields are given
    // in the order date, vehicle, destination, plate.
    if (!forms::CardArchive::checkMandatory(
            {
                {ui->txtDataPartenza, "Attenzione: per salvare la scheda è necessario indicare la data di partenza."},
                {ui->txtVeicolo,
                 "Attenzione: per salvare la scheda è necessario indicare la marca e il modello di veicolo."},
                {ui->txtLuogo, "Attenzione: per salvare la scheda è necessario indicare il luogo di destinazione."},
                {ui->txtTarga, "Attenzione: per salvare la scheda è necessario indicare la targa del veicolo."},
            },
            [this](QWidget *field) { focusField(field); }))
        return;
    // Only after the totals, their widths and the mandatory fields pass is the card turned into a
    // record and saved.
    archive().save(CardToRecord(this));
}

void TfrmServizi::cmdDuplicaClick()
{
    // The lambda restamps the copy's departure to now, moves the focus to the return date and
    // returns true.
    duplicate([this] {
        // The copy starts as a trip leaving now.
        ui->txtDataPartenza->setText(rt::DateToStr(QDate::currentDate()));
        ui->txtOraPartenza->setText(rt::TimeToStr(QTime::currentTime()));
        focusField(ui->txtDataRientro);
        return true;
    });
}

// --- Calculations ---------------------------------------------------------------------------

void TfrmServizi::btnCalcolaKmClick()
{
    // Only the kilometres: the refuelling figures are neither read nor rewritten.
    recalculate(false, true);
}

void TfrmServizi::btnCalcolaRifClick()
{
    recalculate(true, false);
}

bool TfrmServizi::recalculate(bool refuellings, bool km)
{
    // CalcolaRifornimenti takes the five litres and amounts and the current totals as text and
    // returns the texts to write back with the new totals; badField is the record field number of
    // the first one that is not a figure, or below 0.
    RifTexts rif;
    if (refuellings) {
        RifTexts in;
        for (int r = 0; r < kRifornimenti; ++r) {
            in.litri[size_t(r)] = fieldEdit(Rif(r, Litri))->text();
            in.importi[size_t(r)] = fieldEdit(Rif(r, Importo))->text();
        }
        in.litriTot = ui->txtLitriTot->text();
        in.importoTot = ui->txtImportoTot->text();
        rif = CalcolaRifornimenti(in);
        if (rif.badField >= 0)
            return notAFigure(rif.badField);
    }
    KmTexts kms;
    if (km) {
        // The departure and return readings go in; the two readings and the distance come out,
        // with badField as for refuelling.
        kms = CalcolaKm(ui->txtKmPartenza->text(), ui->txtKmRientro->text());
        if (kms.badField >= 0)
            return notAFigure(kms.badField);
    }
    // Only when every field read is a number does any of them change.
    if (refuellings) {
        for (int r = 0; r < kRifornimenti; ++r) {
            fieldEdit(Rif(r, Litri))->setText(rif.litri[size_t(r)]);
            fieldEdit(Rif(r, Importo))->setText(rif.importi[size_t(r)]);
        }
        ui->txtLitriTot->setText(rif.litriTot);
        ui->txtImportoTot->setText(rif.importoTot);
    }
    if (km) {
        ui->txtKmPartenza->setText(kms.partenza);
        ui->txtKmRientro->setText(kms.rientro);
        ui->txtKmPercorsi->setText(kms.percorsi);
    }
    // True tells cmdSalvaClick the save may go on.
    return true;
}

bool TfrmServizi::notAFigure(int field)
{
    // Every field keeps what the user typed: the warning says which one to mend, and it gets
    // the focus. A total too large for any number only says so.
    if (field == LitriTot || field == ImportoTot || field == KmPercorsi) {
        // Totals are read-only, so the focus is not moved to them; only the warning is shown.
        dialogs::MessageDlg(FigureTooLargeWarning(field), dialogs::MsgType::Warning, dialogs::MsgButtons::OkCancel);
        return false;
    }
    dialogs::MessageDlg(NotANumberWarning(field), dialogs::MsgType::Warning, dialogs::MsgButtons::OkCancel);
    // Any other bad field gets the focus.
    focusField(fieldEdit(field));
    return false;
}

// --- Windows opened from the card -----------------------------------------------------------

void TfrmServizi::impVeicoloClick()
{
    TfrmTrovaFlotta dlg(this);
    // Only the vehicle is taken from the picked fleet record; its record number is ignored.
    dlg.setDestination([this](const fleet::TSchedaAutomezzo &rec, qint64) { loadVehicle(rec); });
    dialogs::ShowModal(&dlg);
}

void TfrmServizi::cmdFileClick()
{
    showAttachments<TfrmAllegaCartella>();
}

void TfrmServizi::cmdGuidaClick()
{
    // The same help as the year chooser, from its static functions.
    ShowGuida(this, TfrmMenuServizi::helpTitle(), TfrmMenuServizi::helpText());
}

// --- The commands that open the other windows of the trip register: each creates its window
// with the card as owner, hands it what it needs, shows it modally and frees it. ---

trips::TripDestination TfrmServizi::tripDestination()
{
    // Captures the card; each dialog given it is modal and lives within one of the card's methods,
    // so the card outlives every call.
    return [this](const TSchedaViaggio &rec, qint64 number) { LoadIntoCard(this, rec, number); };
}

void TfrmServizi::cmdTrovaClick()
{
    TfrmTrovaServizi search(this);
    // The search works on the archive of the year now open.
    search.setArchive(archivePath());
    search.setDestination(tripDestination());
    dialogs::ShowModal(&search);
}

void TfrmServizi::cmdInCorsoClick()
{
    TfrmInCorso list(this);
    list.setArchive(archivePath());
    list.setDestination(tripDestination());
    dialogs::ShowModal(&list);
}

void TfrmServizi::cmdEsportaClick()
{
    TfrmExpServizi dlg(this);
    dlg.setArchive(archivePath());
    dialogs::ShowModal(&dlg);
}

void TfrmServizi::cmdStampaClick()
{
    // Fields are read through fieldText when printed, so unsaved changes are printed and the flag
    // as "Sì" or "No".
    TfrmStampaIstruttore dlg(this, [this](int field) { return fieldText(field); }); // prints the card as shown
    dialogs::ShowModal(&dlg);
}

void TfrmServizi::icoInfoClick()
{
    TfrmIstruzioni dlg(this);
    dialogs::ShowModal(&dlg);
}

void TfrmServizi::openDatePicker(QLineEdit *field, QKeyEvent *key)
{
    // A new picker at each use: it opens on today's date.
    TfrmCalendario picker(this);
    // The picked date is written straight into the field; setText works although the edit is
    // read-only.
    picker.setDestination([field](const QString &date) { field->setText(date); });
    // Handed the key before showing, so a digit is already the first of the typed date when the
    // picker opens.
    picker.openingKey(key);
    dialogs::ShowModal(&picker);
}
