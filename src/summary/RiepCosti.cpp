/*
 * The consumption summary dialog. Its list and report are built in the constructor's initializer
 * list, and every show runs FormShow. FormShow reads the query's archive through ReadSummary into
 * the list and the litre, kilometre and cost totals. A failure while reading or converting keeps
 * the partial list, zeroes the cost total and stores in m_notPrintable why printing is refused.
 * Every close goes through done and FormClose, which empty the list and run the closing callback
 * given by the opener.
 */
#include "summary/RiepCosti.h"
#include "ui_RiepCosti.h"

#include "forms/Placement.h"
#include "shared/Guida.h"
#include "shared/Picture.h"
#include "dialogs/Dialogs.h"
#include "forms/Colours.h"
#include "forms/FieldRules.h"
#include "report/ListReport.h"
#include "runtime/FormatSettings.h"
#include "runtime/Numbers.h"
#include "runtime/RecordFile.h"
#include "runtime/Text.h"
#include "summary/rules/SummaryRules.h"

#include <QLineEdit>

using namespace trips;

QString &TfrmRiepCosti::LastSearchKey()
{
    // A function-local static: created at its first call and shared by every summary window of the
    // run.
    static QString key;
    return key;
}

// The comma expression runs setupUi before m_list is built from ui->lstRecords; this works because
// ui is declared before m_list and members are initialised in declaration order.
TfrmRiepCosti::TfrmRiepCosti(QWidget *owner, std::optional<summary::SummaryQuery> query, std::function<void()> closing)
    : forms::WithShowHandler<QDialog>(owner), ui(std::make_unique<Ui::TfrmRiepCosti>()),
      m_list((ui->setupUi(this), ui->lstRecords)), m_report(report::MakeListReport()), m_query(std::move(query)),
      m_closing(std::move(closing))
{
    FormCreate();
    forms::KeepInMiddle(this, ui->panel);
    onShow([this] { FormShow(); });
}

// Defined here, where Ui::TfrmRiepCosti and report::Report are complete types, as the unique_ptr
// members need for their deletion.
TfrmRiepCosti::~TfrmRiepCosti() = default;

void TfrmRiepCosti::FormCreate()
{
    rt::SetItalianFormats();
    resize(1016, 713);
    setWindowState(Qt::WindowMaximized);
    forms::SetVerticalGradient(this, forms::colours::kMenuBlue, Qt::white);
    ui->panel->setStyleSheet(
        QStringLiteral("#bkgTrova, #bkgTotali { background-color: rgba(255, 255, 255, 225); border: 1px solid %1;"
                       " border-radius: 8px; }"
                       "#titTipologia { color: %2; }"
                       "#infIntervallo, #lblIntervallo, #lblTipologia, #infLitriTot, #infKmPercorsi, #infTotCosti {"
                       " color: %3; }"
                       "#lblLitriTot, #lblKmPercorsi, #lblTotCosti { color: %2; }")
            .arg(forms::colours::kSectionBorder, forms::colours::kRed, forms::colours::kDarkBlue));
    ui->bkgTrova->lower();
    ui->bkgTotali->lower();
    ui->imgGuida->setFocusPolicy(Qt::NoFocus);

    // Return in txtTrova does nothing: the key is searched through "Trova" only.
    for (QAbstractButton *b : {static_cast<QAbstractButton *>(ui->btnTrova), static_cast<QAbstractButton *>(ui->btnStampa),
                               static_cast<QAbstractButton *>(ui->btnEsci)})
        forms::ClickOnReturn(b);
    connect(ui->btnTrova, &QPushButton::clicked, this, &TfrmRiepCosti::btnTrovaClick);
    connect(ui->btnStampa, &QPushButton::clicked, this, &TfrmRiepCosti::btnStampaClick);
    connect(ui->btnEsci, &QPushButton::clicked, this, &TfrmRiepCosti::btnEsciClick);
    connect(ui->imgGuida, &TImage::clicked, this, &TfrmRiepCosti::imgGuidaClick);
}

void TfrmRiepCosti::FormShow()
{
    if (!m_query)
        return;
    const summary::SummaryQuery &query = *m_query;
    // The plate is matched against the Targa field and the destination against the Luogo field;
    // how many criteria are in use goes to lblConta and is read back as a number for the read.
    const QList<forms::KeyCriterion> criteria = {{query.plate, Targa}, {query.destination, Luogo}};
    ui->lblConta->setText(QString::number(forms::CountCriteria(criteria)));
    const QString plate = rt::Trim(query.plate);
    // The title, also used in the printed title, is the trimmed plate, or "- - -" when no plate
    // was given.
    ui->titTipologia->setText(plate.isEmpty() ? QStringLiteral("- - -") : plate);

    m_list.clear();
    forms::ListLines lines;
    summary::SummaryTotals totals;
    // Cleared at each show, so an earlier failure does not block printing of a whole summary.
    m_notPrintable.clear();
    // The one failure handler: a partial summary must not pass for a whole one, on the screen or
    // on paper, so there is no cost total, the reason is said (the trip that stopped it, or the
    // archive) and the summary cannot be printed. The lines and sums reached before the failure stay.
    const auto fail = [this](const QString &message, const QString &notPrintable) {
        ui->lblTotCosti->setText(QStringLiteral("0,00"));
        m_notPrintable = notPrintable;
        forms::ShowMessageWhenShown(this, message);
    };
    QString failure, notPrintable;
    try {
        summary::ReadSummary(query.archive, criteria, ui->lblConta->text().toInt(), query.start, query.end, lines,
                             totals);
    } catch (const summary::TripError &e) {
        failure = summary::TripErrorMessage(e);
        notPrintable = summary::NotPrintableMessage(e);
    } catch (const std::exception &) {
        failure = rt::ArchiveErrorMessage();
        notPrintable = summary::NotPrintableArchiveMessage();
    }
    m_list.fill(std::move(lines));
    // Litres and kilometres are shown whatever happened, as summed up to the failure.
    ui->lblLitriTot->setText(rt::FloatToStr(totals.litri));
    ui->lblKmPercorsi->setText(rt::FloatToStr(totals.km));
    if (!failure.isEmpty()) {
        fail(failure, notPrintable);
        return;
    }
    ui->lblTotCosti->setText(rt::FloatToStr(totals.costi));
    ui->lblIntervallo->setText(QStringLiteral("Dal   ") + rt::Trim(query.start) + QStringLiteral("   al   ")
                               + rt::Trim(query.end));
    ui->txtTrova->setFocus(Qt::OtherFocusReason);
    // No line starts selected.
    m_list.setItemIndex(-1);
    try {
        // A total near the top of a double's range can read back beyond it from its text: no number.
        ui->lblTotCosti->setText(rt::AmountText(ui->lblTotCosti->text()));
    } catch (const std::exception &) {
        fail(summary::CostTotalTooLargeMessage(), summary::NotPrintableCostTotalMessage());
    }
}

void TfrmRiepCosti::btnTrovaClick()
{
    try {
        // FindNext receives the run-wide previous key along with the search field.
        forms::FindNext(m_list, ui->txtTrova, LastSearchKey());
    } catch (const std::exception &) {
        // Find-next failures pass without a message.
    }
}

void TfrmRiepCosti::btnStampaClick()
{
    // Said first: a summary that stopped before its first line is not an empty one.
    if (!m_notPrintable.isEmpty()) {
        dialogs::MessageDlg(m_notPrintable, dialogs::MsgType::Warning, dialogs::MsgButtons::OkCancel);
        return;
    }
    if (m_list.count() == 0) {
        dialogs::MessageDlg(QStringLiteral("Operazione di stampa non applicabile: il riepilogo non contiene nessuna voce."),
                          dialogs::MsgType::Warning, dialogs::MsgButtons::OkCancel);
        return;
    }
    if (dialogs::MessageDlg(QStringLiteral("Si vuole stampare il presente riepilogo?"), dialogs::MsgType::Confirmation,
                          dialogs::MsgButtons::YesNo)
        != dialogs::MsgResult::Yes)
        return;
    // The printed body is the list's lines followed by a trailer: a separator, then the interval,
    // litres, kilometres and cost total, each after a caption padded to 35 characters.
    QStringList body = m_list.texts();
    body += summary::PrintTrailer(ui->lblIntervallo->text(), ui->lblLitriTot->text(), ui->lblKmPercorsi->text(),
                                  ui->lblTotCosti->text());
    // The report title is the fixed prefix plus the plate, or "- - -" when none was given.
    forms::PrintListReport(*m_report, this, reportTitlePrefix() + rt::Trim(ui->titTipologia->text()), body);
}

void TfrmRiepCosti::imgGuidaClick()
{
    ShowGuida(this, helpTitle(), helpText());
}

void TfrmRiepCosti::btnEsciClick()
{
    // reject reaches done, which runs FormClose.
    reject();
}

void TfrmRiepCosti::FormClose()
{
    // The list is emptied before the callback runs; in the query window, that callback hides the
    // wait notice.
    m_list.clear();
    if (m_closing)
        m_closing();
}

void TfrmRiepCosti::done(int r)
{
    // FormClose comes before QDialog::done, so the callback runs for each way of closing.
    FormClose();
    QDialog::done(r);
}

QString TfrmRiepCosti::helpTitle()
{
    return QStringLiteral("Applicazione Riepilogo Consumi.");
}

QString TfrmRiepCosti::helpText()
{
    // The paragraphs of the help window opened by the guide picture.
    return JoinHelpParagraphs({
        QStringLiteral("L'applicazione Riepilogo Consumi fornisce il resoconto del carburante consumato e dei chilometri "
                       "percorsi da un singolo veicolo oppure da tutti i veicoli del parco automezzi, in un intervallo "
                       "di tempo scelto dall'utente."),
        QStringLiteral("Per ottenerlo indicare l'anno solare, la targa del veicolo, il luogo di destinazione del viaggio "
                       "e l'intervallo di tempo, quindi premere il pulsante Visualizza riepilogo."),
        QStringLiteral("Ogni voce del riepilogo riporta le date di partenza e di rientro, la destinazione, la marca e il "
                       "modello del veicolo, la targa, i litri di carburante consumati, i chilometri percorsi e il costo "
                       "del carburante."),
        QStringLiteral("In fondo al riepilogo compaiono la somma dei litri di carburante, i chilometri percorsi in totale "
                       "e il costo complessivo del carburante di tutti i viaggi elencati, con il promemoria "
                       "dell'intervallo di tempo selezionato."),
        QStringLiteral("Per il riepilogo dell'intero parco automezzi basta indicare l'intervallo di tempo, lasciando in "
                       "bianco la targa e la destinazione."),
        QStringLiteral("È importante compilare con cura il campo della targa nelle schede del registro dei viaggi: i "
                       "riepiloghi per singolo veicolo si basano su di esso."),
        QStringLiteral("Il pulsante Stampa riepilogo stampa l'elenco visualizzato."),
    });
}
