#pragma once
// The list box of a list window: the model over its lines and the view driven through its item
// index, as the windows expect.
#include "forms/rules/ListLines.h"

#include <QAbstractListModel>
#include <QFont>
#include <QString>
#include <QStringList>

class QListView;

namespace forms {

// "Courier New" 12, black: the look of every list line.
QFont ListItemFont();

// The lines of a list box, in list order.
class ListLinesModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    void setLines(ListLines lines);
    void clear();
    const ListLines &lines() const { return m_lines; }
    void setItemWidth(int width);

private:
    ListLines m_lines;
    int m_itemWidth = 0;
    QFont m_font = ListItemFont();
};

// The list box lstRecords of a list window, driven through its item index as the windows expect.
// A press on the list's empty space leaves the selection as it is, so that a double click there
// loads the selected line as a double click on it does; an arrow of the horizontal scroll bar
// moves the lines a few characters at a time.
class RecordList {
public:
    explicit RecordList(QListView *view);

    // Sorts the lines once, shows them and applies the list box settings
    // (items wider than the list, scroll bars).
    void fill(ListLines lines);
    void clear();
    int count() const;
    // -1 when no line is selected.
    int itemIndex() const;
    // Out of range on an empty list leaves nothing selected.
    void setItemIndex(int index);
    QString line(int index) const;
    qint64 record(int index) const;
    QStringList texts() const;
    QListView *view() const { return m_view; }
    ListLinesModel *model() const { return m_model; }

private:
    QListView *m_view;
    ListLinesModel *m_model;
};

// The items' width after a filling: wider than the list, so long lines run off to the right.
constexpr int kListItemWidth = 1600;
// What one click on an arrow of the horizontal scroll bar moves the lines by.
constexpr int kScrollCharacters = 4;

} // namespace forms
