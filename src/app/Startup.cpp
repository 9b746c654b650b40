#include "app/Startup.h"

#include "fleet/Flotta.h"
#include "runtime/FormatSettings.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QWidget>

void SetupApplication(QApplication &app)
{
    app.setApplicationName(QStringLiteral("Tragora"));
    app.setApplicationDisplayName(QStringLiteral("Tragora"));
    // Only the three exits end the program, never the last window closing.
    app.setQuitOnLastWindowClosed(false);
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    auto *qt = new QTranslator(&app);
    if (qt->load(QLocale(QLocale::Italian), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(qt);
}

namespace {
// Stands in for the login window until it exists; closing it ends the program.
class Placeholder : public QWidget {
protected:
    void closeEvent(QCloseEvent *) override { QApplication::quit(); }
};
QWidget *g_placeholder = nullptr;
} // namespace

void CreateForms()
{
    // The working windows set the process-wide formats as they are created.
    rt::SetItalianFormats();
    g_placeholder = new Placeholder;
    g_placeholder->setWindowTitle(QStringLiteral(" Tragora"));
    g_placeholder->resize(434, 419);
    g_placeholder->show();
    frmFlotta = new TfrmFlotta;
}

int RunApplication(int argc, char **argv)
{
    QApplication app(argc, argv);
    SetupApplication(app);
    CreateForms();
    return app.exec();
}
