#include "TrovaFlottaFixture.h"

#include "fleet/Disponibili.h"
#include "fleet/rules/FleetList.h"
#include "report/Report.h"

#include <QDir>
#include <QPushButton>

using namespace fixture;

namespace {

class DisponibiliTest : public listfix::ListWindowTest<TfrmDisponibili> {
protected:
    QStringList plates() const { return column(39, 12); }
};

} // namespace

TEST_F(DisponibiliTest, ListsOnlyTheCardsMarkedAvailable)
{
    Card odd = Vehicle("Opel", "Corsa", "OD1");
    odd[fleet::Disponibile] = QStringLiteral("si");
    WriteFleet({Vehicle("Fiat", "Punto", "SI1"), Vehicle("Fiat", "Panda", "NO1", "", "No"),
                Vehicle("Alfa", "Giulia", "SI2"), odd, Vehicle("Iveco", "Daily", "EM1", "", "")});
    open();
    EXPECT_EQ(plates(), (QStringList{"SI2", "SI1"}));
    EXPECT_EQ(win->list().itemIndex(), -1);
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(DisponibiliTest, EmptyOrMissingArchiveGivesAnEmptyListAndTrovaSaysSo)
{
    open();
    EXPECT_EQ(win->list().count(), 0);
    EXPECT_TRUE(QFile::exists(fleet::FleetArchivePath()));
    EXPECT_TRUE(dialogs.shown.isEmpty());
    QTest::mouseClick(button("btnTrova"), Qt::LeftButton);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
}

TEST_F(DisponibiliTest, AnUnreadableArchiveSaysSoInAPlainBox)
{
    ASSERT_TRUE(QDir().mkdir(fleet::FleetArchivePath()));
    QList<bool> onScreen;
    dialogs.onMessage = [&](const ScriptedDialogs::Shown &) { onScreen.append(OnScreen(win.get())); };
    open();
    EXPECT_EQ(win->list().count(), 0);
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(onScreen, QList<bool>{true}) << "the window is shown first, its message over it";
    EXPECT_EQ(dialogs.lastKind(), QStringLiteral("plain"));
    EXPECT_EQ(dialogs.lastText(), rt::ArchiveErrorMessage());
}

TEST_F(DisponibiliTest, DoubleClickLoadsTheChosenCardIntoTheVehicleCard)
{
    // The later card gives the same line but is not available: the listed one is loaded.
    Card listed = Vehicle("Fiat", "Doblo", "EQ1", "Rossi");
    listed[fleet::Colore] = QStringLiteral("Bianco");
    Card later = listed;
    later[fleet::Colore] = QStringLiteral("Nero");
    later[fleet::Disponibile] = QStringLiteral("No");
    WriteFleet({Vehicle("Alfa", "Giulia", "AA1"), listed, later});
    CardStandIn card;
    open();
    ASSERT_EQ(plates(), (QStringList{"AA1", "EQ1"}));
    DoubleClickRow(listView(), 1);
    EXPECT_EQ(card.text("txtColore"), QStringLiteral("Bianco"));
    EXPECT_EQ(card.text("txtTarga"), QStringLiteral("EQ1"));
    EXPECT_TRUE(card.chk()->isChecked());
    EXPECT_EQ(card.text("lblPosizione"), QStringLiteral("2"));
    EXPECT_FALSE(win->isVisible());
    EXPECT_EQ(win->list().count(), 0);
}

TEST_F(DisponibiliTest, EachShowingForgetsThePreviousKey)
{
    WriteFleet({Vehicle("Fiat", "Punto", "AA1", "Rossi"), Vehicle("Iveco", "Daily", "BB2", "Rossi")});
    open();
    win->findChild<QLineEdit *>(QStringLiteral("txtTrova"))->setText(QStringLiteral("rossi"));
    QTest::mouseClick(button("btnTrova"), Qt::LeftButton);
    QTest::mouseClick(button("btnTrova"), Qt::LeftButton);
    EXPECT_EQ(win->list().itemIndex(), 1);
    EXPECT_EQ(TfrmDisponibili::LastSearchKey(), QStringLiteral("rossi"));
    QTest::mouseClick(button("btnChiudi"), Qt::LeftButton);
    EXPECT_FALSE(win->isVisible());
    open();
    EXPECT_TRUE(TfrmDisponibili::LastSearchKey().isEmpty());
    EXPECT_TRUE(win->findChild<QLineEdit *>(QStringLiteral("txtTrova"))->text().isEmpty());
}

TEST_F(DisponibiliTest, TheCardsDisponibiliOpensTheList)
{
    WriteFleet({Vehicle("Fiat", "Punto", "AB123CD", "", "No"), Vehicle("Iveco", "Daily", "XY987ZZ")});
    CardStandIn card;
    QStringList seen;
    dialogs.onModal = [&](QWidget *w) {
        auto *list = qobject_cast<TfrmDisponibili *>(w);
        if (!list)
            return 0;
        list->show();
        seen = list->list().texts();
        DoubleClickRow(list->findChild<QListView *>(QStringLiteral("lstRecords")), 0);
        return 0;
    };
    card.card()->cmdDisponibiliClick();
    EXPECT_EQ(dialogs.modalClasses, QStringList{"TfrmDisponibili"});
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(card.text("txtTarga"), QStringLiteral("XY987ZZ"));
    EXPECT_EQ(card.text("lblPosizione"), QStringLiteral("2"));
}

TEST_F(DisponibiliTest, StampaOfAnEmptyListPrintsTitleAndFooter)
{
    open();
    dialogs.printAnswers = {false};
    QTest::mouseClick(button("btnStampa"), Qt::LeftButton);
    EXPECT_EQ(dialogs.printDialogs, 1);
    report::Report *rep = win->frxReport();
    EXPECT_EQ(rep->memo(QStringLiteral("txtTitolo"))->text(), QStringLiteral("Riepilogo automezzi disponibili"));
    ASSERT_EQ(rep->pages().size(), 1);
    EXPECT_TRUE(rep->pages().first().textsOf(QStringLiteral("txtRiepilogo")).isEmpty());
    EXPECT_EQ(rep->pages().first().textsOf(QStringLiteral("txtPagina")).size(), 1);
}
