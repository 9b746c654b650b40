// The main of the rules' tests: a QCoreApplication, no platform and no widgets, set up as the
// program is at start-up where it touches the rules (the Italian locale and formats).
#include "ProcessLocale.h"
#include "runtime/FormatSettings.h"

#include <QCoreApplication>
#include <QLocale>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    // QCoreApplication has set the C library's locale from LANG and LC_ALL, as on a desktop.
    if (!DesktopLocaleInstalled())
        return 1;
    app.setApplicationName(QStringLiteral("Tragora"));
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    rt::SetItalianFormats();
    return RUN_ALL_TESTS();
}
