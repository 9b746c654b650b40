#include "app/Startup.h"
#include "runtime/FormatSettings.h"

#include <QApplication>
#include <clocale>
#include <cstdio>
#include <string>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    // QApplication has set the C library's locale from LANG and LC_ALL, as on a desktop. When the
    // machine lacks that locale the C library silently stays in "C", and a run meant to prove the
    // program on that desktop would prove nothing: refuse it. (Asked again, then put back as Qt
    // left it: Qt may have moved LC_CTYPE to UTF-8.)
    const std::string asSet = std::setlocale(LC_ALL, nullptr);
    const bool available = std::setlocale(LC_ALL, "") != nullptr;
    std::setlocale(LC_ALL, asSet.c_str());
    if (!available) {
        std::fprintf(stderr, "The locale that LANG/LC_ALL ask for is not installed here: "
                             "run scripts/install-deps.sh, or run the tests without it.\n");
        return 1;
    }
    SetupApplication(app);
    // As at start-up: the long-lived windows have set the formats before anything runs.
    rt::SetItalianFormats();
    return RUN_ALL_TESTS();
}
