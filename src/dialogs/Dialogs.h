#pragma once
// Message boxes, modal windows and the file and print dialogs, behind one seam:
// tests install their own DialogService that answers from a script and records what was shown.
#include <QString>

class QWidget;
class QPrinter;
class QFileDialog;
class QMessageBox;

namespace dialogs {

enum class MsgType { Warning, Error, Information, Confirmation };
enum class MsgButtons { OkCancel, YesNo };
enum class MsgResult { Ok, Cancel, Yes, No };

class DialogService {
public:
    virtual ~DialogService() = default;
    virtual MsgResult messageDlg(const QString &text, MsgType type, MsgButtons buttons) = 0;
    virtual void showMessage(const QString &text) = 0;
    // Shows a window modally and returns when it is closed; the result is the dialog's.
    virtual int showModal(QWidget *window) = 0;
    // The chosen path, or an empty text when the user cancelled.
    virtual QString openFile(QWidget *parent, const QString &title, const QString &filter) = 0;
    // The standard print dialog; false when the user cancelled.
    virtual bool printDialog(QPrinter *printer, QWidget *parent) = 0;
};

// A typed box: its kind and buttons; the answer.
MsgResult MessageDlg(const QString &text, MsgType type, MsgButtons buttons);
// A plain box with one OK button.
void ShowMessage(const QString &text);
int ShowModal(QWidget *window);
QString OpenFileDialog(QWidget *parent, const QString &title, const QString &filter);
bool ExecPrintDialog(QPrinter *printer, QWidget *parent);

// Sets up the typed box that the real service shows: the title and icon of its kind, the text,
// and its buttons, Yes or OK the default.
void PrepareMessageBox(QMessageBox &box, const QString &text, MsgType type, MsgButtons buttons);
// The answer of a typed box that ended with result (what QMessageBox::exec gives): a box closed
// without Yes, No or OK (Escape, the title bar) answers No or Cancel, never going on.
MsgResult MessageAnswer(int result, MsgButtons buttons);
// Sets up the plain box that the real service shows: the text and one OK button.
void PreparePlainMessageBox(QMessageBox &box, const QString &text);

// Sets up the open-file dialog that the real service runs: Qt's own dialog, one existing file,
// the filter texts shown as given, and "*.*" listing every file as users expect it to, names
// without a dot included.
void PrepareOpenFileDialog(QFileDialog &dialog, const QString &title, const QString &filter);

// nullptr restores the real dialogs. The service is not owned.
void SetDialogService(DialogService *service);

} // namespace dialogs
