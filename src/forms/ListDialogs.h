#pragma once
// The two kinds of list window: a plain list of the records that one rule keeps, and a search
// window with a panel of partial keys and a panel with the list of the matching records. Each
// window keeps its own layout and says which archive it reads and where a chosen record goes.
#include "forms/rules/ListLines.h"
#include "forms/RecordList.h"
#include "forms/ShowHandler.h"
#include "runtime/RecordFile.h"

#include <QDialog>
#include <functional>
#include <memory>
#include <vector>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;

namespace report {
class Report;
}

namespace forms {

// What every list window does: the sorted list lstRecords, find-next on txtTrova, the list
// report, and a double click that loads the chosen record and closes the window.
class ListDialog : public WithShowHandler<QDialog> {
    Q_OBJECT
public:
    ~ListDialog() override;

    RecordList &list() { return *m_list; }
    // The list report, held by the window.
    report::Report *frxReport() const { return m_report.get(); }

public slots:
    virtual void FormShow() = 0;
    virtual void FormClose() = 0;
    void btnTrovaClick();
    void btnStampaClick();
    void btnChiudiClick();
    void lstRecordsDblClick();

protected:
    // The controls that every list window has.
    struct ListControls {
        QListView *lstRecords;
        QLineEdit *txtTrova;
        QPushButton *btnTrova;
        QPushButton *btnStampa;
        QPushButton *btnChiudi;
    };

    // lastSearchKey is the window's own key of the previous find-next, kept for the whole run.
    ListDialog(QWidget *owner, const QString &reportTitle, QString &lastSearchKey);

    // After setupUi: the Italian formats, the window's dress, the Return keys of txtTrova and of
    // the buttons (the list's own and moreButtons), and the wiring of the list controls.
    void attachList(const ListControls &c, const QList<QWidget *> &panels,
                    const QList<QAbstractButton *> &moreButtons = {});
    // Every opening starts so: no previous find-next key, line 0 asked for, txtTrova empty.
    void resetFind();
    QLineEdit *txtTrova() const { return m_txtTrova; }

    // Reads record `number` (1-based) again from the archive and loads it where it belongs;
    // throws on a read failure.
    virtual void loadRecord(qint64 number) = 0;

    // Every way of closing (the buttons, Escape, the window manager) ends here.
    void done(int r) override;

private:
    std::unique_ptr<RecordList> m_list;
    std::unique_ptr<report::Report> m_report;
    QString m_reportTitle;
    QString &m_lastSearchKey;
    QLineEdit *m_txtTrova = nullptr;
};

// A list filled on opening with the records that the window's rule keeps.
class PlainListDialog : public ListDialog {
    Q_OBJECT
public slots:
    void FormShow() override;
    void FormClose() override;

protected:
    using ListDialog::ListDialog;

    // Appends the lines of the records the list keeps; throws on a read failure, with the lines
    // read before it already appended.
    virtual void readLines(ListLines &lines) = 0;
};

// A search window: the panel panAvvio with the partial keys, and the panel panContainer with the
// list of the records that hold all the keys that are not blank.
class SearchListDialog : public ListDialog {
    Q_OBJECT
public slots:
    void FormShow() override;
    void FormClose() override;
    void btnCercaMouseDown();
    void btnCercaClick();
    void btnAnnullaClick();

protected:
    using ListDialog::ListDialog;

    // A key field, its highlight frame and the record field it is searched in.
    struct SearchKey {
        QLineEdit *field;
        QWidget *eff;
        int recordField;
    };
    struct SearchControls {
        QWidget *panAvvio;
        QWidget *panContainer;
        QPushButton *btnAnnulla;
        QPushButton *btnCerca;
        QLabel *lblConta;
        QLabel *lblAttendere;
        QLabel *lblTrovate;
    };
    // After setupUi: what attachList does, and the key fields (in Return order, the first one
    // takes the focus on opening) with their highlights, and the search buttons.
    void attachSearch(const ListControls &c, const SearchControls &s, const QList<SearchKey> &keys);

    using Keep = std::function<bool(const rt::RecordView &)>;
    // Appends the lines of the records that keep accepts; throws on a read failure, with the
    // lines read before it already appended.
    virtual void readLines(const Keep &keep, ListLines &lines) = 0;

private:
    SearchControls m_search{};
    QList<SearchKey> m_keys;
};

} // namespace forms
