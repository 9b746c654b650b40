#include "TrovaServiziFixture.h"
#include "CardControls.h"

#include "report/Report.h"
#include "trips/TrovaServizi.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QScrollBar>

using namespace tripfix;

namespace {

class TrovaServiziTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        card = std::make_unique<TripCardStandIn>();
        win = std::make_unique<TfrmTrovaServizi>();
    }
    void TearDown() override
    {
        win.reset();
        card.reset();
        AppTest::TearDown();
    }
    QLineEdit *edit(const char *name) const { return win->findChild<QLineEdit *>(QString::fromLatin1(name)); }
    QLabel *label(const char *name) const { return win->findChild<QLabel *>(QString::fromLatin1(name)); }
    QWidget *widget(const char *name) const { return win->findChild<QWidget *>(QString::fromLatin1(name)); }
    QPushButton *button(const char *name) const { return win->findChild<QPushButton *>(QString::fromLatin1(name)); }
    QListView *listView() const { return win->findChild<QListView *>(QStringLiteral("lstRecords")); }

    // Shows a fresh window as the trip card does, with the mode word, and runs a search.
    void search(const QMap<QString, QString> &criteria, const QString &mode = QStringLiteral("servizi"))
    {
        win = std::make_unique<TfrmTrovaServizi>();
        label("lblMemory")->setText(mode);
        win->show();
        for (auto it = criteria.begin(); it != criteria.end(); ++it)
            edit(it.key().toLatin1().constData())->setText(it.value());
        QTest::mouseClick(button("btnCerca"), Qt::LeftButton);
    }
    // The plate column of each line, in list order.
    QStringList plates() const
    {
        QStringList out;
        for (const QString &l : win->list().texts())
            out.append(l.mid(94, 10).trimmed());
        return out;
    }

    std::unique_ptr<TripCardStandIn> card;
    std::unique_ptr<TfrmTrovaServizi> win;
};

} // namespace

TEST_F(TrovaServiziTest, PartialKeyMatchOnFixtureArchive)
{
    Trip viaRoma = Travel("01/03/2025", "02/03/2025", "Via Roma", "R1");
    viaRoma[trips::Scopo] = QStringLiteral("Consegna merce");
    Trip secondDriver = Travel("05/06/2025", "06/06/2025", "Milano", "R5");
    secondDriver[trips::Conduttore] = QStringLiteral("Bianchi");
    secondDriver[trips::Supplementare] = QStringLiteral("Rossi Mario");
    WriteTrips({viaRoma, Travel("02/03/2025", "02/03/2025", "Roma centro", "R2"),
                Travel("03/04/2025", "04/04/2025", "roma", "R3"),
                Travel("04/05/2025", "04/05/2025", "Città di Castello", "R4"), secondDriver});
    struct Case {
        const char *what;
        QMap<QString, QString> criteria;
        QStringList plates; // in list order
        int counted;
    };
    const QList<Case> cases = {
        {"all blank lists everything", {}, {"R1", "R2", "R3", "R4", "R5"}, 0},
        {"a leading blank is part of the key", {{"txtLuogo", " roma"}}, {"R1"}, 1},
        {"capitals find any case of a to z", {{"txtLuogo", "ROMA"}}, {"R1", "R2", "R3"}, 1},
        {"accented letters are compared as typed", {{"txtLuogo", "CITTÀ"}}, {}, 1},
        {"a blank-only criterion takes no part", {{"txtLuogo", "Roma"}, {"txtScopo", "   "}}, {"R1", "R2", "R3"}, 1},
        {"the second driver is not searched", {{"txtConduttore", "rossi"}}, {}, 1},
        {"dates are text", {{"txtDataPartenza", "/03/"}}, {"R1", "R2"}, 1},
        {"every criterion must hit", {{"txtVeicolo", "ducato"}, {"txtTarga", "r2"}, {"txtDataRientro", "2025"}},
         {"R2"}, 3},
    };
    for (const Case &c : cases) {
        search(c.criteria);
        EXPECT_EQ(plates(), c.plates) << c.what;
        EXPECT_EQ(label("lblConta")->text(), QString::number(c.counted)) << c.what;
        EXPECT_EQ(label("lblTrovate")->text(),
                  QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(c.plates.size()))
            << c.what;
    }
}

TEST_F(TrovaServiziTest, EachCriterionSearchesItsOwnFieldOnly)
{
    const struct {
        const char *edit;
        int field;
    } map[] = {{"txtDataPartenza", trips::DataPartenza}, {"txtDataRientro", trips::DataRientro},
               {"txtLuogo", trips::Luogo},               {"txtItinerario", trips::Itinerario},
               {"txtScopo", trips::Scopo},               {"txtMerce", trips::Merce},
               {"txtVeicolo", trips::Veicolo},           {"txtTarga", trips::Targa},
               {"txtConduttore", trips::Conduttore},     {"txtPersone", trips::Persone}};
    // Trip i holds the key "q<i>" in the field of criterion i only; the second driver holds it
    // for every trip, and no criterion searches it.
    QList<Trip> list;
    for (int i = 0; i < 10; ++i)
        list.append({{map[i].field, QStringLiteral("q%1").arg(i)}, {trips::Supplementare, QStringLiteral("q%1").arg(i)}});
    WriteTrips(list);
    for (int i = 0; i < 10; ++i) {
        for (int j = 0; j < 10; ++j) {
            search({{QString::fromLatin1(map[j].edit), QStringLiteral("Q%1").arg(i)}});
            ASSERT_EQ(win->list().count(), i == j ? 1 : 0) << map[j].edit << " key of " << map[i].edit;
            if (i == j) {
                EXPECT_EQ(win->list().record(0), i + 1) << map[j].edit;
            }
        }
    }
}

TEST_F(TrovaServiziTest, ListIsSortedByLineSoByDayOfTheMonthFirst)
{
    WriteTrips({Travel("15/01/2025", "", "A", "P1"), Travel("03/02/2025", "", "B", "P2"),
                Travel("20/01/2024", "", "C", "P3"), Travel("03/01/2025", "", "D", "P4"),
                Travel("", "", "E", "P5")});
    search({});
    EXPECT_EQ(plates(), (QStringList{"P5", "P4", "P2", "P1", "P3"}));
}

TEST_F(TrovaServiziTest, SearchSwitchesPanelsForGood)
{
    WriteTrips({Travel("01/03/2025", "02/03/2025", "Roma", "R1")});
    search({{"txtLuogo", "rom"}});
    EXPECT_EQ(label("lblTrovate")->text(), QStringLiteral("Il presente riepilogo contiene 1 schede."));
    EXPECT_TRUE(widget("panContainer")->isVisible());
    EXPECT_FALSE(widget("panAvvio")->isVisible());
    EXPECT_FALSE(label("lblAttendere")->isVisible());
}

TEST_F(TrovaServiziTest, EmptyOrMissingArchiveGivesEmptyListAndCreatesIt)
{
    search({});
    EXPECT_EQ(win->list().count(), 0);
    EXPECT_EQ(label("lblTrovate")->text(), QStringLiteral("Il presente riepilogo contiene 0 schede."));
    EXPECT_TRUE(QFile::exists(YearPath()));
    EXPECT_TRUE(dialogs.shown.isEmpty());
    QTest::mouseClick(button("btnTrova"), Qt::LeftButton);
    EXPECT_EQ(dialogs.lastKind(), QStringLiteral("plain"));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
}

TEST_F(TrovaServiziTest, UnreadableArchiveShowsTheArchiveErrorAndStaysOnTheCriteria)
{
    ASSERT_TRUE(QDir().mkdir(YearPath())); // a folder where the file should be
    search({{"txtLuogo", "roma"}});
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.lastKind(), QStringLiteral("plain"));
    EXPECT_EQ(dialogs.lastText(), rt::ArchiveErrorMessage());
    EXPECT_TRUE(widget("panAvvio")->isVisible());
    EXPECT_FALSE(widget("panContainer")->isVisible());
    EXPECT_TRUE(label("lblAttendere")->isVisible());
    QTest::mouseClick(button("btnAnnulla"), Qt::LeftButton);
    EXPECT_FALSE(win->isVisible());
    EXPECT_TRUE(label("lblAttendere")->isHidden());
}

TEST_F(TrovaServiziTest, ReturnWalksTheCriteriaRowByRowAndOneHighlightFollowsTheFocus)
{
    const char *names[] = {"txtDataPartenza", "txtDataRientro", "txtLuogo", "txtItinerario", "txtScopo",
                           "txtMerce", "txtVeicolo", "txtTarga", "txtConduttore", "txtPersone"};
    const char *effs[] = {"effDataPartenza", "effDataRientro", "effLuogo", "effItinerario", "effScopo",
                          "effMerce", "effVeicolo", "effTarga", "effConduttore", "effPersone"};
    win->show();
    QApplication::setActiveWindow(win.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(win.get()));
    for (int step = 0; step <= 10; ++step) {
        const int i = step % 10;
        EXPECT_EQ(QApplication::focusWidget(), edit(names[i])) << step;
        for (int j = 0; j < 10; ++j)
            EXPECT_EQ(widget(effs[j])->isVisible(), j == i) << step << " " << effs[j];
        // Left column, then right: the rows are walked in order.
        if (i + 1 < 10 && i % 2 == 0) {
            EXPECT_EQ(edit(names[i])->y(), edit(names[i + 1])->y());
            EXPECT_LT(edit(names[i])->x(), edit(names[i + 1])->x());
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    EXPECT_TRUE(widget("panAvvio")->isVisible()); // Return never presses Cerca
}

TEST_F(TrovaServiziTest, FindNextWorksOnTheResultList)
{
    WriteTrips({Travel("01/03/2025", "", "Via Roma", "R1"), Travel("02/03/2025", "", "Roma centro", "R2"),
                Travel("03/03/2025", "", "Napoli", "R3")});
    search({});
    QApplication::setActiveWindow(win.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(win.get()));
    EXPECT_EQ(QApplication::focusWidget(), edit("txtTrova"));
    QTest::keyClicks(edit("txtTrova"), "ROMA");
    QTest::keyClick(edit("txtTrova"), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), button("btnTrova"));
    QTest::keyClick(button("btnTrova"), Qt::Key_Return);
    EXPECT_EQ(win->list().itemIndex(), 0);
    EXPECT_EQ(TfrmTrovaServizi::LastSearchKey(), QStringLiteral("roma"));
    QTest::mouseClick(button("btnTrova"), Qt::LeftButton);
    EXPECT_EQ(win->list().itemIndex(), 1);
    QTest::mouseClick(button("btnTrova"), Qt::LeftButton);
    EXPECT_EQ(win->list().itemIndex(), 0) << "wraps round, skipping the line without the key";
    edit("txtTrova")->setText(QStringLiteral("napoli"));
    QTest::mouseClick(button("btnTrova"), Qt::LeftButton);
    EXPECT_EQ(win->list().itemIndex(), 2);
    // Each showing starts with no previous key.
    win = std::make_unique<TfrmTrovaServizi>();
    win->show();
    EXPECT_TRUE(TfrmTrovaServizi::LastSearchKey().isEmpty());
}

TEST_F(TrovaServiziTest, DoubleClickLoadsTheWholeTripIntoTheTripCard)
{
    Trip full;
    for (int f = 0; f < trips::SchedaViaggioFieldCount; ++f)
        full[f] = QStringLiteral(" v%1 ").arg(f);
    full[trips::ViaggioInCorso] = QStringLiteral("Sì");
    WriteTrips({Travel("01/01/2025", "", "Altro", "ZZ1"), full});
    search({{"txtTarga", "V8"}});
    ASSERT_EQ(win->list().count(), 1);
    DoubleClickRow(listView(), 0);
    for (int f = 0; f < trips::SchedaViaggioFieldCount; ++f) {
        if (f != trips::ViaggioInCorso) {
            EXPECT_EQ(card->field(f), QStringLiteral("v%1").arg(f)) << trips::SchedaViaggioControlName(f).toStdString();
        }
    }
    EXPECT_TRUE(card->chk()->isChecked());
    EXPECT_EQ(card->text("lblPosizione"), QStringLiteral("2"));
    EXPECT_FALSE(win->isVisible());
    EXPECT_EQ(win->list().count(), 0); // closing cleared the list
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(TrovaServiziTest, EqualLinesLoadTheTripDoubleClickedAndOddFlagsLeaveTheBox)
{
    // Equal lines: the trips differ only in fields the line does not show.
    Trip a = Travel("01/03/2025", "02/03/2025", "Roma", "EQ1", QStringLiteral("forse"));
    a[trips::Supplementare] = QStringLiteral("Primo");
    Trip b = a;
    b[trips::Supplementare] = QStringLiteral("Secondo");
    WriteTrips({a, Travel("05/05/2025", "", "Napoli", "OT1"), b});
    for (const int number : {1, 3}) {
        card->chk()->setChecked(number == 3);
        search({{"txtTarga", "EQ1"}});
        ASSERT_EQ(win->list().count(), 2);
        ASSERT_EQ(win->list().line(0), win->list().line(1));
        DoubleClickRow(listView(), win->list().record(0) == number ? 0 : 1);
        EXPECT_EQ(card->field(trips::Supplementare), number == 1 ? QStringLiteral("Primo") : QStringLiteral("Secondo"));
        EXPECT_EQ(card->text("lblPosizione"), QString::number(number));
        EXPECT_EQ(card->chk()->isChecked(), number == 3) << "a flag that is neither Sì nor No leaves the box";
    }
}

TEST_F(TrovaServiziTest, DoubleClickBelowTheLinesLoadsTheSelectedLine)
{
    WriteTrips({Travel("01/03/2025", "", "Roma", "R1"), Travel("02/03/2025", "", "Napoli", "R2"),
                Travel("03/03/2025", "", "Bari", "R3")});
    search({});
    ASSERT_EQ(plates(), (QStringList{"R1", "R2", "R3"}));
    listView()->doItemsLayout();
    const QRect second = listView()->visualRect(listView()->model()->index(1, 0));
    QTest::mouseClick(listView()->viewport(), Qt::LeftButton, Qt::NoModifier, second.center());
    ASSERT_EQ(win->list().itemIndex(), 1);
    const QRect last = listView()->visualRect(listView()->model()->index(2, 0));
    const QPoint below(last.left() + 40, last.bottom() + 60);
    ASSERT_LT(below.y(), listView()->viewport()->height());
    ASSERT_FALSE(listView()->indexAt(below).isValid());

    // A click there keeps the selection; a double click there loads the selected trip.
    QTest::mouseClick(listView()->viewport(), Qt::LeftButton, Qt::NoModifier, below);
    EXPECT_EQ(win->list().itemIndex(), 1);
    QTest::mouseDClick(listView()->viewport(), Qt::LeftButton, Qt::NoModifier, below);
    EXPECT_FALSE(win->isVisible());
    EXPECT_EQ(card->field(trips::Targa), QStringLiteral("R2"));
    EXPECT_EQ(card->text("lblPosizione"), QStringLiteral("2"));
}

TEST_F(TrovaServiziTest, TheHorizontalScrollArrowMovesAFewCharacters)
{
    WriteTrips({Travel("01/03/2025", "", "Roma", "R1")});
    search({});
    QCoreApplication::processEvents();
    QScrollBar *bar = listView()->horizontalScrollBar();
    ASSERT_TRUE(bar->isVisible());
    ASSERT_GT(bar->maximum(), 0);
    const int character = QFontMetrics(forms::ListItemFont()).horizontalAdvance(u'0');
    // The arrow at the right end of the bar.
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(bar->width() - 4, bar->height() / 2));
    EXPECT_EQ(bar->value(), forms::kScrollCharacters * character);
    EXPECT_LT(bar->value(), 10 * character);
}

TEST_F(TrovaServiziTest, NoLoadForAnotherModeWordOrWithoutSelection)
{
    WriteTrips({Travel("01/03/2025", "", "Roma", "R1")});
    for (const QString &mode : {QStringLiteral("flotta"), QStringLiteral("Servizi"), QStringLiteral("lblMemory")}) {
        search({}, mode);
        DoubleClickRow(listView(), 0);
        EXPECT_FALSE(win->isVisible()) << mode.toStdString();
        EXPECT_EQ(card->field(trips::Targa), QStringLiteral("prima")) << mode.toStdString();
    }
    // The mode word is compared trimmed.
    search({}, QStringLiteral(" servizi "));
    win->list().setItemIndex(-1);
    QTest::mouseDClick(listView()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(400, 250));
    EXPECT_FALSE(win->isVisible());
    EXPECT_EQ(card->text("lblPosizione"), QString());
    search({}, QStringLiteral(" servizi "));
    DoubleClickRow(listView(), 0);
    EXPECT_EQ(card->field(trips::Targa), QStringLiteral("R1"));

    // The trip is gone when its line is double-clicked: the window closes silently.
    search({}, QStringLiteral("servizi"));
    card->edit(QStringLiteral("txtTarga"))->setText(QStringLiteral("prima"));
    ASSERT_TRUE(QFile::resize(YearPath(), 0));
    DoubleClickRow(listView(), 0);
    EXPECT_FALSE(win->isVisible());
    EXPECT_EQ(card->field(trips::Targa), QStringLiteral("prima"));
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(TrovaServiziTest, StampaPrintsTheListUnderItsTitle)
{
    WriteTrips({Travel("02/03/2025", "", "Roma", "R2"), Travel("01/03/2025", "", "Napoli", "R1")});
    search({});
    dialogs.printAnswers = {false};
    QTest::mouseClick(button("btnStampa"), Qt::LeftButton);
    EXPECT_EQ(dialogs.printDialogs, 1);
    report::Report *rep = win->frxReport();
    EXPECT_EQ(rep->memo(QStringLiteral("txtTitolo"))->text(), QStringLiteral("Registro viaggi"));
    EXPECT_EQ(rep->memo(QStringLiteral("txtRiepilogo"))->lines(), win->list().texts());
}

TEST_F(TrovaServiziTest, TheCardsTrovaOpensTheSearchAndALoadedTripSavesOverItself)
{
    Trip second = Travel("02/03/2025", "03/03/2025", "Roma", "RM1", "Sì");
    second[trips::Supplementare] = QStringLiteral("Gino");
    WriteTrips({Travel("01/03/2025", "", "Napoli", "NA1"), second, Travel("04/03/2025", "", "Bari", "BA1")});
    QString mode;
    dialogs.onModal = [&](QWidget *w) {
        auto *search = qobject_cast<TfrmTrovaServizi *>(w);
        if (!search)
            return 0;
        mode = search->lblMemory->text();
        search->show();
        search->findChild<QLineEdit *>(QStringLiteral("txtLuogo"))->setText(QStringLiteral("roma"));
        QTest::mouseClick(search->findChild<QPushButton *>(QStringLiteral("btnCerca")), Qt::LeftButton);
        DoubleClickRow(search->findChild<QListView *>(QStringLiteral("lstRecords")), 0);
        return 0;
    };
    card->card()->cmdTrovaClick();
    EXPECT_EQ(dialogs.modalClasses, QStringList{"TfrmTrovaServizi"});
    EXPECT_EQ(mode, QStringLiteral("servizi"));
    EXPECT_EQ(card->field(trips::Targa), QStringLiteral("RM1"));
    EXPECT_EQ(card->field(trips::Supplementare), QStringLiteral("Gino"));
    EXPECT_EQ(card->text("lblPosizione"), QStringLiteral("2"));

    Controls(card->card()).txtLuogo->setText(QStringLiteral("Roma Termini"));
    card->card()->cmdSalvaClick();
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
    rt::RecordFile f(YearPath(), trips::kSchedaViaggioSize);
    f.open(rt::RecordFile::ReadAction);
    EXPECT_EQ(f.count(), 3);
    trips::TSchedaViaggio rec;
    f.seek(1);
    f.read(rec);
    EXPECT_EQ(rec.text(trips::Luogo), QStringLiteral("Roma Termini"));
    EXPECT_EQ(rec.text(trips::Supplementare), QStringLiteral("Gino"));
}
