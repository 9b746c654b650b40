/*
 * The summary query window: it gathers a year, a plate in txtCliente, a destination in txtTarga
 * and a day-and-month range, then opens the consumption summary. The constructor runs setupUi,
 * copies the form's controls into the public members and only then calls FormCreate, which sets
 * limits, Return chains and leave-field checks. Each show resets the fields through FormShow, and
 * the year is mirrored into lblAnnoInizio and lblAnnoFine, which the range check reads. Visualizza
 * checks the range, writes the dates to hidden labels and shows TfrmRiepCosti modally; closing
 * only hides this window and emits closed.
 */
#include "summary/MenuRiepCosti.h"
#include "ui_MenuRiepCosti.h"

#include "forms/Placement.h"
#include "shared/Picture.h"
#include "fleet/TrovaFlotta.h"
#include "dialogs/Dialogs.h"
#include "forms/Colours.h"
#include "forms/FieldRules.h"
#include "forms/ListWindow.h"
#include "runtime/FormatSettings.h"
#include "runtime/Text.h"
#include "summary/RiepCosti.h"
#include "summary/rules/SummaryRules.h"
#include "trips/rules/SchedaViaggio.h"

#include <QCloseEvent>
#include <QDate>
#include <QKeyEvent>
#include <memory>

// The shared instance pointer; the destructor clears it only while it still points at the window
// being destroyed, so destroying another instance leaves it alone.
TfrmMenuRiepCosti *frmMenuRiepCosti = nullptr;

namespace {

// Both the main Return key and the keypad Enter count as Return; Backtab is Shift+Tab.
bool IsReturn(const QKeyEvent *k) { return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter; }
bool IsTab(const QKeyEvent *k) { return k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab; }

// A month is chosen from the drop-down list only: every key but Return and Tab is discarded.
void MonthKeys(QComboBox *combo)
{
    // Return and Tab pass through, so the FocusOnReturn chain and the focus order still work from
    // a month field.
    forms::OnKeyDown(combo, [](QKeyEvent *k) { return !(IsReturn(k) || IsTab(k)); });
}

} // namespace

// Qt::Window makes the query a top-level window even when it has a parent.
TfrmMenuRiepCosti::TfrmMenuRiepCosti(QWidget *parent)
    : forms::WithShowHandler<QWidget>(parent, Qt::Window), ui(std::make_unique<Ui::TfrmMenuRiepCosti>())
{
    ui->setupUi(this);
    forms::KeepInMiddle(this, ui->panel);
    setObjectName(QStringLiteral("frmMenuRiepCosti"));
    txtAnno = ui->txtAnno;
    txtCliente = ui->txtCliente;
    txtTarga = ui->txtTarga;
    txtGiornoInizio = ui->txtGiornoInizio;
    txtMeseInizio = ui->txtMeseInizio;
    txtGiornoFine = ui->txtGiornoFine;
    txtMeseFine = ui->txtMeseFine;
    lblAnnoInizio = ui->lblAnnoInizio;
    lblAnnoFine = ui->lblAnnoFine;
    lblDataInizio = ui->lblDataInizio;
    lblDataFine = ui->lblDataFine;
    lblFile = ui->lblFile;
    lblAttendere = ui->lblAttendere;
    btnVisualizza = ui->btnVisualizza;
    btnEsci = ui->btnEsci;
    // Last, because FormCreate works on the members copied above.
    FormCreate();
}

TfrmMenuRiepCosti::~TfrmMenuRiepCosti()
{
    if (frmMenuRiepCosti == this)
        frmMenuRiepCosti = nullptr;
}

void TfrmMenuRiepCosti::FormCreate()
{
    rt::SetItalianFormats();
    // The size the window returns to when it is taken out of the maximized state.
    resize(1016, 713);
    setWindowState(Qt::WindowMaximized);
    forms::SetVerticalGradient(this, forms::colours::kMenuBlue, Qt::white);
    ui->panel->setStyleSheet(
        QStringLiteral("#bkgCriteri, #bkgIntervallo { background-color: rgba(255, 255, 255, 225); border: 1px solid %1;"
                       " border-radius: 8px; }"
                       "QGroupBox { color: %2; border: 1px solid %1; border-radius: 6px; margin-top: 10px; }"
                       "QGroupBox::title { subcontrol-origin: margin; left: 10px; padding: 0 2px; }"
                       "#lblInfo01, #lblInfo02 { color: #FFFFFF; }"
                       "#lblAnnoInizio, #lblAnnoFine { color: %2; }"
                       "#lblAttendere { color: %3; }")
            .arg(forms::colours::kSectionBorder, forms::colours::kDarkBlue, forms::colours::kRed));
    // Lowered so the translucent background panels sit behind the controls that overlap them.
    ui->bkgCriteri->lower();
    ui->bkgIntervallo->lower();

    // Typing limits only: the plate from the picker is shown whole.
    forms::SetTypingMaxLength(txtAnno, 4);
    forms::SetTypingMaxLength(txtCliente, 30);
    forms::SetTypingMaxLength(txtTarga, 120);
    // Day items run from 01 to 31, and typing is cut to two digits.
    for (QComboBox *day : {txtGiornoInizio, txtGiornoFine}) {
        day->addItems(summary::DayItems());
        forms::SetTypingMaxLength(day->lineEdit(), 2);
        forms::InstallDigitFilter(day, day->lineEdit());
    }
    for (QComboBox *month : {txtMeseInizio, txtMeseFine}) {
        month->addItems(summary::MonthItems());
        // Nine characters fit the longest month name, settembre; together with MonthKeys, the
        // month text comes from the list.
        forms::SetTypingMaxLength(month->lineEdit(), 9);
        forms::SetAccepted(month->lineEdit(), forms::Accepted::None);
        MonthKeys(month);
    }
    for (QComboBox *c : {txtGiornoInizio, txtMeseInizio, txtGiornoFine, txtMeseFine})
        forms::SetupPickList(c);

    forms::InstallDigitFilter(txtAnno);
    // Return walks the fields in order: year, plate, destination, start day, start month, end day,
    // end month, then Visualizza; on either button, Return clicks it.
    forms::FocusOnReturn(txtAnno, txtCliente);
    forms::FocusOnReturn(txtCliente, txtTarga);
    forms::FocusOnReturn(txtTarga, txtGiornoInizio);
    forms::FocusOnReturn(txtGiornoInizio, txtMeseInizio);
    forms::FocusOnReturn(txtMeseInizio, txtGiornoFine);
    forms::FocusOnReturn(txtGiornoFine, txtMeseFine);
    forms::FocusOnReturn(txtMeseFine, btnVisualizza);
    forms::ClickOnReturn(btnVisualizza);
    forms::ClickOnReturn(btnEsci);

    // The year labels follow the year both as it is typed and when the field is left; no handler
    // runs on entering.
    forms::OnKeyUp(txtAnno, [this] { txtAnnoExit(); });
    forms::OnEnterExit(txtAnno, {}, [this] { txtAnnoExit(); });
    forms::OnKeyUp(txtCliente, [this] { txtClienteKeyUp(); });
    forms::OnEnterExit(txtCliente, {}, [this] { txtClienteExit(); });
    forms::OnEnterExit(txtGiornoInizio, {}, [this] { txtGiornoInizioExit(); });
    forms::OnEnterExit(txtMeseInizio, {}, [this] { txtMeseInizioExit(); });
    forms::OnEnterExit(txtGiornoFine, {}, [this] { txtGiornoFineExit(); });
    forms::OnEnterExit(txtMeseFine, {}, [this] { txtMeseFineExit(); });

    ui->impCliente->setFocusPolicy(Qt::NoFocus);
    connect(ui->impCliente, &TImage::clicked, this, &TfrmMenuRiepCosti::impClienteClick);
    // The wait notice appears on the press, before clicked arrives on release and runs the check
    // and the summary.
    forms::OnMouseDown(btnVisualizza, [this] { btnVisualizzaMouseDown(); });
    connect(btnVisualizza, &QPushButton::clicked, this, &TfrmMenuRiepCosti::btnVisualizzaClick);
    connect(btnEsci, &QPushButton::clicked, this, &TfrmMenuRiepCosti::btnEsciClick);
    onShow([this] {
        FormShow();
        // A window that is shown comes to the front and takes the keyboard.
        activateWindow();
    });
}

// Every close, Esci included, runs FormClose before the event is accepted.
void TfrmMenuRiepCosti::closeEvent(QCloseEvent *e)
{
    FormClose();
    e->accept();
}

// Resets the query at each show: plate and destination empty, the four lists with no item and no
// text, the year set to the current one and copied to the year labels, and the focus on the plate.
void TfrmMenuRiepCosti::FormShow()
{
    txtCliente->clear();
    txtTarga->clear();
    for (QComboBox *c : {txtGiornoInizio, txtMeseInizio, txtGiornoFine, txtMeseFine}) {
        c->clearEditText();
        c->setCurrentIndex(-1);
    }
    txtAnno->setText(QDate::currentDate().toString(QStringLiteral("yyyy")));
    txtAnnoExit();
    txtCliente->setFocus(Qt::OtherFocusReason);
}

void TfrmMenuRiepCosti::FormClose()
{
    // Nothing is saved.
    emit closed();
    // Only hidden: the same window can be shown again, and FormShow then clears what was left.
    hide();
}

void TfrmMenuRiepCosti::btnEsciClick()
{
    close();
}

void TfrmMenuRiepCosti::txtAnnoExit()
{
    // Trimmed, so " 2024 " puts "2024" into both year labels.
    const QString year = rt::Trim(txtAnno->text());
    lblAnnoInizio->setText(year);
    lblAnnoFine->setText(year);
}

void TfrmMenuRiepCosti::txtClienteKeyUp()
{
    // Upper-cased only: a blank typed between two parts of a plate is trailing at this key
    // release, and must survive until the next part is typed. Blanks go when the field is left.
    const QString text = txtCliente->text();
    const QString plate = rt::UpperAZ(text);
    // When nothing changed, setText and its caret reset are skipped.
    if (plate == text)
        return;
    // The caret stays where the user is typing (setText would send it to the end).
    const int caret = txtCliente->cursorPosition();
    txtCliente->setText(plate);
    txtCliente->setCursorPosition(caret);
}

void TfrmMenuRiepCosti::txtClienteExit()
{
    const QString plate = rt::Trim(txtCliente->text());
    if (plate != txtCliente->text())
        txtCliente->setText(plate);
}

void TfrmMenuRiepCosti::txtGiornoInizioExit()
{
    // Items are zero-padded, so "7" and "32" are cleared, while " 07" passes: it is trimmed for
    // the check but kept as typed.
    if (!summary::IsDayItem(txtGiornoInizio->currentText()))
        txtGiornoInizio->setEditText(QString());
}

void TfrmMenuRiepCosti::txtGiornoFineExit()
{
    if (!summary::IsDayItem(txtGiornoFine->currentText()))
        txtGiornoFine->setEditText(QString());
}

void TfrmMenuRiepCosti::txtMeseInizioExit()
{
    // MonthPart matches trimmed, lower-cased names: "Marzo" gives "/03/" and stays, while "Mar"
    // gives nothing and is cleared.
    if (summary::MonthPart(txtMeseInizio->currentText()).isEmpty())
        txtMeseInizio->setEditText(QString());
}

void TfrmMenuRiepCosti::txtMeseFineExit()
{
    if (summary::MonthPart(txtMeseFine->currentText()).isEmpty())
        txtMeseFine->setEditText(QString());
}

void TfrmMenuRiepCosti::impClienteClick()
{
    // The picker is owned here and destroyed when the modal call returns; the second argument its
    // destination receives is not used.
    std::unique_ptr<TfrmTrovaFlotta> picker(new TfrmTrovaFlotta(this));
    picker->setDestination([this](const fleet::TSchedaAutomezzo &rec, qint64) { loadVehicle(rec); });
    dialogs::ShowModal(picker.get());
}

void TfrmMenuRiepCosti::loadVehicle(const fleet::TSchedaAutomezzo &vehicle)
{
    forms::SetProgramText(txtCliente, vehicle.text(fleet::Targa));
}

void TfrmMenuRiepCosti::btnVisualizzaMouseDown()
{
    lblAttendere->show();
    // Painted now: the summary that follows keeps the event loop busy while it loads.
    lblAttendere->repaint();
}

// Where a failed check sends the focus; None gives null, and the focus then stays where it is.
QWidget *TfrmMenuRiepCosti::queryField(summary::QueryField field) const
{
    switch (field) {
    case summary::QueryField::Anno:
        return txtAnno;
    case summary::QueryField::GiornoInizio:
        return txtGiornoInizio;
    case summary::QueryField::MeseInizio:
        return txtMeseInizio;
    case summary::QueryField::GiornoFine:
        return txtGiornoFine;
    case summary::QueryField::MeseFine:
        return txtMeseFine;
    case summary::QueryField::None:
        break;
    }
    return nullptr;
}

void TfrmMenuRiepCosti::btnVisualizzaClick()
{
    // Anything thrown while checking, or while the summary is built and shown, lands here: the
    // wait notice goes and the archive message is shown.
    try {
        Visualizza();
    } catch (...) {
        lblAttendere->hide();
        dialogs::ShowMessage(failureMessage());
    }
}

void TfrmMenuRiepCosti::Visualizza()
{
    // The summary reads the plate from its field: without the blanks around it.
    txtClienteExit();

    // The years of the start and end dates come from the labels that txtAnnoExit keeps in step
    // with the year field.
    const summary::RangeCheck check = summary::CheckRange(
        {txtAnno->text(), txtGiornoInizio->currentText(), txtMeseInizio->currentText(), lblAnnoInizio->text(),
         txtGiornoFine->currentText(), txtMeseFine->currentText(), lblAnnoFine->text()});
    // The dates are written before the failure test, whatever its outcome.
    lblDataInizio->setText(check.start);
    lblDataFine->setText(check.end);
    if (check.failure != summary::RangeCheck::Passed) {
        // The wait notice goes before the message, but stays over the one on the start date.
        if (check.failure != summary::RangeCheck::StartDate)
            lblAttendere->hide();
        if (check.warning)
            dialogs::MessageDlg(check.message, dialogs::MsgType::Warning, dialogs::MsgButtons::OkCancel);
        else
            dialogs::ShowMessage(check.message);
        if (QWidget *field = queryField(check.focus))
            field->setFocus(Qt::OtherFocusReason);
        lblAttendere->hide();
        return;
    }

    // The year's archive path is kept in lblFile and read back trimmed into the query.
    lblFile->setText(trips::YearArchivePath(txtAnno->text()));
    const summary::SummaryQuery query{txtCliente->text(), txtTarga->text(), lblDataInizio->text(), lblDataFine->text(),
                                      rt::Trim(lblFile->text())};
    // The summary hides the wait notice as it closes.
    std::unique_ptr<TfrmRiepCosti> riep(new TfrmRiepCosti(this, query, [this] { lblAttendere->hide(); }));
    // Modal: the summary is destroyed when ShowModal returns, after its closing callback has
    // hidden the wait notice.
    dialogs::ShowModal(riep.get());
}
