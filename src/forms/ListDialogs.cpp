/*
 * Implements the list-window base and its two kinds. ListDialog owns the RecordList and the list
 * report, and attachList, called after setupUi and before the first show, builds the list and
 * wires its buttons. Each show the program asks for centres the window and then calls FormShow.
 * Every close goes through done, which calls FormClose first. PlainListDialog fills its list as it
 * shows, while SearchListDialog fills it on Cerca from the records that match its key fields.
 */
#include "forms/ListDialogs.h"

#include "dialogs/Dialogs.h"
#include "forms/Colours.h"
#include "forms/FieldRules.h"
#include "forms/rules/ListMatch.h"
#include "forms/ListPrint.h"
#include "forms/ListWindow.h"
#include "forms/Placement.h"
#include "report/ListReport.h"
#include "report/Report.h"
#include "runtime/ArchiveError.h"
#include "runtime/FormatSettings.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace forms {

using namespace dialogs;

// --- ListDialog --------------------------------------------------------------------------

ListDialog::ListDialog(QWidget *owner, const QString &reportTitle, QString &lastSearchKey)
    : WithShowHandler<QDialog>(owner), m_report(report::MakeListReport()), m_reportTitle(reportTitle),
      m_lastSearchKey(lastSearchKey)
{
    // This runs after QDialog's own show handling, so on every opening the centring overrides
    // where the dialog placed itself.
    onShow([this] {
        // On the screen's centre, wherever the opener stands.
        CentreOnScreen(this);
        FormShow();
    });
}

// Defined here, where report/Report.h is included, because the unique_ptr needs the complete
// Report type to delete it.
ListDialog::~ListDialog() = default;

void ListDialog::attachList(const ListControls &c, const QList<QWidget *> &panels,
                            const QList<QAbstractButton *> &moreButtons)
{
    // list(), resetFind and every slot use m_list, so attachList must run before the window first
    // shows.
    m_list = std::make_unique<RecordList>(c.lstRecords);
    m_txtTrova = c.txtTrova;
    rt::SetItalianFormats();
    DressListWindow(this, panels);
    FocusOnReturn(c.txtTrova, c.btnTrova);
    // The list's own three buttons are joined to moreButtons, so SearchListDialog, which passes
    // btnAnnulla and btnCerca, gets Return on five buttons.
    for (QAbstractButton *b : moreButtons + QList<QAbstractButton *>{c.btnTrova, c.btnStampa, c.btnChiudi})
        ClickOnReturn(b);
    connect(c.btnTrova, &QPushButton::clicked, this, &ListDialog::btnTrovaClick);
    connect(c.btnStampa, &QPushButton::clicked, this, &ListDialog::btnStampaClick);
    connect(c.btnChiudi, &QPushButton::clicked, this, &ListDialog::btnChiudiClick);
    OnDoubleClick(c.lstRecords, [this] { lstRecordsDblClick(); });
}

void ListDialog::resetFind()
{
    m_lastSearchKey.clear();
    // On a list emptied by FormClose, index 0 is out of range, so this clears the selection rather
    // than selecting a line.
    m_list->setItemIndex(0);
    m_txtTrova->clear();
}

void ListDialog::btnTrovaClick()
{
    FindNext(*m_list, m_txtTrova, m_lastSearchKey);
}

void ListDialog::btnStampaClick()
{
    PrintListReport(*m_report, this, m_reportTitle, m_list->texts());
}

void ListDialog::btnChiudiClick()
{
    reject();
}

void ListDialog::lstRecordsDblClick()
{
    // The record is read again by the number its line was built from, never found by its line:
    // equal lines of different records must not load, and later overwrite, the wrong one.
    const int index = m_list->itemIndex();
    try {
        // itemIndex gives -1 when no line is selected; then nothing loads and the window still
        // closes.
        if (index >= 0)
            loadRecord(m_list->record(index));
    } catch (const std::exception &) {
        // A failed load closes the window without a message.
    }
    reject();
}

void ListDialog::done(int r)
{
    // FormClose runs first, so the list is emptied before the dialog hides and hands back r.
    FormClose();
    QDialog::done(r);
}

// --- PlainListDialog ---------------------------------------------------------------------

void PlainListDialog::FormShow()
{
    // FormClose emptied the list, so resetFind leaves no line selected here.
    resetFind();

    ListLines lines;
    list().clear();
    bool failed = false;
    try {
        readLines(lines);
    } catch (const std::exception &) {
        failed = true;
    }
    // The lines read before a failure stay.
    list().fill(std::move(lines));
    txtTrova()->setFocus(Qt::OtherFocusReason);
    // An unreadable archive must not look like an archive with nothing to list.
    if (failed)
        ShowMessageWhenShown(this, rt::ArchiveErrorMessage());
}

void PlainListDialog::FormClose()
{
    list().clear();
}

// --- SearchListDialog --------------------------------------------------------------------

namespace {
// Both %1 take colours::kYellow, giving a yellow background with a border that fades from yellow
// at the top to white.
const QString kEffStyle =
    QStringLiteral("background-color: %1; border: 2px solid; border-radius: 3px;"
                   " border-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 %1, stop:1 #FFFFFF);")
        .arg(colours::kYellow);
} // namespace

void SearchListDialog::attachSearch(const ListControls &c, const SearchControls &s, const QList<SearchKey> &keys)
{
    m_search = s;
    m_keys = keys;
    attachList(c, {s.panAvvio, s.panContainer}, {s.btnAnnulla, s.btnCerca});

    QList<QWidget *> fields;
    for (const SearchKey &k : keys) {
        k.eff->setStyleSheet(kEffStyle);
        AttachHighlight(k.field, k.eff);
        fields.append(k.field);
    }
    SetReturnChain(fields, true);

    // The press handler runs before the click, so lblAttendere shows before btnCercaClick's search
    // starts; only FormClose hides it again.
    OnMouseDown(s.btnCerca, [this] { btnCercaMouseDown(); });
    connect(s.btnCerca, &QPushButton::clicked, this, &SearchListDialog::btnCercaClick);
    connect(s.btnAnnulla, &QPushButton::clicked, this, &SearchListDialog::btnAnnullaClick);
}

void SearchListDialog::FormShow()
{
    resetFind();
    FocusField(m_keys.first().field);
}

void SearchListDialog::btnCercaMouseDown()
{
    m_search.lblAttendere->show();
    // Painted now: the search that follows keeps the event loop busy.
    m_search.lblAttendere->repaint();
}

void SearchListDialog::btnCercaClick()
{
    QList<KeyCriterion> criteria;
    for (const SearchKey &k : m_keys)
        criteria.append({k.field->text(), k.recordField});
    m_search.lblConta->setText(QString::number(CountCriteria(criteria)));
    // The count is read back from the label's text, so KeyMatch gets the number shown: a
    // CountCriteria of 2 shows "2" and passes 2.
    const int count = m_search.lblConta->text().toInt();

    ListLines lines;
    list().clear();
    try {
        readLines(KeyMatch(criteria, count), lines);
    } catch (const std::exception &) {
        // The lines read before the failure stay in the hidden list; the criteria stay on screen.
        list().fill(std::move(lines));
        ShowMessage(rt::ArchiveErrorMessage());
        // Returning here leaves panAvvio up with the key fields as typed, so the user can search
        // again.
        return;
    }
    list().fill(std::move(lines));
    m_search.lblTrovate->setText(QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(list().count()));
    m_search.panContainer->show();
    m_search.panAvvio->hide();
    txtTrova()->clear();
    txtTrova()->setFocus(Qt::OtherFocusReason);
}

void SearchListDialog::btnAnnullaClick()
{
    reject();
}

void SearchListDialog::FormClose()
{
    list().clear();
    m_search.lblAttendere->hide();
}

} // namespace forms
