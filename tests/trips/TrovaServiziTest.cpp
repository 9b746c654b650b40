/*
 * Runs the shared search-window suite on the trip search and adds tests of its own: a double click
 * below the last line, the horizontal scroll step, a load with no destination, and the card's
 * Trova button opening the search and saving the loaded trip back in place. TripSearch gives the
 * shared suite the criterion boxes, the sample trips, the expected matches, the sort order and the
 * find-next presses. TrovaServiziTest adds a way to open the window over the archive without a
 * destination. Each test here writes its trips to the year archive before it opens the window,
 * since the window lists what the archive holds when it searches.
 */
#include "TrovaServiziFixture.h"
#include "CardControls.h"
#include "SearchWindowTest.h"

#include "report/Report.h"
#include "trips/TrovaServizi.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QScrollBar>

using namespace tripfix;

namespace {

// The trip search as the trip card opens it, over the year archive of that card, and the trips'
// own cases of what every search window does.
struct TripSearch : TripRegister {
    using Window = TfrmTrovaServizi;
    // No criterion box reads this field, which is why the second-driver case in Matches finds
    // nothing.
    static constexpr int kUnsearchedField = trips::Supplementare;
    static constexpr const char *kTitle = "Registro viaggi";

    // Each pair ties a box, by object name, to the record field it filters. The ten pairs leave
    // out Supplementare.
    static QList<searchfix::Criterion> Criteria()
    {
        return {{"txtDataPartenza", trips::DataPartenza}, {"txtDataRientro", trips::DataRientro},
                {"txtLuogo", trips::Luogo},               {"txtItinerario", trips::Itinerario},
                {"txtScopo", trips::Scopo},               {"txtMerce", trips::Merce},
                {"txtVeicolo", trips::Veicolo},           {"txtTarga", trips::Targa},
                {"txtConduttore", trips::Conduttore},     {"txtPersone", trips::Persone}};
    }
    // Short enough for the five-character fields, with blanks around.
    static QString FullText(int field) { return QStringLiteral(" v%1 ").arg(field); }

    // In every case below, the closing number equals the count of criteria that are not blank: the
    // blank-only Scopo criterion counts 0, so its case has 1.
    static searchfix::Matches Matches()
    {
        Trip viaRoma = Travel("01/03/2025", "02/03/2025", "Via Roma", "R1");
        // A purpose with single spaces only, so the blank-only Scopo criterion would miss this
        // trip if it took part; finding R1 shows it is skipped.
        viaRoma[trips::Scopo] = QStringLiteral("Consegna merce");
        Trip secondDriver = Travel("05/06/2025", "06/06/2025", "Milano", "R5");
        // "rossi" matches only the second driver, never the first one, so an empty result proves
        // that Supplementare is not searched.
        secondDriver[trips::Conduttore] = QStringLiteral("Bianchi");
        secondDriver[trips::Supplementare] = QStringLiteral("Rossi Mario");
        // Traced: " roma" hits only "Via Roma", because the others have no blank before the word.
        // "ROMA" hits "Via Roma", "Roma centro" and "roma". "CITTÀ" misses "Città", because À and
        // à differ. "/03/" hits the departures 01/03 and 02/03 only.
        return {{viaRoma, Travel("02/03/2025", "02/03/2025", "Roma centro", "R2"), Travel("03/04/2025", "04/04/2025", "roma", "R3"),
                 Travel("04/05/2025", "04/05/2025", "Città di Castello", "R4"), secondDriver},
                {
                    {"all blank lists everything", {}, {"R1", "R2", "R3", "R4", "R5"}, 0},
                    {"a leading blank is part of the key", {{"txtLuogo", " roma"}}, {"R1"}, 1},
                    {"capitals find any case of a to z", {{"txtLuogo", "ROMA"}}, {"R1", "R2", "R3"}, 1},
                    {"accented letters are compared as typed", {{"txtLuogo", "CITTÀ"}}, {}, 1},
                    {"a blank-only criterion takes no part", {{"txtLuogo", "Roma"}, {"txtScopo", "   "}}, {"R1", "R2", "R3"}, 1},
                    {"the second driver is not searched", {{"txtConduttore", "rossi"}}, {}, 1},
                    {"dates are text", {{"txtDataPartenza", "/03/"}}, {"R1", "R2"}, 1},
                    {"every criterion must hit", {{"txtVeicolo", "ducato"}, {"txtTarga", "r2"}, {"txtDataRientro", "2025"}},
                     {"R2"}, 3},
                }};
    }
    // By line, so by day of the month first; a trip without dates first of all.
    static searchfix::Sorted Sorted()
    {
        // The lines compare as text from the day, so 03/01/2025 < 03/02/2025 < 15/01/2025 <
        // 20/01/2024. The empty date sorts before all of them, giving P5, P4, P2, P1, P3.
        return {{Travel("15/01/2025", "", "A", "P1"), Travel("03/02/2025", "", "B", "P2"), Travel("20/01/2024", "", "C", "P3"),
                 Travel("03/01/2025", "", "D", "P4"), Travel("", "", "E", "P5")},
                {"P5", "P4", "P2", "P1", "P3"}};
    }
    // The second press wraps round, skipping the line without the key.
    static searchfix::FindNext FindNext()
    {
        // "ROMA" selects 0, then 1, then wraps back to 0, because "Napoli" at 2 lacks the key.
        // "napoli" then lands on 2.
        return {{Travel("01/03/2025", "", "Via Roma", "R1"), Travel("02/03/2025", "", "Roma centro", "R2"),
                 Travel("03/03/2025", "", "Napoli", "R3")},
                QStringLiteral("ROMA"),
                {0, 1, 0},
                QStringLiteral("napoli"),
                2};
    }
};

// The tests of the loads into the trip card, without a destination, and of the list's own ways.
class TrovaServiziTest : public SearchWindowTest<TripSearch> {
protected:
    using SearchWindowTest::search;
    // Over the card's archive, with nowhere for a chosen trip to go.
    void searchWithoutDestination(const searchfix::Criteria &criteria)
    {
        // Unlike TripRegister::Open, only the archive is set, so a chosen trip has nowhere to go.
        SearchWindowTest::search(criteria, [](TfrmTrovaServizi &w) { w.setArchive(TripCardStandIn::archive()); });
    }
};

} // namespace

// Runs every shared search-window test with TripSearch as its register.
INSTANTIATE_TYPED_TEST_SUITE_P(TrovaServizi, SearchWindowTest, TripSearch);

TEST_F(TrovaServiziTest, DoubleClickBelowTheLinesLoadsTheSelectedLine)
{
    WriteTrips({Travel("01/03/2025", "", "Roma", "R1"), Travel("02/03/2025", "", "Napoli", "R2"),
                Travel("03/03/2025", "", "Bari", "R3")});
    search({});
    ASSERT_EQ(plates(), (QStringList{"R1", "R2", "R3"}));
    // Forces the layout, so visualRect gives real row geometry before any paint.
    listView()->doItemsLayout();
    const QRect second = listView()->visualRect(listView()->model()->index(1, 0));
    QTest::mouseClick(listView()->viewport(), Qt::LeftButton, Qt::NoModifier, second.center());
    ASSERT_EQ(win->list().itemIndex(), 1);
    const QRect last = listView()->visualRect(listView()->model()->index(2, 0));
    const QPoint below(last.left() + 40, last.bottom() + 60);
    // These two checks make sure the click point is inside the viewport but on no row.
    ASSERT_LT(below.y(), listView()->viewport()->height());
    ASSERT_FALSE(listView()->indexAt(below).isValid());

    // A click there keeps the selection; a double click there loads the selected trip.
    QTest::mouseClick(listView()->viewport(), Qt::LeftButton, Qt::NoModifier, below);
    EXPECT_EQ(win->list().itemIndex(), 1);
    QTest::mouseDClick(listView()->viewport(), Qt::LeftButton, Qt::NoModifier, below);
    // The load closes the window and puts the second trip on the card, shown as position 2.
    EXPECT_FALSE(win->isVisible());
    EXPECT_EQ(card->field(trips::Targa), QStringLiteral("R2"));
    EXPECT_EQ(card->text("lblPosizione"), QStringLiteral("2"));
}

TEST_F(TrovaServiziTest, TheHorizontalScrollArrowMovesAFewCharacters)
{
    WriteTrips({Travel("01/03/2025", "", "Roma", "R1")});
    search({});
    // Lets the pending layout settle, so the bar's range and visibility are final before the
    // checks.
    QCoreApplication::processEvents();
    QScrollBar *bar = listView()->horizontalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    ASSERT_GT(bar->maximum(), 0);
    const int character = QFontMetrics(forms::ListItemFont()).horizontalAdvance(u'0');
    // The arrow at the right end of the bar.
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(bar->width() - 4, bar->height() / 2));
    // One arrow press moves kScrollCharacters widths of '0' in the list font, and that stays under
    // ten characters.
    EXPECT_EQ(bar->value(), forms::kScrollCharacters * character);
    EXPECT_LT(bar->value(), 10 * character);
}

TEST_F(TrovaServiziTest, NoLoadWithoutADestination)
{
    WriteTrips({Travel("01/03/2025", "", "Roma", "R1")});
    searchWithoutDestination({});
    ASSERT_EQ(win->list().count(), 1);
    DoubleClickRow(listView(), 0);
    // The window still closes, but the card keeps its preset "prima" and its cleared position.
    EXPECT_FALSE(win->isVisible());
    EXPECT_EQ(card->field(trips::Targa), QStringLiteral("prima"));
    EXPECT_EQ(card->position(), QString());
    // Handed the card's destination, the same line loads.
    search({});
    DoubleClickRow(listView(), 0);
    EXPECT_EQ(card->field(trips::Targa), QStringLiteral("R1"));
}

TEST_F(TrovaServiziTest, TheCardsTrovaOpensTheSearchAndALoadedTripSavesOverItself)
{
    Trip second = Travel("02/03/2025", "03/03/2025", "Roma", "RM1", "Sì");
    // A second driver that the search never shows, checked here to survive both the load and the
    // save.
    second[trips::Supplementare] = QStringLiteral("Gino");
    WriteTrips({Travel("01/03/2025", "", "Napoli", "NA1"), second, Travel("04/03/2025", "", "Bari", "BA1")});
    QWidget *owner = nullptr;
    // When the modal search opens, it gets "roma" in txtLuogo, and the callback records its parent
    // so the test can check that the card owns it.
    answerModal("txtLuogo", QStringLiteral("roma"), [&](TfrmTrovaServizi &w) { owner = w.parentWidget(); });
    card->card()->cmdTrovaClick();
    EXPECT_EQ(dialogs.modalClasses, QStringList{"TfrmTrovaServizi"});
    EXPECT_EQ(owner, card->card());
    EXPECT_EQ(card->field(trips::Targa), QStringLiteral("RM1"));
    EXPECT_EQ(card->field(trips::Supplementare), QStringLiteral("Gino"));
    EXPECT_EQ(card->text("lblPosizione"), QStringLiteral("2"));

    Controls(card->card()).txtLuogo->setText(QStringLiteral("Roma Termini"));
    card->card()->cmdSalvaClick();
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
    // Reading the archive back: still three records, and the one at index 1 holds the edit and
    // keeps "Gino". The save therefore overwrote the loaded trip in place instead of appending.
    rt::RecordFile f(YearPath(), trips::kSchedaViaggioSize);
    f.open(rt::RecordFile::ReadAction);
    EXPECT_EQ(f.count(), 3);
    trips::TSchedaViaggio rec;
    f.seek(1);
    f.read(rec);
    EXPECT_EQ(rec.text(trips::Luogo), QStringLiteral("Roma Termini"));
    EXPECT_EQ(rec.text(trips::Supplementare), QStringLiteral("Gino"));
}
