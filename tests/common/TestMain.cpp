#include "app/Startup.h"
#include "runtime/FormatSettings.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    SetupApplication(app);
    // As at start-up: the long-lived windows have set the formats before anything runs.
    rt::SetItalianFormats();
    return RUN_ALL_TESTS();
}
