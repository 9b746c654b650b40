#include "app/Startup.h"

#include "app/Avvio.h"
#include "app/CambiaPassword.h"
#include "app/Password.h"
#include "fleet/Flotta.h"
#include "trips/MenuServizi.h"
#include "trips/Servizi.h"
#include "runtime/FormatSettings.h"
#include "summary/MenuRiepCosti.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QWidget>

void SetupApplication(QApplication &app)
{
    // No display name: the platform would append it to every caption.
    app.setApplicationName(QStringLiteral("Tragora"));
    // Only the three exits end the program, never the last window closing.
    app.setQuitOnLastWindowClosed(false);
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    auto *qt = new QTranslator(&app);
    if (qt->load(QLocale(QLocale::Italian), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(qt);
}

namespace {
std::function<void()> g_terminateHook;
}

void TerminateApplication()
{
    if (g_terminateHook)
        g_terminateHook();
    else
        QCoreApplication::exit(0);
}

void SetTerminateHook(std::function<void()> hook)
{
    g_terminateHook = std::move(hook);
}

void ReturnToStartMenu()
{
    // Closing a register or the summary query (or the year chooser without a year) brings the
    // start menu back; only this folder knows the start menu.
    if (!frmAvvio)
        return;
    if (frmFlotta)
        QObject::connect(frmFlotta, &TfrmFlotta::closed, frmAvvio, &QWidget::show);
    if (frmMenuServizi)
        QObject::connect(frmMenuServizi, &TfrmMenuServizi::closed, frmAvvio, &QWidget::show);
    if (frmServizi)
        QObject::connect(frmServizi, &TfrmServizi::closed, frmAvvio, &QWidget::show);
    if (frmMenuRiepCosti)
        QObject::connect(frmMenuRiepCosti, &TfrmMenuRiepCosti::closed, frmAvvio, &QWidget::show);
}

void CreateForms()
{
    // The working windows set the process-wide formats as they are created.
    rt::SetItalianFormats();
    // The long-lived windows, in their fixed order; the windows for one use are created by
    // whoever opens them. The login window is the main window and the only one shown.
    frmPassword = new TfrmPassword;
    frmAvvio = new TfrmAvvio;
    frmCambiaPassword = new TfrmCambiaPassword;
    frmFlotta = new TfrmFlotta;
    frmMenuServizi = new TfrmMenuServizi;
    frmServizi = new TfrmServizi;
    frmMenuRiepCosti = new TfrmMenuRiepCosti;
    ReturnToStartMenu();
    frmPassword->show();
}

void DestroyForms()
{
    delete frmMenuRiepCosti;
    frmMenuRiepCosti = nullptr;
    delete frmServizi;
    frmServizi = nullptr;
    delete frmMenuServizi;
    frmMenuServizi = nullptr;
    delete frmFlotta;
    frmFlotta = nullptr;
    delete frmCambiaPassword;
    frmCambiaPassword = nullptr;
    delete frmAvvio;
    frmAvvio = nullptr;
    delete frmPassword;
    frmPassword = nullptr;
}

int RunApplication(int argc, char **argv)
{
    QApplication app(argc, argv);
    SetupApplication(app);
    CreateForms();
    const int rc = app.exec();
    DestroyForms();
    return rc;
}
