#pragma once
// What the list windows share beyond their lines, matching, list box and report (which this
// header brings in with the field rules they use): find-next on the list box, a message once the
// window shows, the mouse hooks of the list and the buttons, and the window's dress.
#include "forms/FieldRules.h"
#include "forms/rules/ListLines.h"
#include "forms/rules/ListMatch.h"
#include "forms/ListPrint.h"
#include "forms/RecordList.h"

#include <QList>
#include <QString>
#include <functional>

class QLineEdit;
class QListView;
class QWidget;

namespace forms {

// "Trova" of a list window: the notice on an empty list; otherwise selects the next line that
// holds the text of txtTrova and remembers the key in lastSearchKey.
void FindNext(RecordList &list, const QLineEdit *txtTrova, QString &lastSearchKey);

QString EmptyListNotice();

// A plain message box once window is on the screen (at once when it already is): a window that
// finds a failure as it opens is seen first, with its message over it.
void ShowMessageWhenShown(QWidget *window, const QString &text);

// --- Keys --------------------------------------------------------------------------------

// Return in a field and on a button: FocusOnReturn and ClickOnReturn (FieldRules.h).
// handler runs on a double click anywhere in the list, after the click has set the selection.
void OnDoubleClick(QListView *list, std::function<void()> handler);
// handler runs when the left mouse button goes down on w, before its click.
void OnMouseDown(QWidget *w, std::function<void()> handler);

// --- Window ------------------------------------------------------------------------------

// The common dress of a list window: fixed client size, no title-bar buttons, black-to-white
// gradient, and the panels' look.
void DressListWindow(QWidget *window, const QList<QWidget *> &panels);

} // namespace forms
