#include <QFile>
#include <gtest/gtest.h>

// The artwork is compiled in and registered in every program that links the windows.
TEST(Resources, AreRegistered)
{
    EXPECT_TRUE(QFile::exists(QStringLiteral(":/common/empty.svg")));
}
