#include "TrovaServiziFixture.h"

#include "report/Report.h"
#include "trips/InCorso.h"
#include "trips/rules/TripList.h"

#include <QDir>
#include <QFile>
#include <QPushButton>

using namespace tripfix;

namespace {

class InCorsoTest : public listfix::ListWindowTest<TfrmInCorso> {
protected:
    void SetUp() override
    {
        ListWindowTest::SetUp();
        card = std::make_unique<TripCardStandIn>();
    }
    void TearDown() override
    {
        win.reset();
        card.reset();
        ListWindowTest::TearDown();
    }
    QStringList plates() const { return column(94, 10); }

    std::unique_ptr<TripCardStandIn> card;
};

} // namespace

TEST_F(InCorsoTest, ListsOnlyTheTripsMarkedInProgressSorted)
{
    WriteTrips({Travel("15/03/2025", "", "Roma", "SI1", "Sì"), Travel("01/03/2025", "", "Napoli", "NO1", "No"),
                Travel("02/04/2025", "", "Bari", "SI2", "Sì"), Travel("01/01/2025", "", "Pisa", "EM1", ""),
                Travel("01/01/2025", "", "Lucca", "OD1", "si"), Travel("09/09/2025", "", "Asti", "SI3", "Sì")});
    open();
    EXPECT_EQ(plates(), (QStringList{"SI2", "SI3", "SI1"}));
    EXPECT_EQ(win->list().itemIndex(), -1);
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(InCorsoTest, NoTripInProgressOrMissingArchiveGivesAnEmptyListAndTrovaSaysSo)
{
    open();
    EXPECT_EQ(win->list().count(), 0);
    EXPECT_TRUE(QFile::exists(YearPath()));
    WriteTrips({Travel("01/03/2025", "", "Roma", "NO1", "No")});
    open();
    EXPECT_EQ(win->list().count(), 0);
    EXPECT_TRUE(dialogs.shown.isEmpty());
    QTest::mouseClick(button("btnTrova"), Qt::LeftButton);
    EXPECT_EQ(dialogs.lastKind(), QStringLiteral("plain"));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
}

TEST_F(InCorsoTest, AnUnreadableArchiveSaysSoInAPlainBox)
{
    ASSERT_TRUE(QDir().mkdir(YearPath()));
    QList<bool> onScreen;
    dialogs.onMessage = [&](const ScriptedDialogs::Shown &) { onScreen.append(OnScreen(win.get())); };
    open();
    EXPECT_EQ(win->list().count(), 0);
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(onScreen, QList<bool>{true}) << "the window is shown first, its message over it";
    EXPECT_EQ(dialogs.lastKind(), QStringLiteral("plain"));
    EXPECT_EQ(dialogs.lastText(), rt::ArchiveErrorMessage());
}

TEST_F(InCorsoTest, DoubleClickLoadsTheTripListedNotALaterOneWithTheSameLine)
{
    // Only the first is in progress; the later one gives the same line.
    Trip listed = Travel("01/03/2025", "", "Roma", "EQ1", "Sì");
    listed[trips::Scopo] = QStringLiteral("Consegna");
    Trip later = listed;
    later[trips::Scopo] = QStringLiteral("Ritiro");
    later[trips::ViaggioInCorso] = QStringLiteral("No");
    WriteTrips({Travel("01/01/2025", "", "Asti", "AA1", "Sì"), listed, later});
    open();
    ASSERT_EQ(plates(), (QStringList{"AA1", "EQ1"}));
    ASSERT_EQ(trips::TripListLine(MakeTrip(listed)), trips::TripListLine(MakeTrip(later)));
    DoubleClickRow(listView(), 1);
    EXPECT_EQ(card->field(trips::Scopo), QStringLiteral("Consegna"));
    EXPECT_EQ(card->field(trips::Targa), QStringLiteral("EQ1"));
    EXPECT_TRUE(card->chk()->isChecked());
    EXPECT_EQ(card->text("lblPosizione"), QStringLiteral("2"));
    EXPECT_FALSE(win->isVisible());
    EXPECT_EQ(win->list().count(), 0);
}

TEST_F(InCorsoTest, NoLoadWithoutSelectionOrWhenTheTripIsGone)
{
    WriteTrips({Travel("01/03/2025", "", "Roma", "R1", "Sì")});
    open();
    win->list().setItemIndex(-1);
    QTest::mouseDClick(listView()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(400, 250));
    EXPECT_FALSE(win->isVisible());
    EXPECT_EQ(card->text("lblPosizione"), QString());

    open();
    ASSERT_TRUE(QFile::resize(YearPath(), 0));
    DoubleClickRow(listView(), 0);
    EXPECT_FALSE(win->isVisible());
    EXPECT_EQ(card->field(trips::Targa), QStringLiteral("prima"));
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(InCorsoTest, FindNextAndEachShowingForgetsThePreviousKey)
{
    WriteTrips({Travel("01/03/2025", "", "Roma", "AA1", "Sì"), Travel("02/03/2025", "", "Napoli", "BB2", "Sì"),
                Travel("03/03/2025", "", "Roma Nord", "CC3", "Sì")});
    open();
    txtTrova()->setText(QStringLiteral("ROMA"));
    QTest::mouseClick(button("btnTrova"), Qt::LeftButton);
    EXPECT_EQ(win->list().itemIndex(), 0);
    QTest::mouseClick(button("btnTrova"), Qt::LeftButton);
    EXPECT_EQ(win->list().itemIndex(), 2);
    QTest::mouseClick(button("btnTrova"), Qt::LeftButton);
    EXPECT_EQ(win->list().itemIndex(), 0);
    EXPECT_EQ(TfrmInCorso::LastSearchKey(), QStringLiteral("roma"));
    QTest::mouseClick(button("btnChiudi"), Qt::LeftButton);
    EXPECT_FALSE(win->isVisible());
    EXPECT_EQ(card->text("lblPosizione"), QString());
    open();
    EXPECT_TRUE(TfrmInCorso::LastSearchKey().isEmpty());
    EXPECT_TRUE(txtTrova()->text().isEmpty());
}

TEST_F(InCorsoTest, StampaPrintsTheListUnderItsTitle)
{
    WriteTrips({Travel("01/03/2025", "", "Roma", "AA1", "Sì")});
    open();
    dialogs.printAnswers = {false};
    QTest::mouseClick(button("btnStampa"), Qt::LeftButton);
    EXPECT_EQ(dialogs.printDialogs, 1);
    report::Report *rep = win->frxReport();
    EXPECT_EQ(rep->memo(QStringLiteral("txtTitolo"))->text(), QStringLiteral("Riepilogo viaggi in corso"));
    EXPECT_EQ(rep->memo(QStringLiteral("txtRiepilogo"))->lines(), win->list().texts());
}

TEST_F(InCorsoTest, TheCardsInCorsoOpensTheList)
{
    WriteTrips({Travel("01/03/2025", "", "Napoli", "NA1", "No"), Travel("02/03/2025", "", "Roma", "RM1", "Sì")});
    QStringList seen;
    dialogs.onModal = [&](QWidget *w) {
        auto *list = qobject_cast<TfrmInCorso *>(w);
        if (!list)
            return 0;
        list->show();
        seen = list->list().texts();
        DoubleClickRow(list->findChild<QListView *>(QStringLiteral("lstRecords")), 0);
        return 0;
    };
    card->card()->cmdInCorsoClick();
    EXPECT_EQ(dialogs.modalClasses, QStringList{"TfrmInCorso"});
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(card->field(trips::Targa), QStringLiteral("RM1"));
    EXPECT_EQ(card->text("lblPosizione"), QStringLiteral("2"));
}
