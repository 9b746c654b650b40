/*
 * Routes every message, modal window, file choice and print dialog of the program through one
 * DialogService: the free functions below ask service(), which gives the service set by
 * SetDialogService or, while none is set, the built-in Qt one. The built-in service shows Qt
 * message boxes over the active window. It runs a QDialog with exec, and any other window in a
 * nested event loop that ends when the window hides or is destroyed.
 */
#include "Dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>

namespace forms {
namespace {

// Ends a nested event loop when the watched window is hidden or destroyed.
class HideWatcher : public QObject {
public:
    // The filter is installed on w itself, so it sees w's Hide event; it returns false, so w still
    // handles every event it gets.
    HideWatcher(QWidget *w, QEventLoop *loop) : m_loop(loop) { w->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Hide)
            m_loop->quit();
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
        // Both arrays are indexed by the MsgType value, so their order must follow that
        // enumeration's.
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
        switch (box.exec()) {
        case QMessageBox::Yes: return MsgResult::Yes;
        case QMessageBox::No: return MsgResult::No;
        case QMessageBox::Ok: return MsgResult::Ok;
        // Any other result, such as a box closed without one of the listed buttons, counts as the
        // negative answer: No for a yes or no question, Cancel otherwise.
        default: return buttons == MsgButtons::YesNo ? MsgResult::No : MsgResult::Cancel;
        }
    }

    void showMessage(const QString &text) override
    {
        QMessageBox box(QApplication::activeWindow());
        box.setWindowTitle(QApplication::applicationDisplayName());
        box.setText(text);
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
    }

    int showModal(QWidget *window) override
    {
        // A QDialog runs its own modal loop and its exec result is returned; any other window
        // returns 0 once its loop ends.
        if (auto *dlg = qobject_cast<QDialog *>(window))
            return dlg->exec();
        QPointer<QWidget> guard(window);
        QEventLoop loop;
        HideWatcher watcher(window, &loop);
        // The watcher ends the loop on a hide; this connection ends it when the window is
        // destroyed without being hidden first.
        QObject::connect(window, &QObject::destroyed, &loop, &QEventLoop::quit);
        window->setWindowModality(Qt::ApplicationModal);
        window->show();
        loop.exec();
        return 0;
    }

    QString openFile(QWidget *parent, const QString &title, const QString &filter) override
    {
        return QFileDialog::getOpenFileName(parent, title, QString(), filter);
    }

    bool printDialog(QPrinter *printer, QWidget *parent) override
    {
        QPrintDialog dlg(printer, parent);
        return dlg.exec() == QDialog::Accepted;
    }
};

RealDialogs g_real;
DialogService *g_service = nullptr;

// A null g_service, as at start or after SetDialogService(nullptr), falls back to the built-in
// service.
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

void SetDialogService(DialogService *s) { g_service = s; }
DialogService *CurrentDialogService() { return &service(); }

} // namespace forms
