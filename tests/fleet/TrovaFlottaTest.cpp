/*
 * Runs the shared search-window tests on the fleet search and adds the tests only this picker has.
 * FleetSearch gives the shared suite what it needs: which edit control filters which record field,
 * sample records with the plates each search should list, the sort order of the list and the rows
 * found by repeated searches. TrovaFlottaTest lets each test give the picker a destination, the
 * call that receives a double-clicked vehicle with its record number. The tests then check where
 * that vehicle goes, what closing does and how the picker opens from the vehicle card.
 */
#include "TrovaFlottaFixture.h"
#include "SearchWindowTest.h"

#include "fleet/Disponibili.h"
#include "fleet/TrovaFlotta.h"
#include "fleet/rules/FleetList.h"
#include "report/Report.h"
#include "fleet/FlottaControls.h"

#include <QDir>
#include <QPushButton>

using namespace fixture;

namespace {

// The fleet search as the vehicle card opens it, and the fleet's own cases of what every
// search window does.
struct FleetSearch : FleetRegister {
    using Window = TfrmTrovaFlotta;
    // Recapito has no entry in Criteria below, so no edit control of the window searches it.
    static constexpr int kUnsearchedField = fleet::Recapito;
    static constexpr const char *kTitle = "Riepilogo parco automezzi";

    static QList<searchfix::Criterion> Criteria()
    {
        // Each pair names an edit control of the window and the record field its text is looked
        // for in.
        return {{"txtVeicolo", fleet::Veicolo},       {"txtAlimentazione", fleet::Alimentazione},
                {"txtMarca", fleet::Marca},           {"txtModello", fleet::Modello},
                {"txtTarga", fleet::Targa},           {"txtTelaio", fleet::Telaio},
                {"txtConducente", fleet::Conducente}, {"txtCodFisc", fleet::CodFisc},
                {"txtIncidenti", fleet::Incidenti},   {"txtNote", fleet::Note}};
    }
    // Accented, with blanks around; the plate in small letters, kept as stored.
    static QString FullText(int field)
    {
        return field == fleet::Targa ? QStringLiteral("ab123cd") : QStringLiteral("  Valore %1 è  ").arg(field);
    }

    static searchfix::Matches Matches()
    {
        // Each case gives its criteria, the plates listed in list order and how many criteria
        // count. The list follows make and model, case-insensitive, so AB123CD, XAB199 and
        // ZZ999ZZ, of one make, come before A B1. The key "ab1" finds AB123CD and XAB199 but not
        // "A B1", whose blank splits it.
        return {{Vehicle("FIAT DUCATO", "Maxi", "AB123CD", "Mario Rossi"), Vehicle("FIAT", "Panda", "XAB199", "èlio Bianchi"),
                 Vehicle("Iveco", "Daily", "A B1", "Luca Verdi"), Vehicle("Fiat", "Punto", "ZZ999ZZ", "Anna Neri")},
                {
                    {"all blank lists everything", {}, {"AB123CD", "XAB199", "ZZ999ZZ", "A B1"}, 0},
                    {"ab1 in the plate", {{"txtTarga", "ab1"}}, {"AB123CD", "XAB199"}, 1},
                    {"a trailing blank is part of the key", {{"txtMarca", "fiat "}}, {"AB123CD"}, 1},
                    {"a blank-only criterion is not counted", {{"txtMarca", "fiat"}, {"txtModello", "  "}},
                     {"AB123CD", "XAB199", "ZZ999ZZ"}, 1},
                    {"every criterion must hit", {{"txtMarca", "fiat"}, {"txtConducente", "ROSSI"}}, {"AB123CD"}, 2},
                    {"a capital accented letter does not find its small form", {{"txtConducente", "ÈLIO"}}, {}, 1},
                    {"the small accented letter does", {{"txtConducente", "èLIO"}}, {"XAB199"}, 1},
                }};
    }
    // Case-insensitive, blank lines first, accented capitals after Z.
    static searchfix::Sorted Sorted()
    {
        // Traced on the list line, which opens with make and model: P3 has no make, so its line
        // starts with a blank and comes first. The three cards of one make sort by model (Doblo,
        // Panda, Punto) whatever the case of the make, and the make with an accented capital comes
        // after the one starting with Z.
        return {{Vehicle("fiat", "Punto", "P1"), Vehicle("Alfa Romeo", "Giulia", "P2"), Vehicle("", "Senza marca", "P3"),
                 Vehicle("FIAT", "Doblo", "P4"), Vehicle("Émoto", "x", "P5"), Vehicle("Zeta", "z", "P6"),
                 Vehicle("Fiat", "Panda", "P7")},
                {"P3", "P2", "P4", "P7", "P1", "P6", "P5"}};
    }
    static searchfix::FindNext FindNext()
    {
        // The first driver is on rows 0 and 1 and the second on row 2, which gives the rows listed
        // after each key; the third search for the first driver is back on row 0.
        return {{Vehicle("Fiat", "Punto", "AA1", "Rossi"), Vehicle("Iveco", "Daily", "BB2", "Rossi"),
                 Vehicle("Opel", "Corsa", "CC3", "Bianchi")},
                QStringLiteral("ROSSI"),
                {0, 1, 0},
                QStringLiteral("bianchi"),
                2};
    }
};

// The tests of the picker's other openers and their destinations.
class TrovaFlottaTest : public SearchWindowTest<FleetSearch> {
protected:
    using SearchWindowTest::search;
    void search(const searchfix::Criteria &criteria, const fleet::VehicleDestination &destination)
    {
        // The hook runs on the window the shared search opens, so the destination is set before
        // the double click that uses it.
        SearchWindowTest::search(criteria, [&](TfrmTrovaFlotta &w) { w.setDestination(destination); });
    }
};

} // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(TrovaFlotta, SearchWindowTest, FleetSearch);

TEST_F(TrovaFlottaTest, AChosenVehicleGoesOnlyWhereItsOpenerSaid)
{
    WriteFleet({Vehicle("FIAT", "Punto", "AB123CD", "Mario Rossi"), Vehicle("", "Ducato", "XY987ZZ", "Anna")});
    // What the trip card and the summary query give the picker, as they receive it.
    QList<std::pair<QString, qint64>> trip, query;
    // Each destination records the plate and record number it receives, so the test can tell which
    // opener got which vehicle.
    auto toTrip = [&](const fleet::TSchedaAutomezzo &rec, qint64 number) { trip.append({rec.text(fleet::Targa), number}); };
    auto toQuery = [&](const fleet::TSchedaAutomezzo &rec, qint64 number) { query.append({rec.text(fleet::Targa), number}); };

    search({{"txtTarga", "ab1"}}, toTrip);
    DoubleClickRow(listView(), 0);
    EXPECT_EQ(trip, (QList<std::pair<QString, qint64>>{{QStringLiteral("AB123CD"), 1}}));
    EXPECT_TRUE(query.isEmpty());

    search({{"txtTarga", "xy9"}}, toTrip);
    DoubleClickRow(listView(), 0);
    ASSERT_EQ(trip.size(), 2);
    // The same destination gets XY987ZZ, the second card written, so its number is 2.
    EXPECT_EQ(trip[1], std::make_pair(QStringLiteral("XY987ZZ"), qint64(2)));

    search({{"txtTarga", "ab1"}}, toQuery);
    DoubleClickRow(listView(), 0);
    EXPECT_EQ(query, (QList<std::pair<QString, qint64>>{{QStringLiteral("AB123CD"), 1}}));
    // Opened with the query's destination, the picker hands the vehicle to the query alone; the
    // trip list keeps its two entries.
    EXPECT_EQ(trip.size(), 2);
    // The vehicle card is no destination of theirs.
    EXPECT_EQ(card->text("txtTarga"), QString());
    EXPECT_EQ(card->text("lblPosizione"), QString());
}

TEST_F(TrovaFlottaTest, AChosenVehicleKeepsTheWholeJoinedText)
{
    const QString make(50, u'M'), model(50, u'm');
    // A make and a model of 50 letters each are longer than their column on the list line, so the
    // picked record must carry the archive's whole texts rather than the cut line.
    WriteFleet({Vehicle(make, model, "L1")});
    fleet::TSchedaAutomezzo picked;
    search({}, [&](const fleet::TSchedaAutomezzo &rec, qint64) { picked = rec; });
    DoubleClickRow(listView(), 0);
    EXPECT_EQ(picked.text(fleet::Marca) + u' ' + picked.text(fleet::Modello), make + u' ' + model);
}

TEST_F(TrovaFlottaTest, NoLoadWithoutADestination)
{
    WriteFleet({Vehicle("Fiat", "Punto", "AB123CD")});
    // With an empty destination the double click still closes the picker, but nothing reaches the
    // vehicle card.
    search({}, fleet::VehicleDestination());
    ASSERT_EQ(win->list().count(), 1);
    DoubleClickRow(listView(), 0);
    EXPECT_FALSE(win->isVisible());
    EXPECT_EQ(card->text("txtTarga"), QString());
    EXPECT_EQ(card->position(), QString());
}

TEST_F(TrovaFlottaTest, ChiudiWritesNothingAndClosingClearsTheList)
{
    WriteFleet({Vehicle("Fiat", "Punto", "AB123CD")});
    search({});
    ASSERT_EQ(win->list().count(), 1);
    win->list().setItemIndex(0);
    // Chiudi closes the window and empties its list even with a row selected, and the card gets no
    // plate.
    QTest::mouseClick(button("btnChiudi"), Qt::LeftButton);
    EXPECT_FALSE(win->isVisible());
    EXPECT_EQ(win->list().count(), 0);
    EXPECT_EQ(card->text("txtTarga"), QString());

    win = std::make_unique<TfrmTrovaFlotta>();
    win->show();
    QTest::keyClick(win.get(), Qt::Key_Escape); // closed through the same rule
    EXPECT_FALSE(win->isVisible());
}

TEST_F(TrovaFlottaTest, ALoadedCardReadsTheArchiveAfresh)
{
    WriteFleet({Vehicle("Fiat", "Punto", "AB123CD", "Rossi")});
    search({});
    // Changed by another copy of the program between the search and the double click.
    rt::RecordFile f(fleet::FleetArchivePath(), fleet::kSchedaAutomezzoSize);
    // The archive is rewritten with the same plate and another driver after the list is filled.
    // The card then shows the new driver, so loading reads the record from the archive rather than
    // from the listed line.
    f.open(rt::RecordFile::WriteAction);
    f.write(MakeRecord(Vehicle("Fiat", "Punto", "AB123CD", "Bianchi")));
    f.close();
    DoubleClickRow(listView(), 0);
    EXPECT_EQ(card->text("txtConducente"), QStringLiteral("Bianchi"));
}

TEST_F(TrovaFlottaTest, TheCardsTrovaOpensThePickerOverTheCard)
{
    WriteFleet({Vehicle("Fiat", "Punto", "AB123CD", "Rossi"), Vehicle("Iveco", "Daily", "XY987ZZ", "Bianchi")});
    QWidget *owner = nullptr;
    // The modal picker gets "xy" in its plate field and its parent is noted; only XY987ZZ, the
    // second card, matches, so the card shows that plate and position 2.
    answerModal("txtTarga", QStringLiteral("xy"), [&](TfrmTrovaFlotta &w) { owner = w.parentWidget(); });
    card->card()->cmdTrovaClick();
    EXPECT_EQ(dialogs.modalClasses, QStringList{"TfrmTrovaFlotta"});
    EXPECT_EQ(owner, card->card());
    EXPECT_EQ(card->text("txtTarga"), QStringLiteral("XY987ZZ"));
    EXPECT_EQ(card->text("lblPosizione"), QStringLiteral("2"));
}

TEST_F(TrovaFlottaTest, BothListWindowsOpenOnTheScreenCentre)
{
    QWidget owner;
    owner.setGeometry(0, 0, 300, 200);
    owner.show();
    // Both windows are owned by a small window in the top-left corner, yet each must open within
    // two pixels, summed over both axes, of the centre of the screen's available area.
    const QPoint centre = owner.screen()->availableGeometry().center();
    TfrmTrovaFlotta search(&owner);
    search.show();
    EXPECT_LE((search.frameGeometry().center() - centre).manhattanLength(), 2);
    TfrmDisponibili list(&owner);
    list.show();
    EXPECT_LE((list.frameGeometry().center() - centre).manhattanLength(), 2);
}
