#include "TrovaFlottaFixture.h"

#include "fleet/rules/FleetList.h"
#include "report/Report.h"
#include "fleet/FlottaControls.h"
#include "fleet/TrovaFlotta.h"
#include "fleet/Disponibili.h"

#include <QDir>
#include <QFrame>
#include <QPushButton>

using namespace fixture;

namespace {

class TrovaFlottaTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        win = std::make_unique<TfrmTrovaFlotta>();
    }
    void TearDown() override
    {
        win.reset();
        AppTest::TearDown();
    }
    QLineEdit *edit(const char *name) const { return win->findChild<QLineEdit *>(QString::fromLatin1(name)); }
    QLabel *label(const char *name) const { return win->findChild<QLabel *>(QString::fromLatin1(name)); }
    QWidget *widget(const char *name) const { return win->findChild<QWidget *>(QString::fromLatin1(name)); }
    QPushButton *button(const char *name) const { return win->findChild<QPushButton *>(QString::fromLatin1(name)); }
    QListView *listView() const { return win->findChild<QListView *>(QStringLiteral("lstRecords")); }

    // What the vehicle card gives the picker: a chosen vehicle goes onto the card.
    static void ToVehicleCard(const fleet::TSchedaAutomezzo &rec, qint64 number)
    {
        if (frmFlotta)
            fleet::LoadIntoVehicleCard(frmFlotta, rec, number);
    }

    // Shows the window as its opener does, with the mode word and where a chosen vehicle goes,
    // and runs a search.
    void search(const QMap<QString, QString> &criteria, const QString &mode = QStringLiteral("flotta"),
                const fleet::VehicleDestination &destination = ToVehicleCard)
    {
        label("lblMemory")->setText(mode);
        win->setDestination(destination);
        win->show();
        for (auto it = criteria.begin(); it != criteria.end(); ++it)
            edit(it.key().toLatin1().constData())->setText(it.value());
        QTest::mouseClick(button("btnCerca"), Qt::LeftButton);
    }
    QStringList plates() const
    {
        QStringList out;
        for (const QString &l : win->list().texts())
            out.append(forms::Pad(l.mid(39, 12), 12).trimmed());
        return out;
    }

    std::unique_ptr<TfrmTrovaFlotta> win;
};

} // namespace

TEST_F(TrovaFlottaTest, MatchOnFixtureArchive)
{
    WriteFleet({
        Vehicle("FIAT DUCATO", "Maxi", "AB123CD", "Mario Rossi"),
        Vehicle("FIAT", "Panda", "XAB199", "èlio Bianchi"),
        Vehicle("Iveco", "Daily", "A B1", "Luca Verdi"),
        Vehicle("Fiat", "Punto", "ZZ999ZZ", "Anna Neri"),
    });
    struct Case {
        const char *what;
        QMap<QString, QString> criteria;
        QStringList plates; // in list order
        int counted;
    };
    const QList<Case> cases = {
        {"all blank lists everything", {}, {"AB123CD", "XAB199", "ZZ999ZZ", "A B1"}, 0},
        {"ab1 in the plate", {{"txtTarga", "ab1"}}, {"AB123CD", "XAB199"}, 1},
        {"a trailing blank is part of the key", {{"txtMarca", "fiat "}}, {"AB123CD"}, 1},
        {"a blank-only criterion is not counted", {{"txtMarca", "fiat"}, {"txtModello", "  "}},
         {"AB123CD", "XAB199", "ZZ999ZZ"}, 1},
        {"every criterion must hit", {{"txtMarca", "fiat"}, {"txtConducente", "ROSSI"}}, {"AB123CD"}, 2},
        {"a capital accented letter does not find its small form", {{"txtConducente", "ÈLIO"}}, {}, 1},
        {"the small accented letter does", {{"txtConducente", "èLIO"}}, {"XAB199"}, 1},
    };
    for (const Case &c : cases) {
        win = std::make_unique<TfrmTrovaFlotta>();
        search(c.criteria);
        EXPECT_EQ(plates(), c.plates) << c.what;
        EXPECT_EQ(label("lblConta")->text(), QString::number(c.counted)) << c.what;
        EXPECT_EQ(label("lblTrovate")->text(),
                  QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(c.plates.size()))
            << c.what;
    }
}

TEST_F(TrovaFlottaTest, EachCriterionSearchesItsOwnFieldOnly)
{
    const struct {
        const char *edit;
        int field;
    } map[] = {{"txtVeicolo", fleet::Veicolo},       {"txtAlimentazione", fleet::Alimentazione},
               {"txtMarca", fleet::Marca},           {"txtModello", fleet::Modello},
               {"txtTarga", fleet::Targa},           {"txtTelaio", fleet::Telaio},
               {"txtConducente", fleet::Conducente}, {"txtCodFisc", fleet::CodFisc},
               {"txtIncidenti", fleet::Incidenti},   {"txtNote", fleet::Note}};
    // Card i holds the key "qz<i>" in the field of criterion i only; the contact holds it for
    // every card, and no criterion searches the contact.
    QList<Card> cards;
    for (int i = 0; i < 10; ++i)
        cards.append({{map[i].field, QStringLiteral("x qz%1 y").arg(i)},
                      {fleet::Recapito, QStringLiteral("qz%1").arg(i)}});
    WriteFleet(cards);
    for (int i = 0; i < 10; ++i) {
        for (int j = 0; j < 10; ++j) {
            win = std::make_unique<TfrmTrovaFlotta>();
            search({{QString::fromLatin1(map[j].edit), QStringLiteral("QZ%1").arg(i)}});
            ASSERT_EQ(win->list().count(), i == j ? 1 : 0) << map[j].edit << " key of " << map[i].edit;
            if (i == j) {
                EXPECT_EQ(win->list().record(0), i + 1) << map[j].edit;
            }
        }
    }
}

TEST_F(TrovaFlottaTest, SearchSwitchesPanelsForGood)
{
    WriteFleet({Vehicle("Fiat", "Punto", "AB123CD")});
    search({{"txtTarga", "ab1"}});
    EXPECT_EQ(label("lblTrovate")->text(), QStringLiteral("Il presente riepilogo contiene 1 schede."));
    EXPECT_TRUE(widget("panContainer")->isVisible());
    EXPECT_FALSE(widget("panAvvio")->isVisible());
    EXPECT_FALSE(label("lblAttendere")->isVisible());
    EXPECT_TRUE(edit("txtTrova")->text().isEmpty());
}

TEST_F(TrovaFlottaTest, EmptyOrMissingArchiveGivesEmptyListAndCreatesIt)
{
    search({});
    EXPECT_EQ(win->list().count(), 0);
    EXPECT_EQ(label("lblTrovate")->text(), QStringLiteral("Il presente riepilogo contiene 0 schede."));
    EXPECT_TRUE(QFile::exists(fleet::FleetArchivePath()));
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(TrovaFlottaTest, UnreadableArchiveShowsTheArchiveErrorAndStaysOnTheCriteria)
{
    ASSERT_TRUE(QDir().mkdir(fleet::FleetArchivePath())); // a folder where the file should be
    search({{"txtMarca", "fiat"}});
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.lastKind(), QStringLiteral("plain"));
    EXPECT_EQ(dialogs.lastText(), rt::ArchiveErrorMessage());
    EXPECT_TRUE(widget("panAvvio")->isVisible());
    EXPECT_FALSE(widget("panContainer")->isVisible());
    EXPECT_TRUE(label("lblAttendere")->isVisible()); // shown when the button went down
    EXPECT_EQ(edit("txtMarca")->text(), QStringLiteral("fiat"));

    // The criteria panel's "Chiudi" closes the window, and closing hides the wait notice.
    QTest::mouseClick(button("btnAnnulla"), Qt::LeftButton);
    EXPECT_FALSE(win->isVisible());
    EXPECT_TRUE(label("lblAttendere")->isHidden());
}

TEST_F(TrovaFlottaTest, ListIsSortedCaseInsensitivelyWithBlankLinesFirst)
{
    WriteFleet({Vehicle("fiat", "Punto", "P1"), Vehicle("Alfa Romeo", "Giulia", "P2"), Vehicle("", "Senza marca", "P3"),
                Vehicle("FIAT", "Doblo", "P4"), Vehicle("Émoto", "x", "P5"), Vehicle("Zeta", "z", "P6"),
                Vehicle("Fiat", "Panda", "P7")});
    search({});
    EXPECT_EQ(plates(), (QStringList{"P3", "P2", "P4", "P7", "P1", "P6", "P5"}));
}

TEST_F(TrovaFlottaTest, ReturnWalksTheCriteriaAndOneHighlightFollowsTheFocus)
{
    const char *names[] = {"txtVeicolo", "txtAlimentazione", "txtMarca", "txtModello", "txtTarga",
                           "txtTelaio", "txtConducente", "txtCodFisc", "txtIncidenti", "txtNote"};
    const char *effs[] = {"effVeicolo", "effAlimentazione", "effMarca", "effModello", "effTarga",
                          "effTelaio", "effConducente", "effCodFisc", "effIncidenti", "effNote"};
    win->show();
    QApplication::setActiveWindow(win.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(win.get()));
    EXPECT_EQ(QApplication::focusWidget(), edit("txtVeicolo"));
    for (int step = 0; step <= 10; ++step) {
        const int i = step % 10;
        EXPECT_EQ(QApplication::focusWidget(), edit(names[i])) << step;
        for (int j = 0; j < 10; ++j)
            EXPECT_EQ(widget(effs[j])->isVisible(), j == i) << step << " " << effs[j];
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    // Return in a criterion never presses a button: the search has not run.
    EXPECT_TRUE(widget("panAvvio")->isVisible());
}

TEST_F(TrovaFlottaTest, FindNextWorksOnTheResultList)
{
    WriteFleet({Vehicle("Fiat", "Punto", "AA1", "Rossi"), Vehicle("Iveco", "Daily", "BB2", "Rossi"),
                Vehicle("Opel", "Corsa", "CC3", "Bianchi")});
    search({});
    QApplication::setActiveWindow(win.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(win.get()));
    EXPECT_EQ(QApplication::focusWidget(), edit("txtTrova")) << "a completed search gives the find field the focus";
    QTest::keyClicks(edit("txtTrova"), "ROSSI");
    QTest::keyClick(edit("txtTrova"), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), button("btnTrova"));
    QTest::keyClick(button("btnTrova"), Qt::Key_Return);
    EXPECT_EQ(win->list().itemIndex(), 0);
    EXPECT_EQ(TfrmTrovaFlotta::LastSearchKey(), QStringLiteral("rossi"));
    QTest::mouseClick(button("btnTrova"), Qt::LeftButton);
    EXPECT_EQ(win->list().itemIndex(), 1);
    QTest::mouseClick(button("btnTrova"), Qt::LeftButton);
    EXPECT_EQ(win->list().itemIndex(), 0);
    // Each showing starts with no previous key.
    win = std::make_unique<TfrmTrovaFlotta>();
    win->show();
    EXPECT_TRUE(TfrmTrovaFlotta::LastSearchKey().isEmpty());
}

TEST_F(TrovaFlottaTest, LoadFlottaFillsTheWholeCard)
{
    Card full;
    for (int f = 0; f < fleet::SchedaFieldCount; ++f)
        full[f] = QStringLiteral("  Valore %1 è  ").arg(f);
    full[fleet::Disponibile] = QStringLiteral("No");
    full[fleet::Targa] = QStringLiteral("ab123cd"); // kept in the case it was stored in
    WriteFleet({Vehicle("Altro", "Mezzo", "ZZ1"), full});
    CardStandIn card;
    card.chk()->setChecked(true);
    search({{"txtTarga", "AB1"}});
    ASSERT_EQ(win->list().count(), 1);
    DoubleClickRow(listView(), 0);

    for (int f = 0; f < fleet::SchedaFieldCount; ++f) {
        if (f == fleet::Disponibile)
            continue;
        const QString expected = f == fleet::Targa ? QStringLiteral("ab123cd") : QStringLiteral("Valore %1 è").arg(f);
        EXPECT_EQ(card.text(QString::fromLatin1(fleet::SchedaControlName(f))), expected) << fleet::SchedaControlName(f);
    }
    EXPECT_FALSE(card.chk()->isChecked());
    EXPECT_EQ(card.text("lblPosizione"), QStringLiteral("2"));
    EXPECT_FALSE(win->isVisible());
    EXPECT_EQ(win->list().count(), 0); // closing cleared the list
}

TEST_F(TrovaFlottaTest, LoadFlottaFlagRule)
{
    Card odd = Vehicle("Fiat", "Uno", "F1");
    odd[fleet::Disponibile] = QStringLiteral("forse");
    WriteFleet({Vehicle("Fiat", "Panda", "F0", "", "Sì"), odd});
    CardStandIn card;
    for (bool before : {false, true}) {
        card.chk()->setChecked(before);
        win = std::make_unique<TfrmTrovaFlotta>();
        search({{"txtTarga", "F1"}});
        DoubleClickRow(listView(), 0);
        EXPECT_EQ(card.chk()->isChecked(), before) << "a flag that is neither Sì nor No leaves the box";
    }
    card.chk()->setChecked(false);
    win = std::make_unique<TfrmTrovaFlotta>();
    search({{"txtTarga", "F0"}});
    DoubleClickRow(listView(), 0);
    EXPECT_TRUE(card.chk()->isChecked());
}

TEST_F(TrovaFlottaTest, LoadServiziAndRiepcostiGoOnlyWhereTheirOpenerSaid)
{
    WriteFleet({Vehicle("FIAT", "Punto", "AB123CD", "Mario Rossi"), Vehicle("", "Ducato", "XY987ZZ", "Anna")});
    CardStandIn card;
    // What the trip card and the summary query give the picker, as they receive it.
    QList<std::pair<QString, qint64>> trip, query;
    auto toTrip = [&](const fleet::TSchedaAutomezzo &rec, qint64 number) { trip.append({rec.text(fleet::Targa), number}); };
    auto toQuery = [&](const fleet::TSchedaAutomezzo &rec, qint64 number) { query.append({rec.text(fleet::Targa), number}); };

    search({{"txtTarga", "ab1"}}, QStringLiteral(" servizi "), toTrip);
    DoubleClickRow(listView(), 0);
    EXPECT_EQ(trip, (QList<std::pair<QString, qint64>>{{QStringLiteral("AB123CD"), 1}}));
    EXPECT_TRUE(query.isEmpty());

    win = std::make_unique<TfrmTrovaFlotta>();
    search({{"txtTarga", "xy9"}}, QStringLiteral("servizi"), toTrip);
    DoubleClickRow(listView(), 0);
    ASSERT_EQ(trip.size(), 2);
    EXPECT_EQ(trip[1], std::make_pair(QStringLiteral("XY987ZZ"), qint64(2)));

    win = std::make_unique<TfrmTrovaFlotta>();
    search({{"txtTarga", "ab1"}}, QStringLiteral("riepcosti"), toQuery);
    DoubleClickRow(listView(), 0);
    EXPECT_EQ(query, (QList<std::pair<QString, qint64>>{{QStringLiteral("AB123CD"), 1}}));
    EXPECT_EQ(trip.size(), 2);
    // The vehicle card is no destination of theirs.
    EXPECT_EQ(card.text("txtTarga"), QString());
    EXPECT_EQ(card.text("lblPosizione"), QString());
}

TEST_F(TrovaFlottaTest, LoadServiziKeepsTheWholeJoinedText)
{
    const QString make(50, u'M'), model(50, u'm');
    WriteFleet({Vehicle(make, model, "L1")});
    fleet::TSchedaAutomezzo picked;
    search({}, QStringLiteral("servizi"), [&](const fleet::TSchedaAutomezzo &rec, qint64) { picked = rec; });
    DoubleClickRow(listView(), 0);
    EXPECT_EQ(picked.text(fleet::Marca) + u' ' + picked.text(fleet::Modello), make + u' ' + model);
}

TEST_F(TrovaFlottaTest, EqualLinesLoadTheCardDoubleClicked)
{
    // Equal lines: the cards differ only in fields the line does not show.
    Card a = Vehicle("Fiat", "Doblo", "EQ1", "Rossi");
    a[fleet::Colore] = QStringLiteral("Bianco");
    Card b = a;
    b[fleet::Colore] = QStringLiteral("Nero");
    WriteFleet({a, Vehicle("Iveco", "Daily", "OT1"), b});
    CardStandIn card;
    for (const QString &colour : {QStringLiteral("Bianco"), QStringLiteral("Nero")}) {
        win = std::make_unique<TfrmTrovaFlotta>();
        search({{"txtTarga", "EQ1"}});
        ASSERT_EQ(win->list().count(), 2);
        ASSERT_EQ(win->list().line(0), win->list().line(1));
        const int row = win->list().record(0) == (colour == QStringLiteral("Bianco") ? 1 : 3) ? 0 : 1;
        DoubleClickRow(listView(), row);
        EXPECT_EQ(card.text("txtColore"), colour);
        EXPECT_EQ(card.text("lblPosizione"), colour == QStringLiteral("Bianco") ? QStringLiteral("1") : QStringLiteral("3"));
    }
}

TEST_F(TrovaFlottaTest, NoLoadWithoutSelectionUnknownModeOrMissingTarget)
{
    WriteFleet({Vehicle("Fiat", "Punto", "AB123CD")});
    CardStandIn card;
    // A double click on the empty part of the list with no line selected closes the window.
    search({});
    win->list().setItemIndex(-1);
    QTest::mouseDClick(listView()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(400, 250));
    EXPECT_FALSE(win->isVisible());
    EXPECT_EQ(card.text("lblPosizione"), QString());

    // A picker given nowhere to put the vehicle, whatever its mode word, loads nothing.
    for (const QString &mode : {QStringLiteral("Flotta"), QStringLiteral("lblMemory"), QStringLiteral("servizi")}) {
        win = std::make_unique<TfrmTrovaFlotta>();
        search({}, mode, nullptr);
        DoubleClickRow(listView(), 0);
        EXPECT_FALSE(win->isVisible()) << mode.toStdString();
        EXPECT_EQ(card.text("txtTarga"), QString()) << mode.toStdString();
    }

    // The card is gone when the line is double-clicked (the archive was emptied meanwhile):
    // the window closes without a message and loads nothing.
    win = std::make_unique<TfrmTrovaFlotta>();
    search({});
    ASSERT_TRUE(QFile::resize(fleet::FleetArchivePath(), 0));
    DoubleClickRow(listView(), 0);
    EXPECT_FALSE(win->isVisible());
    EXPECT_EQ(card.text("txtTarga"), QString());
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(TrovaFlottaTest, ChiudiWritesNothingAndClosingClearsTheList)
{
    WriteFleet({Vehicle("Fiat", "Punto", "AB123CD")});
    CardStandIn card;
    search({});
    ASSERT_EQ(win->list().count(), 1);
    win->list().setItemIndex(0);
    QTest::mouseClick(button("btnChiudi"), Qt::LeftButton);
    EXPECT_FALSE(win->isVisible());
    EXPECT_EQ(win->list().count(), 0);
    EXPECT_EQ(card.text("txtTarga"), QString());

    win = std::make_unique<TfrmTrovaFlotta>();
    win->show();
    QTest::keyClick(win.get(), Qt::Key_Escape); // closed through the same rule
    EXPECT_FALSE(win->isVisible());
}

TEST_F(TrovaFlottaTest, ALoadedCardReadsTheArchiveAfresh)
{
    WriteFleet({Vehicle("Fiat", "Punto", "AB123CD", "Rossi")});
    CardStandIn card;
    search({});
    // Changed by another copy of the program between the search and the double click.
    rt::RecordFile f(fleet::FleetArchivePath(), fleet::kSchedaAutomezzoSize);
    f.open(rt::RecordFile::WriteAction);
    f.write(MakeRecord(Vehicle("Fiat", "Punto", "AB123CD", "Bianchi")));
    f.close();
    DoubleClickRow(listView(), 0);
    EXPECT_EQ(card.text("txtConducente"), QStringLiteral("Bianchi"));
}

TEST_F(TrovaFlottaTest, TheCardsTrovaOpensThePickerInModeFlotta)
{
    WriteFleet({Vehicle("Fiat", "Punto", "AB123CD", "Rossi"), Vehicle("Iveco", "Daily", "XY987ZZ", "Bianchi")});
    CardStandIn card;
    QString mode;
    dialogs.onModal = [&](QWidget *w) {
        auto *picker = qobject_cast<TfrmTrovaFlotta *>(w);
        if (!picker)
            return 0;
        mode = picker->lblMemory->text();
        picker->show();
        picker->findChild<QLineEdit *>(QStringLiteral("txtTarga"))->setText(QStringLiteral("xy"));
        QTest::mouseClick(picker->findChild<QPushButton *>(QStringLiteral("btnCerca")), Qt::LeftButton);
        DoubleClickRow(picker->findChild<QListView *>(QStringLiteral("lstRecords")), 0);
        return 0;
    };
    card.card()->cmdTrovaClick();
    EXPECT_EQ(dialogs.modalClasses, QStringList{"TfrmTrovaFlotta"});
    EXPECT_EQ(mode, QStringLiteral("flotta"));
    EXPECT_EQ(card.text("txtTarga"), QStringLiteral("XY987ZZ"));
    EXPECT_EQ(card.text("lblPosizione"), QStringLiteral("2"));
}

TEST_F(TrovaFlottaTest, StampaPrintsTheListWithItsTitle)
{
    WriteFleet({Vehicle("Opel", "Corsa", "CC3"), Vehicle("Fiat", "Punto", "AA1")});
    search({});
    dialogs.printAnswers = {false}; // the user cancels the print dialog
    QTest::mouseClick(button("btnStampa"), Qt::LeftButton);
    EXPECT_EQ(dialogs.printDialogs, 1);
    EXPECT_EQ(win->frxReport()->memo(QStringLiteral("txtTitolo"))->text(), QStringLiteral("Riepilogo parco automezzi"));
    EXPECT_EQ(win->frxReport()->memo(QStringLiteral("txtRiepilogo"))->lines(), win->list().texts());
    EXPECT_TRUE(win->frxReport()->memo(QStringLiteral("txtRiepilogo"))->lines().first().startsWith(QStringLiteral("Fiat Punto")));
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(TrovaFlottaTest, BothListWindowsOpenOnTheScreenCentre)
{
    QWidget owner;
    owner.setGeometry(0, 0, 300, 200);
    owner.show();
    const QPoint centre = owner.screen()->availableGeometry().center();
    TfrmTrovaFlotta search(&owner);
    search.show();
    EXPECT_LE((search.frameGeometry().center() - centre).manhattanLength(), 2);
    TfrmDisponibili list(&owner);
    list.show();
    EXPECT_LE((list.frameGeometry().center() - centre).manhattanLength(), 2);
}
