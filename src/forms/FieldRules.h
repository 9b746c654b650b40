#pragma once
// Focus highlight, exit rules, Return chains, key filters, typing limits and status-line hints:
// the field behaviour the windows share. Each helper is an event filter owned by its widget.
#include <QColor>
#include <QList>
#include <QString>
#include <functional>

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

// Return (also from the keypad) in fields[i] moves the focus to fields[i + 1]; the last
// goes back to the first when wrap is set.
void SetReturnChain(const QList<QWidget *> &fields, bool wrap = true);

// Digits only: Backspace, Delete, Left, Right and 0-9 pass (and "," when allowComma);
// Return and Tab keep their roles; every other key press is discarded.
void InstallDigitFilter(QLineEdit *edit, bool allowComma = false);

// The maximum length limits typing and pasting only; text set by the program is shown whole.
void SetTypingMaxLength(QLineEdit *edit, int maxLength);
// The same for an edit inside another focus widget (the line edit of an editable combo).
void SetTypingMaxLength(QWidget *focusWidget, QLineEdit *edit, int maxLength);

// Mouse over ctl shows hint in the status line; mouse over a background clears it.
void SetHint(QWidget *ctl, QLabel *status, const QString &hint);
void ClearHintOn(QWidget *background, QLabel *status);

// A vertical gradient from top to bottom as the widget's background.
void SetVerticalGradient(QWidget *w, const QColor &top, const QColor &bottom);

} // namespace forms
