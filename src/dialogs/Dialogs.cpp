/*
 * Routes every message box, modal window, file choice and print dialog through one service: a
 * test's service when one was installed with SetDialogService, otherwise the real one built on Qt
 * widgets. The real service leaves the setup of each box and dialog to the public Prepare
 * functions and maps box results through MessageAnswer. A test can therefore check that same setup
 * and mapping without showing anything.
 */
#include "Dialogs.h"

#include "PrintDialog.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QFileDialog>
#include <QStringList>
#include <QMessageBox>
#include <QPointer>

namespace dialogs {
namespace {

// Ends a nested event loop when the watched window is hidden or destroyed.
class HideWatcher : public QObject {
public:
    HideWatcher(QWidget *w, QEventLoop *loop) : m_loop(loop) { w->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Hide)
            m_loop->quit();
        // Returning false lets the hide event still reach the window.
        return false;
    }

private:
    QEventLoop *m_loop;
};

class RealDialogs : public DialogService {
public:
    MsgResult messageDlg(const QString &text, MsgType type, MsgButtons buttons) override
    {
        QMessageBox box(QApplication::activeWindow());
        PrepareMessageBox(box, text, type, buttons);
        return MessageAnswer(box.exec(), buttons);
    }

    void showMessage(const QString &text) override
    {
        QMessageBox box(QApplication::activeWindow());
        PreparePlainMessageBox(box, text);
        box.exec();
    }

    int showModal(QWidget *window) override
    {
        // A QDialog runs its own modal loop and returns its result code; any other widget gets a
        // local loop.
        if (auto *dlg = qobject_cast<QDialog *>(window))
            return dlg->exec();
        QPointer<QWidget> guard(window);
        QEventLoop loop;
        HideWatcher watcher(window, &loop);
        // A window deleted while open sends no Hide event to wait for, so its destruction also
        // ends the loop.
        QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
        window->setWindowModality(Qt::ApplicationModal);
        window->show();
        // Blocks here, still processing events, until the window is hidden or destroyed.
        loop.exec();
        // A plain window has no result code, so callers get 0.
        return 0;
    }

    QString openFile(QWidget *parent, const QString &title, const QString &filter) override
    {
        QFileDialog dialog(parent);
        PrepareOpenFileDialog(dialog, title, filter);
        // A cancelled dialog, or an accepted one with no selection, gives an empty text.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return dialog.selectedFiles().constFirst();
    }

    bool printDialog(QPrinter *printer, QWidget *parent) override { return RunPrintDialog(printer, parent); }
};

RealDialogs g_real;
DialogService *g_service = nullptr;

// An installed service wins; otherwise the static real one answers.
DialogService &service() { return g_service ? *g_service : g_real; }

} // namespace

MsgResult MessageDlg(const QString &text, MsgType type, MsgButtons buttons)
{
    return service().messageDlg(text, type, buttons);
}

void ShowMessage(const QString &text) { service().showMessage(text); }
int ShowModal(QWidget *window) { return service().showModal(window); }

QString OpenFileDialog(QWidget *parent, const QString &title, const QString &filter)
{
    return service().openFile(parent, title, filter);
}

bool ExecPrintDialog(QPrinter *printer, QWidget *parent) { return service().printDialog(printer, parent); }

void PrepareMessageBox(QMessageBox &box, const QString &text, MsgType type, MsgButtons buttons)
{
    // Both arrays are indexed by MsgType and follow its order: Warning, Error, Information,
    // Confirmation.
    static const char *titles[] = {"Attenzione", "Errore", "Informazione", "Conferma"};
    static const QMessageBox::Icon icons[] = {QMessageBox::Warning, QMessageBox::Critical,
                                              QMessageBox::Information, QMessageBox::Question};
    box.setWindowTitle(QString::fromUtf8(titles[int(type)]));
    box.setIcon(icons[int(type)]);
    box.setText(text);
    if (buttons == MsgButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
    } else {
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Ok);
    }
}

MsgResult MessageAnswer(int result, MsgButtons buttons)
{
    switch (result) {
    case QMessageBox::Yes: return MsgResult::Yes;
    case QMessageBox::No: return MsgResult::No;
    case QMessageBox::Ok: return MsgResult::Ok;
    // Any other result, such as a box closed with Escape, maps to the negative answer of its
    // button set.
    default: return buttons == MsgButtons::YesNo ? MsgResult::No : MsgResult::Cancel;
    }
}

void PreparePlainMessageBox(QMessageBox &box, const QString &text)
{
    // A plain box is titled with the application's display name, not a kind.
    box.setWindowTitle(QApplication::applicationDisplayName());
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
}

void PrepareOpenFileDialog(QFileDialog &dialog, const QString &title, const QString &filter)
{
    dialog.setWindowTitle(title);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Qt takes "*.*" literally (a dot is required). Each entry gets its real patterns appended
    // as a last parenthesised group, which the dialog uses for matching and, with the details
    // hidden, leaves out of the text it shows: the user reads the entry exactly as given.
    QStringList entries;
    for (const QString &entry : filter.split(QStringLiteral(";;"), Qt::SkipEmptyParts)) {
        // The last parentheses hold the patterns: "Tutti i file (*.*)" gives ["*.*"], rewritten to
        // "*", and the entry becomes "Tutti i file (*.*) (*)".
        const qsizetype open = entry.lastIndexOf(u'(');
        const qsizetype close = entry.lastIndexOf(u')');
        QStringList patterns;
        if (open >= 0 && close > open)
            patterns = entry.mid(open + 1, close - open - 1).split(u' ', Qt::SkipEmptyParts);
        for (QString &p : patterns)
            if (p == QLatin1String("*.*"))
                p = QStringLiteral("*");
        // An entry without parentheses, or with empty ones, matches every file.
        if (patterns.isEmpty())
            patterns << QStringLiteral("*");
        entries << entry + QStringLiteral(" (") + patterns.join(u' ') + u')';
    }
    // HideNameFilterDetails hides the appended last group, so the user sees only the original
    // text.
    dialog.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(entries);
}

void SetDialogService(DialogService *s) { g_service = s; }

} // namespace dialogs
