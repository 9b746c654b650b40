#include "ProcessLocale.h"
#include "app/Startup.h"
#include "runtime/FormatSettings.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // QApplication has set the C library's locale from LANG and LC_ALL, as on a desktop.
    if (!DesktopLocaleInstalled())
        return 1;
    SetupApplication(app);
    // As at start-up: the long-lived windows have set the formats before anything runs.
    rt::SetItalianFormats();
    return RUN_ALL_TESTS();
}
