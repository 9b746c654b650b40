#pragma once
// What the list windows share: fixed-width columns, the sorted list of lines that each remember
// the record they were built from, the partial-key match, find-next and the button keys.
#include "forms/FieldRules.h"
#include "runtime/RecordFile.h"

#include <QAbstractListModel>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QAbstractButton;
class QLineEdit;
class QListView;
class QWidget;

namespace report {
class Report;
}

namespace forms {

// The trimmed x cut or filled with blanks on the right to exactly n characters.
QString Pad(const QString &x, int n);

// One list line and the 1-based number of the record it was built from.
struct ListLine {
    QString text;
    int record = 0;
};

// Ascending order of whole lines by UTF-16 code, a-z compared as A-Z; a line that starts a
// longer one comes first. Sorted once, after a list is filled.
void SortLines(std::vector<ListLine> &lines);

// "Courier New" 12, black: the look of every list line.
QFont ListItemFont();

// The lines of a list box, in list order.
class ListLinesModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    void setLines(std::vector<ListLine> lines);
    void clear();
    const std::vector<ListLine> &lines() const { return m_lines; }
    void setItemWidth(int width);

private:
    std::vector<ListLine> m_lines;
    int m_itemWidth = 0;
    QFont m_font = ListItemFont();
};

// The list box lstRecords of a list window, driven through its item index as the windows expect.
class RecordList {
public:
    explicit RecordList(QListView *view);

    // Sorts the lines once, shows them and applies the list box settings
    // (items wider than the list, scroll bars).
    void fill(std::vector<ListLine> lines);
    void clear();
    int count() const;
    // -1 when no line is selected.
    int itemIndex() const;
    // Out of range on an empty list leaves nothing selected.
    void setItemIndex(int index);
    QString line(int index) const;
    int record(int index) const;
    QStringList texts() const;
    QListView *view() const { return m_view; }
    ListLinesModel *model() const { return m_model; }

private:
    QListView *m_view;
    ListLinesModel *m_model;
};

// The items' width after a filling: wider than the list, so long lines run off to the right.
constexpr int kListItemWidth = 1600;

// --- Partial-key match -------------------------------------------------------------------

// An edit field's text paired with the record field it is searched in.
struct KeyCriterion {
    QString text; // as typed, not trimmed
    int field = 0;
};

// The criteria that are not blank after trimming.
int CountCriteria(const QList<KeyCriterion> &criteria);
// Criteria whose text, as typed and compared on a-z without case, occurs in its field as stored.
int CountHits(const rt::Record &rec, const QList<KeyCriterion> &criteria);
// Every criterion that is not blank occurs in its field; all blank selects every record.
bool MatchesAll(const rt::Record &rec, const QList<KeyCriterion> &criteria, int count);

// --- Find-next ---------------------------------------------------------------------------

// The key lower-cased (a-z only) occurs in the line lower-cased; an empty key occurs nowhere.
bool LineContains(const QString &line, const QString &key);

// The line find-next selects, or -1 when none contains the key. A new key is tested from
// line 0; the same key again from the line after selected, wrapping, the start line last.
int FindNextIndex(const std::vector<ListLine> &lines, int selected, const QString &key,
                  const QString &lastKey);

// "Trova" of a list window: the notice on an empty list; otherwise selects the next line that
// holds the text of txtTrova and remembers the key in lastSearchKey.
void FindNext(RecordList &list, const QLineEdit *txtTrova, QString &lastSearchKey);

QString EmptyListNotice();

// --- Keys --------------------------------------------------------------------------------

// Return in a field and on a button: FocusOnReturn and ClickOnReturn (FieldRules.h).
// handler runs on a double click anywhere in the list, after the click has set the selection.
void OnDoubleClick(QListView *list, std::function<void()> handler);
// handler runs when the left mouse button goes down on w, before its click.
void OnMouseDown(QWidget *w, std::function<void()> handler);

// --- List report ------------------------------------------------------------------------

// Sets the list report's title, its body to the lines (one memo line each, in list order) and
// the heights of the body and its band, as the list windows print them.
void FillListReport(report::Report &rep, const QString &title, const QStringList &lines);
// Fills, prepares and prints the list report (the print dialog comes first); a print that
// fails after the dialog says so in an error box.
void PrintListReport(report::Report &rep, QWidget *parent, const QString &title, const QStringList &lines);

// --- Window ------------------------------------------------------------------------------

// The common dress of a list window: fixed client size, no title-bar buttons, black-to-white
// gradient, and the panels' look.
void DressListWindow(QWidget *window, const QList<QWidget *> &panels);

} // namespace forms
