#include "TestEnv.h"

#include "fleet/AllegaCartella.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

class AllegaCartellaDialog : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        w = std::make_unique<TfrmAllegaCartella>();
    }
    template <class T> T *ctl(const char *name) const
    {
        T *c = w->findChild<T *>(QLatin1String(name));
        EXPECT_NE(c, nullptr) << name;
        return c;
    }
    QLineEdit *path(int k) const { return ctl<QLineEdit>(k == 1 ? "txtFile01" : k == 2 ? "txtFile02" : "txtFile03"); }
    QPushButton *apri(int k) const { return ctl<QPushButton>(k == 1 ? "btnApri01" : k == 2 ? "btnApri02" : "btnApri03"); }
    std::unique_ptr<TfrmAllegaCartella> w;
};

TEST_F(AllegaCartellaDialog, OnlySlotsWithAPathCanBeOpened)
{
    for (int k = 1; k <= 3; ++k)
        EXPECT_FALSE(apri(k)->isEnabled());
    path(2)->setText(QStringLiteral("/srv/docs/libretto.pdf"));
    EXPECT_FALSE(apri(1)->isEnabled());
    EXPECT_TRUE(apri(2)->isEnabled());
    EXPECT_FALSE(apri(3)->isEnabled());
    path(2)->setText(QStringLiteral("  "));
    EXPECT_FALSE(apri(2)->isEnabled());
}

TEST_F(AllegaCartellaDialog, BrowseChoosesCancelKeepsClearEmpties)
{
    path(1)->setText(QStringLiteral("/srv/a.pdf"));
    dialogs.files = {QString(), QStringLiteral("/srv/README")};
    QTest::mouseClick(ctl<QPushButton>("btnSfoglia01"), Qt::LeftButton); // cancelled
    EXPECT_EQ(path(1)->text(), "/srv/a.pdf");
    EXPECT_TRUE(apri(1)->isEnabled());
    ASSERT_EQ(dialogs.fileDialogTitles.size(), 1);
    EXPECT_EQ(dialogs.fileDialogTitles[0], "Selezionare il file da allegare:");
    EXPECT_EQ(dialogs.fileDialogFilters[0], "Tutti i file (*)"); // also files without an extension

    QTest::mouseClick(ctl<QPushButton>("btnSfoglia03"), Qt::LeftButton);
    EXPECT_EQ(path(3)->text(), "/srv/README");
    EXPECT_TRUE(apri(3)->isEnabled());

    ctl<QLineEdit>("txtDesc01")->setText(QStringLiteral("Libretto"));
    QTest::mouseClick(ctl<QToolButton>("imgCancella01"), Qt::LeftButton);
    EXPECT_EQ(path(1)->text(), "");
    EXPECT_FALSE(apri(1)->isEnabled());
    EXPECT_EQ(ctl<QLineEdit>("txtDesc01")->text(), "Libretto");
}

TEST_F(AllegaCartellaDialog, OpenHandsTheTrimmedPath)
{
    const QString target = QDir(dir.path()).filePath(QStringLiteral("polizza assicurativa.pdf"));
    path(2)->setText(QStringLiteral("  ") + target + QStringLiteral(" "));
    QTest::mouseClick(apri(2), Qt::LeftButton);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], QStringList{target});
}

TEST_F(AllegaCartellaDialog, UnknownModeWordStaysOpenAndWritesNothing)
{
    w->show();
    ctl<QLabel>("lblMemory")->setText(QStringLiteral("altro"));
    QTest::mouseClick(ctl<QPushButton>("btnApplica"), Qt::LeftButton);
    EXPECT_TRUE(w->isVisible());
    QTest::mouseClick(ctl<QPushButton>("btnAnnulla"), Qt::LeftButton);
    EXPECT_FALSE(w->isVisible());
}
