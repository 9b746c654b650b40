#include "TrovaServiziFixture.h"

#include "runtime/Dates.h"
#include "trips/Calendario.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QToolButton>
#include <functional>
#include <random>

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
    // A fresh picker as the date field of that name opens it: the field is where the date goes.
    // Without a field, the picker has nowhere to put the date.
    void open(const char *field);
    void click(const char *name) { QTest::mouseClick(win->findChild<QPushButton *>(QString::fromLatin1(name)), Qt::LeftButton); }

    std::unique_ptr<TripCardStandIn> card;
    std::unique_ptr<TfrmCalendario> win;
};

const char *const kDateFields[] = {"txtDataPartenza", "txtDataRientro", "txtDataRif01", "txtDataRif02",
                                   "txtDataRif03",    "txtDataRif04",   "txtDataRif05"};
void CalendarioTest::open(const char *field)
{
    win = std::make_unique<TfrmCalendario>(card->card());
    if (field) {
        QLineEdit *edit = card->edit(QString::fromLatin1(field));
        win->setDestination([edit](const QString &date) { edit->setText(date); });
    }
    win->show();
}

} // namespace

TEST_F(CalendarioTest, EachFieldsPickerWritesThatFieldOnlyAndCloses)
{
    for (int m = 0; m < 7; ++m) {
        for (const char *f : kDateFields)
            card->edit(QString::fromLatin1(f))->setText(QStringLiteral("01/01/2020"));
        open(kDateFields[m]);
        win->calAppuntamenti->setSelectedDate(QDate(2026, 3, 5));
        click("btnImportaData");
        EXPECT_FALSE(win->isVisible()) << kDateFields[m];
        for (int f = 0; f < 7; ++f)
            EXPECT_EQ(card->text(QString::fromLatin1(kDateFields[f])),
                      f == m ? QStringLiteral("05/03/2026") : QStringLiteral("01/01/2020"))
                << kDateFields[m] << " " << kDateFields[f];
    }
}

TEST_F(CalendarioTest, WithoutAFieldToFillItWritesNothingAndStaysOpen)
{
    open(nullptr);
    for (const QDate &date : {QDate::currentDate(), QDate(2026, 3, 5)}) {
        win->calAppuntamenti->setSelectedDate(date);
        click("btnImportaData");
        EXPECT_TRUE(win->isVisible()) << date.toString().toStdString();
        for (const char *f : kDateFields)
            EXPECT_EQ(card->text(QString::fromLatin1(f)), QStringLiteral("prima")) << f;
    }
    // Annulla is the way out.
    click("btnAnnulla");
    EXPECT_FALSE(win->isVisible());
}

TEST_F(CalendarioTest, AnnullaLeavesTheFieldAsItWas)
{
    for (const QString &before : {QStringLiteral("03/02/2024"), QString()}) {
        card->edit(QStringLiteral("txtDataRientro"))->setText(before);
        open("txtDataRientro");
        win->calAppuntamenti->setSelectedDate(QDate(2026, 3, 5));
        click("btnAnnulla");
        EXPECT_FALSE(win->isVisible());
        EXPECT_EQ(card->text(QStringLiteral("txtDataRientro")), before);
    }
}

TEST_F(CalendarioTest, EveryOpeningStartsOnTodayWhateverTheFieldHolds)
{
    card->edit(QStringLiteral("txtDataPartenza"))->setText(QStringLiteral("03/02/2024"));
    open("txtDataPartenza");
    EXPECT_EQ(win->calAppuntamenti->selectedDate(), QDate::currentDate());
    win->calAppuntamenti->setSelectedDate(QDate(2024, 2, 3));
    click("btnAnnulla");

    // A new use forgets the date picked in the previous one.
    open("txtDataPartenza");
    EXPECT_EQ(win->calAppuntamenti->selectedDate(), QDate::currentDate());
    click("btnImportaData");
    EXPECT_EQ(card->text(QStringLiteral("txtDataPartenza")), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
}

TEST_F(CalendarioTest, ImportingTheSameDateRaisesNoChange)
{
    QLineEdit *field = card->edit(QStringLiteral("txtDataRif03"));
    field->setText(QStringLiteral("09/11/2025"));
    QSignalSpy changes(field, &QLineEdit::textChanged);
    open("txtDataRif03");
    win->calAppuntamenti->setSelectedDate(QDate(2025, 11, 9));
    click("btnImportaData");
    EXPECT_EQ(field->text(), QStringLiteral("09/11/2025"));
    EXPECT_EQ(changes.count(), 0);

    open("txtDataRif03");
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
    for (const char *f : kDateFields)
        card->edit(QString::fromLatin1(f))->setText(QStringLiteral("01/01/2020"));
    const QString today = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    for (int m = 0; m < 7; ++m) {
        QLineEdit *field = card->edit(QString::fromLatin1(kDateFields[m]));
        int opened = 0;
        dialogs.onModal = [&](QWidget *w) {
            auto *picker = qobject_cast<TfrmCalendario *>(w);
            if (!picker)
                return 0;
            ++opened;
            EXPECT_EQ(picker->parentWidget(), trip);
            EXPECT_EQ(picker->calAppuntamenti->selectedDate(), QDate::currentDate()) << kDateFields[m];
            picker->show();
            QTest::mouseClick(picker->findChild<QPushButton *>(QStringLiteral("btnImportaData")), Qt::LeftButton);
            EXPECT_FALSE(picker->isVisible());
            return 0;
        };
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A);
        EXPECT_EQ(opened, 1) << kDateFields[m];
        // That field and the ones before it hold the date picked; the ones after it are untouched.
        for (int f = 0; f < 7; ++f)
            EXPECT_EQ(card->text(QString::fromLatin1(kDateFields[f])), f <= m ? today : QStringLiteral("01/01/2020"))
                << kDateFields[m] << " " << kDateFields[f];
    }
}

namespace {

// The date the picker's typing label shows, or an empty text while it is hidden.
QString TypedText(TfrmCalendario *win)
{
    auto *label = win->findChild<QLabel *>(QStringLiteral("lblDataDigitata"));
    if (!label || !label->isVisible())
        return QString();
    QString t = label->text();
    return t.remove(QStringLiteral("<b>")).remove(QStringLiteral("</b>"));
}

// One key into the calendar: a digit, a letter, or a named key.
void Press(QWidget *view, const QString &key)
{
    static const QHash<QString, Qt::Key> named = {
        {"Left", Qt::Key_Left},     {"Right", Qt::Key_Right},   {"Up", Qt::Key_Up},
        {"Down", Qt::Key_Down},     {"Bksp", Qt::Key_Backspace}, {"Ret", Qt::Key_Return},
        {"Esc", Qt::Key_Escape},    {"PgUp", Qt::Key_PageUp},   {"End", Qt::Key_End},
    };
    if (named.contains(key))
        QTest::keyClick(view, named.value(key));
    else
        QTest::keyClick(view, key.at(0).toLatin1());
}

} // namespace

// Digits typed into the calendar fill a day, a month and a year box; each takes only its own
// values, so every key leaves a real date, shown and picked alike.
TEST_F(CalendarioTest, TypedDigitsFillTheDayMonthAndYearBoxesWithRealDatesOnly)
{
    struct Case {
        const char *keys;
        const char *written;
    } cases[] = {
        {"1 5", "15/01/2025"},
        {"3 9", "09/01/2025"},                 // no day 39: the 9 starts the day again
        {"0 0", "01/01/2025"},                 // nor a day 00
        {"0 5 0 2", "05/02/2025"},
        {"0 5 1 3", "05/03/2025"},             // no month 13
        {"3 1 0 4", "30/04/2025"},             // April keeps the day within its 30
        {"2 9 0 2 2 0 2 4", "29/02/2024"},     // the day typed comes back with a year that has it
        {"2 9 0 2 2 0 2 8", "29/02/2028"},     // also when the year passes through 2022 on the way
        {"2 9 0 2 2 0 2 5", "28/02/2025"},     // a complete date without it fits the month
        {"3 1 0 2 Left 0 3", "31/03/2025"},    // a month typed again after a short one
        {"3 1 0 9", "30/09/2025"},
        {"1 2 1 2 2 0 5 0", "12/12/2050"},     // the year's digits replace its last ones
        {"1 2 1 2 0 0 0 0", "12/12/2000"},     // no year 0000
        {"1 2 1 2 9 9 9 9 9", "12/12/9999"},
        {"a b 1 x 7 - ,", "17/01/2025"},       // letters and signs are no date
        {"3 1 Up Down Down Right Up", "31/12/2026"},   // the day typed outlives February
        {"5 Right Right Left Left Down Down", "03/01/2025"},
        {"1 2 Bksp Bksp 9", "09/01/2025"},     // back to the day box, typed again
        {"1 2 Esc", "31/01/2025"},             // Escape puts the date back
        {"1 2 Ret Right", "13/01/2025"},       // after Return the arrows are the calendar's own
        {"Right 7", "07/02/2025"},
    };
    for (const Case &c : cases) {
        card->edit(QStringLiteral("txtDataRientro"))->clear();
        open("txtDataRientro");
        win->calAppuntamenti->setSelectedDate(QDate(2025, 1, 31));
        QWidget *view = win->calAppuntamenti->focusProxy();
        view->setFocus();
        for (const QString &key : QString::fromLatin1(c.keys).split(u' ')) {
            Press(view, key);
            const QString shown = TypedText(win.get());
            ASSERT_TRUE(win->calAppuntamenti->selectedDate().isValid()) << c.keys;
            if (!shown.isEmpty()) {
                EXPECT_EQ(shown, rt::DateToStr(win->calAppuntamenti->selectedDate()))
                    << c.keys << " at " << key.toStdString();
            }
        }
        click("btnImportaData");
        EXPECT_EQ(card->text(QStringLiteral("txtDataRientro")), QLatin1String(c.written)) << c.keys;
    }
}

// Whatever keys come, in whatever order, the picker shows and writes real dates only.
TEST_F(CalendarioTest, AnyKeysLeaveARealDate)
{
    const QStringList keys = {"0", "1", "2", "3", "9", "a", "Left", "Right", "Up", "Down",
                              "Bksp", "Ret", "Esc", "PgUp", "End"};
    std::mt19937 random(20250131);
    for (int run = 0; run < 60; ++run) {
        open("txtDataRif02");
        win->calAppuntamenti->setSelectedDate(QDate(2024, 2, 29));
        QWidget *view = win->calAppuntamenti->focusProxy();
        view->setFocus();
        QString typed;
        for (int k = 0; k < 12; ++k) {
            const QString key = keys.at(int(random() % keys.size()));
            typed += key + u' ';
            Press(view, key);
            const QDate picked = win->calAppuntamenti->selectedDate();
            ASSERT_TRUE(picked.isValid()) << typed.toStdString();
            const QString shown = TypedText(win.get());
            if (!shown.isEmpty()) {
                ASSERT_EQ(shown, rt::DateToStr(picked)) << typed.toStdString();
            }
        }
        const QDate picked = win->calAppuntamenti->selectedDate();
        click("btnImportaData");
        const QString written = card->text(QStringLiteral("txtDataRif02"));
        EXPECT_EQ(written, rt::DateToStr(picked)) << typed.toStdString();
        EXPECT_TRUE(QDate::fromString(written, QStringLiteral("dd/MM/yyyy")).isValid()) << typed.toStdString();
    }
}

// A click on a day or the focus leaving the calendar ends the date being typed: the day clicked
// is the date picked, and the next digit starts a new date from it.
TEST_F(CalendarioTest, AClickOnADayOrTheFocusLeavingEndsTheTypedDate)
{
    open("txtDataRientro");
    win->calAppuntamenti->setSelectedDate(QDate(2025, 1, 31));
    auto *view = qobject_cast<QAbstractItemView *>(win->calAppuntamenti->focusProxy());
    ASSERT_TRUE(view);
    view->setFocus();
    QModelIndex day27;
    for (int row = 0; row < view->model()->rowCount(); ++row)
        for (int col = 0; col < view->model()->columnCount(); ++col)
            if (view->model()->index(row, col).data().toString() == QLatin1String("27"))
                day27 = view->model()->index(row, col);
    ASSERT_TRUE(day27.isValid());

    Press(view, QStringLiteral("1"));
    ASSERT_EQ(TypedText(win.get()), QStringLiteral("01/01/2025"));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(day27).center());
    EXPECT_TRUE(TypedText(win.get()).isEmpty());
    EXPECT_EQ(win->calAppuntamenti->selectedDate(), QDate(2025, 1, 27));

    Press(view, QStringLiteral("2"));
    EXPECT_EQ(TypedText(win.get()), QStringLiteral("02/01/2025"));
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(view, &out);
    EXPECT_TRUE(TypedText(win.get()).isEmpty());
    Press(view, QStringLiteral("7"));
    click("btnImportaData");
    EXPECT_EQ(card->text(QStringLiteral("txtDataRientro")), QStringLiteral("07/01/2025"));
}

// The header's month and year, its arrows and the wheel take the picked day along: the page
// always shows the date that "Importa" writes, marked.
TEST_F(CalendarioTest, TheHeaderMovesThePickedDateWithThePage)
{
    auto yearButton = [&] { return win->calAppuntamenti->findChild<QToolButton *>(QStringLiteral("qt_calendar_yearbutton")); };
    const struct {
        const char *how;
        std::function<void()> move;
        const char *written;
    } cases[] = {
        {"year 1 typed into the header",
         [&] {
             QTest::mouseClick(yearButton(), Qt::LeftButton);
             auto *year = win->calAppuntamenti->findChild<QSpinBox *>(QStringLiteral("qt_calendar_yearedit"));
             year->selectAll();
             QTest::keyClicks(year, "1");
             QTest::keyClick(year, Qt::Key_Return);
         },
         "13/12/0001"},
        {"year 2024 typed into the header",
         [&] {
             QTest::mouseClick(yearButton(), Qt::LeftButton);
             auto *year = win->calAppuntamenti->findChild<QSpinBox *>(QStringLiteral("qt_calendar_yearedit"));
             year->selectAll();
             QTest::keyClicks(year, "2024");
             QTest::keyClick(year, Qt::Key_Return);
         },
         "13/12/2024"},
        {"the month chosen from the header's menu",
         [&] {
             auto *month = win->calAppuntamenti->findChild<QToolButton *>(QStringLiteral("qt_calendar_monthbutton"));
             month->menu()->actions().at(1)->trigger(); // February
         },
         "13/02/2026"},
        {"the next-month arrow",
         [&] { QTest::mouseClick(win->calAppuntamenti->findChild<QToolButton *>(QStringLiteral("qt_calendar_nextmonth")), Qt::LeftButton); },
         "13/01/2027"},
        {"the previous-month arrow twice",
         [&] {
             auto *previous = win->calAppuntamenti->findChild<QToolButton *>(QStringLiteral("qt_calendar_prevmonth"));
             QTest::mouseClick(previous, Qt::LeftButton);
             QTest::mouseClick(previous, Qt::LeftButton);
         },
         "13/10/2026"},
    };
    for (const auto &c : cases) {
        open("txtDataRientro");
        win->calAppuntamenti->setSelectedDate(QDate(2026, 12, 13));
        c.move();
        const QDate picked = win->calAppuntamenti->selectedDate();
        EXPECT_EQ(win->calAppuntamenti->yearShown(), picked.year()) << c.how;
        EXPECT_EQ(win->calAppuntamenti->monthShown(), picked.month()) << c.how;
        click("btnImportaData");
        EXPECT_EQ(card->text(QStringLiteral("txtDataRientro")), QLatin1String(c.written)) << c.how;
    }
    // Turned while a date is being typed, the page ends the typing and takes its day along.
    open("txtDataRientro");
    win->calAppuntamenti->setSelectedDate(QDate(2026, 12, 13));
    QWidget *view = win->calAppuntamenti->focusProxy();
    view->setFocus();
    QTest::keyClick(view, '2');
    QTest::keyClick(view, '9');
    QTest::mouseClick(win->calAppuntamenti->findChild<QToolButton *>(QStringLiteral("qt_calendar_nextmonth")), Qt::LeftButton);
    EXPECT_TRUE(TypedText(win.get()).isEmpty());
    EXPECT_EQ(win->calAppuntamenti->selectedDate(), QDate(2027, 1, 29));
    QTest::keyClick(view, '5'); // a new date typed from the page shown
    click("btnImportaData");
    EXPECT_EQ(card->text(QStringLiteral("txtDataRientro")), QStringLiteral("05/01/2027"));

    // A day the month lacks comes down to its last one.
    open("txtDataRientro");
    win->calAppuntamenti->setSelectedDate(QDate(2024, 3, 31));
    QTest::mouseClick(win->calAppuntamenti->findChild<QToolButton *>(QStringLiteral("qt_calendar_prevmonth")), Qt::LeftButton);
    click("btnImportaData");
    EXPECT_EQ(card->text(QStringLiteral("txtDataRientro")), QStringLiteral("29/02/2024"));
}

// The calendar's own year box takes only years of four digits at most, from 1.
TEST_F(CalendarioTest, TheYearBoxTakesOnlyYears)
{
    for (const char *keys : {"0", "-5", "abc", "99999", "0000", "2031"}) {
        open("txtDataPartenza");
        win->calAppuntamenti->setSelectedDate(QDate(2025, 6, 15));
        QTest::mouseClick(win->calAppuntamenti->findChild<QToolButton *>(QStringLiteral("qt_calendar_yearbutton")),
                          Qt::LeftButton);
        auto *year = win->calAppuntamenti->findChild<QSpinBox *>(QStringLiteral("qt_calendar_yearedit"));
        ASSERT_TRUE(year);
        year->selectAll();
        QTest::keyClicks(year, keys);
        QTest::keyClick(year, Qt::Key_Return);
        EXPECT_GE(win->calAppuntamenti->yearShown(), 1) << keys;
        EXPECT_LE(win->calAppuntamenti->yearShown(), 9999) << keys;
        click("btnImportaData");
        const QString written = card->text(QStringLiteral("txtDataPartenza"));
        EXPECT_TRUE(QDate::fromString(written, QStringLiteral("dd/MM/yyyy")).isValid())
            << keys << " " << written.toStdString();
    }
}
