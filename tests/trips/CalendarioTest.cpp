#include "TrovaServiziFixture.h"

#include "runtime/Dates.h"
#include "trips/Calendario.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QPushButton>
#include <QSignalSpy>

using namespace tripfix;

namespace {

class CalendarioTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        card = std::make_unique<TripCardStandIn>();
    }
    void TearDown() override
    {
        win.reset();
        card.reset();
        AppTest::TearDown();
    }
    // A fresh picker as a date field opens it.
    void open(const QString &mode)
    {
        win = std::make_unique<TfrmCalendario>(card->card());
        win->lblMemory->setText(mode);
        win->show();
    }
    void click(const char *name) { QTest::mouseClick(win->findChild<QPushButton *>(QString::fromLatin1(name)), Qt::LeftButton); }

    std::unique_ptr<TripCardStandIn> card;
    std::unique_ptr<TfrmCalendario> win;
};

const char *const kDateFields[] = {"txtDataPartenza", "txtDataRientro", "txtDataRif01", "txtDataRif02",
                                   "txtDataRif03",    "txtDataRif04",   "txtDataRif05"};

} // namespace

TEST_F(CalendarioTest, EachModeWordWritesItsFieldOnlyAndCloses)
{
    const char *modes[] = {"datapartenza", "datarientro", "datarif01", "datarif02",
                           "datarif03",    "datarif04",   "datarif05"};
    for (int m = 0; m < 7; ++m) {
        for (const char *f : kDateFields)
            card->edit(QString::fromLatin1(f))->setText(QStringLiteral("01/01/2020"));
        open(QString::fromLatin1(modes[m]));
        win->calAppuntamenti->setSelectedDate(QDate(2026, 3, 5));
        click("btnImportaData");
        EXPECT_FALSE(win->isVisible()) << modes[m];
        for (int f = 0; f < 7; ++f)
            EXPECT_EQ(card->text(QString::fromLatin1(kDateFields[f])),
                      f == m ? QStringLiteral("05/03/2026") : QStringLiteral("01/01/2020"))
                << modes[m] << " " << kDateFields[f];
    }
}

TEST_F(CalendarioTest, AnotherModeWordWritesNothingAndStaysOpen)
{
    for (const QString &mode : {QStringLiteral("datapartenza "), QStringLiteral("DATAPARTENZA"),
                                QStringLiteral(" datarif01"), QStringLiteral("datarif06"), QStringLiteral("lblMemory")}) {
        open(mode);
        click("btnImportaData");
        EXPECT_TRUE(win->isVisible()) << mode.toStdString();
        for (const char *f : kDateFields)
            EXPECT_EQ(card->text(QString::fromLatin1(f)), QStringLiteral("prima")) << mode.toStdString() << " " << f;
        // Annulla is the way out.
        click("btnAnnulla");
        EXPECT_FALSE(win->isVisible()) << mode.toStdString();
    }
}

TEST_F(CalendarioTest, AnnullaLeavesTheFieldAsItWas)
{
    for (const QString &before : {QStringLiteral("03/02/2024"), QString()}) {
        card->edit(QStringLiteral("txtDataRientro"))->setText(before);
        open(QStringLiteral("datarientro"));
        win->calAppuntamenti->setSelectedDate(QDate(2026, 3, 5));
        click("btnAnnulla");
        EXPECT_FALSE(win->isVisible());
        EXPECT_EQ(card->text(QStringLiteral("txtDataRientro")), before);
    }
}

TEST_F(CalendarioTest, EveryOpeningStartsOnTodayWhateverTheFieldHolds)
{
    card->edit(QStringLiteral("txtDataPartenza"))->setText(QStringLiteral("03/02/2024"));
    open(QStringLiteral("datapartenza"));
    EXPECT_EQ(win->calAppuntamenti->selectedDate(), QDate::currentDate());
    win->calAppuntamenti->setSelectedDate(QDate(2024, 2, 3));
    click("btnAnnulla");

    // A new use forgets the date picked in the previous one.
    open(QStringLiteral("datapartenza"));
    EXPECT_EQ(win->calAppuntamenti->selectedDate(), QDate::currentDate());
    click("btnImportaData");
    EXPECT_EQ(card->text(QStringLiteral("txtDataPartenza")), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
}

TEST_F(CalendarioTest, ImportingTheSameDateRaisesNoChange)
{
    QLineEdit *field = card->edit(QStringLiteral("txtDataRif03"));
    field->setText(QStringLiteral("09/11/2025"));
    QSignalSpy changes(field, &QLineEdit::textChanged);
    open(QStringLiteral("datarif03"));
    win->calAppuntamenti->setSelectedDate(QDate(2025, 11, 9));
    click("btnImportaData");
    EXPECT_EQ(field->text(), QStringLiteral("09/11/2025"));
    EXPECT_EQ(changes.count(), 0);

    open(QStringLiteral("datarif03"));
    win->calAppuntamenti->setSelectedDate(QDate(2025, 11, 10));
    click("btnImportaData");
    EXPECT_EQ(changes.count(), 1) << "a new date raises the field's change handling as typing does";
}

TEST_F(CalendarioTest, AKeyInADateFieldOpensAFreshPickerThatFillsThatField)
{
    TfrmServizi *trip = card->card();
    trip->show();
    QApplication::setActiveWindow(trip);
    ASSERT_TRUE(QTest::qWaitForWindowActive(trip));
    const char *modes[] = {"datapartenza", "datarientro", "datarif01", "datarif02",
                           "datarif03",    "datarif04",   "datarif05"};
    QStringList seen;
    for (int m = 0; m < 7; ++m) {
        QLineEdit *field = card->edit(QString::fromLatin1(kDateFields[m]));
        field->setText(QStringLiteral("01/01/2020"));
        dialogs.onModal = [&](QWidget *w) {
            auto *picker = qobject_cast<TfrmCalendario *>(w);
            if (!picker)
                return 0;
            seen.append(picker->lblMemory->text());
            EXPECT_EQ(picker->parentWidget(), trip);
            EXPECT_EQ(picker->calAppuntamenti->selectedDate(), QDate::currentDate()) << modes[m];
            picker->show();
            QTest::mouseClick(picker->findChild<QPushButton *>(QStringLiteral("btnImportaData")), Qt::LeftButton);
            EXPECT_FALSE(picker->isVisible());
            return 0;
        };
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A);
        EXPECT_EQ(field->text(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"))) << modes[m];
    }
    EXPECT_EQ(seen, (QStringList{"datapartenza", "datarientro", "datarif01", "datarif02", "datarif03", "datarif04",
                                 "datarif05"}));
}
