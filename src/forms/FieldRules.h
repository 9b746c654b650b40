#pragma once
// Focus highlight, exit rules, Return chains, key filters, what a field takes from the user, pick
// lists, buttons and status-line hints: the field behaviour the windows share. Each helper is an
// event filter owned by its widget.
#include <QColor>
#include <QList>
#include <QString>
#include <functional>

class QAbstractButton;
class QComboBox;
class QDialog;
class QWidget;
class QLineEdit;
class QLabel;
class QKeyEvent;

namespace forms {

// enter runs when w gains the focus; exit when the focus moves to another control of the same
// window (not when a message box, another window or a popup takes it).
void OnEnterExit(QWidget *w, std::function<void()> enter, std::function<void()> exit);

// eff is visible exactly while field is its window's focus field, also when the focus was moved
// by code while the window was inactive (it shows as the window becomes active again).
void AttachHighlight(QWidget *field, QWidget *eff);

// Gives field the focus by code and shows its highlight at once: while its window is inactive
// (just shown, or a message box still holds the activation) Qt sends no focus event.
void FocusField(QWidget *field);

// Runs handler on every key press in w before the widget sees it; true consumes the key.
void OnKeyDown(QWidget *w, std::function<bool(QKeyEvent *)> handler);

// Runs handler after every key release in w; the widget sees the key all the same.
void OnKeyUp(QWidget *w, std::function<void()> handler);

// --- Moving on with Return -----------------------------------------------------------------

// Return (also from the keypad) in field moves the focus to target as Tab does: an edit gets
// its whole text selected, so that typing replaces it, and a button shows that it has the focus.
// Other keys are left alone.
void FocusOnReturn(QWidget *field, QWidget *target);

// Return in fields[i] moves the focus to fields[i + 1], as FocusOnReturn; the last goes back to
// the first when wrap is set.
void SetReturnChain(const QList<QWidget *> &fields, bool wrap = true);

// --- What the user enters ------------------------------------------------------------------

// The characters a field takes from the user. No field takes what cannot be seen: control
// characters, line breaks, formatting marks such as the soft hyphen. A no-break space goes in as
// a blank.
enum class Accepted {
    Any,
    Archived, // what an archive field stores as typed: the characters Windows-1252 holds
    Digits,   // "0" to "9"
    Amount,   // "0" to "9" and ","
    None,     // the text comes from a pick list only
};

// A field's maximum length and its characters hold for every way the user enters text: typed
// keys, pasting from the keyboard, the context menu or the middle button, dropping, an input
// method. In a text field what does not fit is cut at the insertion point, as typing would
// stop, and refused characters are dropped. A number field (Digits, Amount) takes a text whole
// or not at all: a figure with a character dropped or cut off is another figure. When nothing
// of a text goes in, the field keeps what it had. Text set by the program is shown whole (an
// over-long one can be shortened, never lengthened). Either call also makes the field show
// text set by the program from its start.
void SetTypingMaxLength(QLineEdit *edit, int maxLength);
void SetAccepted(QLineEdit *edit, Accepted chars);
// A field stored in an archive record width characters wide: typing stops at the width, and no
// way in brings a character the archive would store as "?".
void SetArchivedField(QLineEdit *edit, int width);

// Text set by the program shows from its start, not its tail: the caret goes to the front.
void ShowTextFromStart(QLineEdit *edit);

// Sets a text as the program does and shows it from its start, also when the field already
// holds that text: Qt then sends no change notice, yet moves the caret to the end.
void SetProgramText(QLineEdit *edit, const QString &text);

// Digits only: Backspace, Delete, Left, Right and 0-9 pass (and "," when allowComma); Return
// and Tab keep their roles; every other key press is discarded, the paste keys included.
// Text pasted from the menu or the mouse, dropped or from an input method goes in only whole.
void InstallDigitFilter(QLineEdit *edit, bool allowComma = false);
// The same where the keys reach another widget than the edit (an editable combo).
void InstallDigitFilter(QWidget *keys, QLineEdit *edit, bool allowComma = false);

// An editable combo as a pick list: its text changes only by the user's choice in its open
// list or by typing. No completion, no insertion of typed items, no item selected; the wheel
// and the up and down keys leave a closed list alone (Alt+Down and F4 still open it), and the
// wheel gives it no focus.
void SetupPickList(QComboBox *combo);

// --- Buttons -------------------------------------------------------------------------------

// A focused button reacts to Return and keypad Enter as to Space, and is never pressed from a
// field (not auto-default); however it got the focus, it shows it.
void ClickOnReturn(QAbstractButton *button);
// ClickOnReturn for every push button of a window.
void SetupButtons(QWidget *window);

// Escape leaves the dialog open: it closes only through its own buttons.
void IgnoreEscape(QDialog *dialog);

// --- Status line and look ------------------------------------------------------------------

// Mouse over ctl shows hint in the status line; mouse over a background clears it.
void SetHint(QWidget *ctl, QLabel *status, const QString &hint);
void ClearHintOn(QWidget *background, QLabel *status);

// A vertical gradient from top to bottom as the widget's background.
void SetVerticalGradient(QWidget *w, const QColor &top, const QColor &bottom);

} // namespace forms
