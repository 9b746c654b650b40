// The trip card on an Italian desktop, driven by keys and clicks: QApplication has set the C
// library's locale from LANG, whose decimal separator is ",", before the card is built.
#include "ProcessLocale.h"
#include "ServiziFixture.h"

#include <QPushButton>
#include <QToolButton>
#include <optional>

using namespace trips;

namespace {

class ServiziItalianDesktopTest : public ServiziTest {
protected:
    void SetUp() override
    {
        m_locale.emplace("it_IT.UTF-8");
        ASSERT_TRUE(m_locale->set()) << "it_IT.UTF-8 is missing: run scripts/install-deps.sh";
        ASSERT_EQ(ProcessLocale::DecimalPoint(), ",");
        ServiziTest::SetUp();
    }
    void TearDown() override
    {
        ServiziTest::TearDown();
        m_locale.reset();
    }
    // Reaches the field as Tab does (its text selected), types the keys and leaves it with Tab.
    void enter(QLineEdit *e, const QString &keys)
    {
        e->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(e, keys);
        QTest::keyClick(e, Qt::Key_Tab);
    }

private:
    std::optional<ProcessLocale> m_locale;
};

} // namespace

TEST_F(ServiziItalianDesktopTest, KilometresAndAmountsAsOnAnyDesktop)
{
    fillMandatory();
    enter(ctl->txtKmPartenza, QStringLiteral("12000"));
    enter(ctl->txtKmRientro, QStringLiteral("12350"));
    QTest::mouseClick(ctl->btnCalcolaKm, Qt::LeftButton);
    EXPECT_EQ(ctl->txtKmPercorsi->text(), QStringLiteral("350"));

    enter(ctl->txtImporto01, QStringLiteral("12"));
    EXPECT_EQ(ctl->txtImporto01->text(), QStringLiteral("12,00"));
    enter(ctl->txtImporto01, QStringLiteral("12,5"));
    EXPECT_EQ(ctl->txtImporto01->text(), QStringLiteral("12,50"));
    enter(ctl->txtImporto01, QStringLiteral("10,5"));
    enter(ctl->txtImporto02, QStringLiteral("20,25"));
    enter(ctl->txtLitri01, QStringLiteral("20"));
    enter(ctl->txtLitri02, QStringLiteral("15"));
    QTest::mouseClick(ctl->btnCalcolaRif, Qt::LeftButton);
    EXPECT_EQ(ctl->txtImporto01->text(), QStringLiteral("10,50"));
    EXPECT_EQ(ctl->txtImportoTot->text(), QStringLiteral("30,75"));
    EXPECT_EQ(ctl->txtLitriTot->text(), QStringLiteral("35"));

    // What the save stores is what the card shows.
    QTest::mouseClick(ctl->cmdSalva, Qt::LeftButton);
    const TSchedaViaggio rec = readRecord(1);
    EXPECT_EQ(rec.text(KmPercorsi), QStringLiteral("350"));
    EXPECT_EQ(rec.text(Rif(0, Importo)), QStringLiteral("10,50"));
    EXPECT_EQ(rec.text(Rif(1, Importo)), QStringLiteral("20,25"));
    EXPECT_EQ(rec.text(ImportoTot), QStringLiteral("30,75"));
    EXPECT_EQ(rec.text(LitriTot), QStringLiteral("35"));
}
