/*
 * Tests for the query window, which reads a year, a day and month range, a plate and a
 * destination, then opens the cost summary as a modal window. Tests go through the QueryTest
 * fixture. fill() sets the year, the range combos, txtCliente (the plate) and txtTarga (the
 * destination). btnVisualizzaClick, clickVisualizza or summary() then run the checks and open the
 * summary. ScriptedDialogs records each message's kind, text and buttons, and the class of each
 * modal window. Its onMessage and onModal hooks run code while a message or modal window is up.
 * That lets a test look at or close the summary before control returns to the query.
 */
#include "SummaryFixture.h"
#include "fleet/rules/SchedaAutomezzo.h"
#include "fleet/TrovaFlotta.h"
#include "runtime/FormatSettings.h"

#include <QDate>
#include <QFile>

// Every show resets only the visible criteria: the three year fields, the two text fields and the
// four range combos. The hidden lblFile keeps its text.
TEST_F(QueryTest, EveryShowStartsFromEmptyCriteriaAndTheCurrentYear)
{
    EXPECT_EQ(query->objectName(), QStringLiteral("frmMenuRiepCosti"));
    EXPECT_EQ(query->windowTitle(), QStringLiteral(" Tragora - Riepilogo consumi carburante e chilometri percorsi"));
    // The expected dd/mm/yyyy date texts in these tests, such as "15/03/2026", depend on this
    // runtime short date format.
    EXPECT_EQ(rt::ShortDateFormat(), QStringLiteral("dd/mm/yyyy"));
    fill(QStringLiteral("1999"), QStringLiteral("01"), QStringLiteral("Marzo"), QStringLiteral("02"),
         QStringLiteral("Aprile"), QStringLiteral("AB1"), QStringLiteral("Roma"));
    // A start day is picked by index, not typed, so the reset must clear a chosen item as well as
    // typed text.
    query->txtGiornoInizio->setCurrentIndex(3);
    query->lblFile->setText(QStringLiteral("kept"));
    // Hiding and then showing again is what runs the reset. Every value set above is expected to
    // be gone or replaced after it.
    query->hide();
    query->show();
    const QString year = QDate::currentDate().toString(QStringLiteral("yyyy"));
    EXPECT_EQ(query->txtAnno->text(), year);
    EXPECT_EQ(query->lblAnnoInizio->text(), year);
    EXPECT_EQ(query->lblAnnoFine->text(), year);
    EXPECT_TRUE(query->txtCliente->text().isEmpty());
    EXPECT_TRUE(query->txtTarga->text().isEmpty());
    // Each range combo ends with no item selected (index -1) and no edit text.
    for (QComboBox *c : {query->txtGiornoInizio, query->txtMeseInizio, query->txtGiornoFine, query->txtMeseFine}) {
        EXPECT_TRUE(c->currentText().isEmpty()) << c->objectName().toStdString();
        EXPECT_EQ(c->currentIndex(), -1) << c->objectName().toStdString();
    }
    EXPECT_EQ(query->lblFile->text(), QStringLiteral("kept")) << "the hidden labels are not touched";
    // This asks the window's own focus widget, so the check holds even if the window is not the
    // active one.
    EXPECT_EQ(query->focusWidget(), query->txtCliente);
    // The combos keep their full lists: 31 days and 12 months. Only the selection is cleared.
    EXPECT_EQ(query->txtGiornoInizio->count(), 31);
    EXPECT_EQ(query->txtMeseFine->count(), 12);
}

// Checks run in a fixed order: the year, then start day, start month, end day, end month, then
// whether each date exists, then whether end comes before start. Each case fills every earlier
// field validly, so only the first failing check can speak. The five field checks show an
// OK/Cancel warning and focus the bad field. The existence checks show a plain message and focus
// that date's day combo. The order check leaves focus where it was.
TEST_F(QueryTest, ValidationsInOrderWithTheirMessagesAndFocus)
{
    // Shared tail of the four combo messages.
    const QString askDay = QStringLiteral("dall'elenco a cascata.");
    struct Case {
        const char *what;
        QString year, d1, m1, d2, m2;
        QString kind, text;
        QWidget *focus;
    };
    // Tail of the two existence messages. It starts with two "\n\r" pairs because the texts are
    // compared exactly.
    const QString noDate =
        QStringLiteral("\n\r\n\rPer poter visualizzare il riepilogo è necessario indicare una data valida.");
    // A start day of " " counts as missing. "febbraio" in lower case passes the month check and
    // reaches the existence check, so month names are matched regardless of case.
    const QList<Case> cases = {
        {"three-digit year", "202", "01", "Marzo", "02", "Marzo", "warning",
         "Attenzione: indicare l'anno solare utilizzando quattro cifre.", query->txtAnno},
        {"empty year", "", "01", "Marzo", "02", "Marzo", "warning",
         "Attenzione: indicare l'anno solare utilizzando quattro cifre.", query->txtAnno},
        {"a pasted path for a year", "../x", "01", "Marzo", "02", "Marzo", "warning",
         "Attenzione: indicare l'anno solare utilizzando quattro cifre.", query->txtAnno},
        {"a blank inside the four characters", " 202", "01", "Marzo", "02", "Marzo", "warning",
         "Attenzione: indicare l'anno solare utilizzando quattro cifre.", query->txtAnno},
        {"no start day", "2026", " ", "", "", "", "warning",
         "Attenzione: indicare il giorno di inizio intervallo selezionandolo " + askDay, query->txtGiornoInizio},
        {"no start month", "2026", "01", "", "", "", "warning",
         "Attenzione: indicare il mese di inizio intervallo selezionandolo " + askDay, query->txtMeseInizio},
        {"no end day", "2026", "01", "Marzo", "", "", "warning",
         "Attenzione: indicare il giorno di fine intervallo selezionandolo " + askDay, query->txtGiornoFine},
        {"no end month", "2026", "01", "Marzo", "02", "", "warning",
         "Attenzione: indicare il mese di fine intervallo selezionandolo " + askDay, query->txtMeseFine},
        {"31 April", "2026", "31", "Aprile", "02", "Maggio", "plain",
         "Attenzione: la data 31/04/2026 di inizio intervallo non esiste." + noDate, query->txtGiornoInizio},
        {"29 February of a common year", "2026", "01", "Febbraio", "29", "febbraio", "plain",
         "Attenzione: la data 29/02/2026 di fine intervallo non esiste." + noDate, query->txtGiornoFine},
        {"start after end", "2026", "16", "Marzo", "15", "Marzo", "plain",
         "Attenzione: la data di fine intervallo (15/03/2026) non può essere anteriore a quella di inizio "
         "intervallo (16/03/2026).\n\r\n\rPer poter visualizzare il riepilogo è necessario indicare un intervallo "
         "di tempo valido.",
         query->txtTarga},
    };
    for (const Case &c : cases) {
        // The recorders are cleared per case, so the size check below counts this case's message
        // alone.
        dialogs.shown.clear();
        dialogs.modalClasses.clear();
        fill(c.year, c.d1, c.m1, c.d2, c.m2);
        // Preset so the last check in the loop can show that a failed check never writes lblFile.
        query->lblFile->setText(QStringLiteral("FilePath"));
        query->txtTarga->setFocus(); // a range error leaves the focus where it is
        bool noticeOverMessage = false;
        // Records whether the wait notice lblAttendere is on screen at the moment the message
        // appears.
        dialogs.onMessage = [&](const ScriptedDialogs::Shown &) { noticeOverMessage = query->lblAttendere->isVisible(); };
        // The mouse-down handler runs before the click, as a real mouse press would. The wait
        // notice comes from this handler.
        query->btnVisualizzaMouseDown();
        query->btnVisualizzaClick();
        // The wait notice goes before each message but the one on the start date, and after that one.
        EXPECT_EQ(noticeOverMessage, c.kind == QLatin1String("plain") && c.focus == query->txtGiornoInizio) << c.what;
        // Exactly one message per failing case: checking stops at the first failure.
        ASSERT_EQ(dialogs.shown.size(), 1) << c.what;
        EXPECT_EQ(dialogs.lastKind(), c.kind) << c.what;
        EXPECT_EQ(dialogs.lastText(), c.text) << c.what;
        if (c.kind == QLatin1String("warning")) {
            // Only warnings are checked for buttons. The plain messages carry no expectation here.
            EXPECT_EQ(dialogs.shown.last().buttons, dialogs::MsgButtons::OkCancel) << c.what;
        }
        EXPECT_EQ(QApplication::focusWidget(), c.focus) << c.what;
        // Whichever check failed, the wait notice is hidden again once its message is gone.
        EXPECT_FALSE(query->lblAttendere->isVisible()) << c.what;
        // No modal window opened, so the summary was never reached.
        EXPECT_TRUE(dialogs.modalClasses.isEmpty()) << c.what;
        EXPECT_EQ(query->lblFile->text(), QStringLiteral("FilePath")) << c.what;
    }
    // No year value, including the one shaped like a relative path, led to a "*.via" file in the
    // fixture directory.
    EXPECT_TRUE(QDir(dir.path()).entryList({QStringLiteral("*.via")}, QDir::Files).isEmpty())
        << "no check that failed created an archive";
}

// A valid range of one day, 15 March 2026. The end month " marzo " has blanks around it and is in
// lower case, yet it is read as March.
TEST_F(QueryTest, AValidRangeComposesTheDatesAndTheArchiveAndOpensTheSummary)
{
    fill(QStringLiteral("2026"), QStringLiteral("15"), QStringLiteral("Marzo"), QStringLiteral("15"),
         QStringLiteral(" marzo "));
    // The range dates take the year shown beside the months.
    const Shown s = summary();
    // summary() reports whether the summary window opened and whether the wait notice was visible
    // while it was open.
    EXPECT_TRUE(s.opened);
    EXPECT_TRUE(s.waitNotice) << "the notice stays while the summary is open";
    // Exactly one modal window opened, and it was the summary.
    EXPECT_EQ(dialogs.modalClasses, QStringList{QStringLiteral("TfrmRiepCosti")});
    EXPECT_EQ(query->lblDataInizio->text(), QStringLiteral("15/03/2026"));
    EXPECT_EQ(query->lblDataFine->text(), QStringLiteral("15/03/2026"));
    // lblFile gets the archive path of the typed year, and that path lies in the fixture's
    // directory.
    EXPECT_EQ(query->lblFile->text(), trips::YearArchivePath(QStringLiteral("2026")));
    EXPECT_TRUE(query->lblFile->text().startsWith(dir.path()));
    // This is checked after summary() has returned, so the summary window has already closed.
    EXPECT_FALSE(query->lblAttendere->isVisible()) << "closing the summary hides the notice";
    EXPECT_TRUE(dialogs.shown.isEmpty());
    // The query keeps what the user entered.
    EXPECT_EQ(query->txtMeseFine->currentText(), QStringLiteral(" marzo "));
}

// A year with no archive file gets an empty one, and the summary opens on it with no message.
TEST_F(QueryTest, AYearWithoutArchiveIsCreatedEmpty)
{
    ASSERT_FALSE(QFile::exists(trips::YearArchivePath(QStringLiteral("2031"))));
    fill(QStringLiteral("2031"), QStringLiteral("01"), QStringLiteral("Gennaio"), QStringLiteral("31"),
         QStringLiteral("Dicembre"));
    const Shown s = summary();
    ASSERT_TRUE(s.opened);
    EXPECT_TRUE(s.lines.isEmpty());
    // Empty totals show litres and km as "0" and the cost as the amount "0,00".
    EXPECT_EQ(s.litri, QStringLiteral("0"));
    EXPECT_EQ(s.km, QStringLiteral("0"));
    EXPECT_EQ(s.costi, QStringLiteral("0,00"));
    // The interval text puts three blanks on each side of the dates and of "al".
    EXPECT_EQ(s.intervallo, QStringLiteral("Dal   01/01/2031   al   31/12/2031"));
    EXPECT_TRUE(dialogs.shown.isEmpty());
    QFile f(trips::YearArchivePath(QStringLiteral("2031")));
    ASSERT_TRUE(f.exists());
    // The created file is empty, not seeded with any record.
    EXPECT_EQ(f.size(), 0);
}

TEST_F(QueryTest, AFailureWhileOpeningTheSummaryShowsTheQueryArchiveMessage)
{
    fill(QStringLiteral("2026"), QStringLiteral("01"), QStringLiteral("Gennaio"), QStringLiteral("31"),
         QStringLiteral("Gennaio"));
    // Throwing from the modal hook makes the summary fail to open. The query turns that exception
    // into the archive message below.
    dialogs.onModal = [](QWidget *) -> int { throw std::runtime_error("summary window failed"); };
    clickVisualizza();
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.lastKind(), QStringLiteral("plain"));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Attenzione: il file di archivio non risulta accessibile."));
    // The wait notice is hidden again after the failure.
    EXPECT_FALSE(query->lblAttendere->isVisible());
}

// The wait notice belongs to the mouse-down handler, so pressing the button by keyboard opens the
// summary without it.
TEST_F(QueryTest, WaitNoticeOnlyFromTheMouse)
{
    fill(QStringLiteral("2026"), QStringLiteral("01"), QStringLiteral("Gennaio"), QStringLiteral("31"),
         QStringLiteral("Gennaio"));
    // Starts true, so the test can only pass if the hook actually ran and saw the notice hidden.
    bool shownByKey = true;
    dialogs.onModal = [&](QWidget *w) {
        shownByKey = query->lblAttendere->isVisible();
        w->close();
        return 0;
    };
    query->btnVisualizza->setFocus();
    // Return on the focused push button fires its click without any mouse-down.
    QTest::keyClick(query->btnVisualizza, Qt::Key_Return);
    ASSERT_EQ(dialogs.modalClasses.size(), 1) << "Return on the focused button runs it";
    EXPECT_FALSE(shownByKey);
}

TEST_F(QueryTest, KeyFiltersAndTheYearMirror)
{
    // Year: digits only, four at most, mirrored beside the months at each key release.
    query->txtAnno->clear();
    // In "2a0 2.-/65" the letter, blank and punctuation are dropped. Of the digits 2,0,2,6,5, the
    // fifth is refused, which leaves "2026".
    query->txtAnno->setFocus();
    QTest::keyClicks(query->txtAnno, "2a0 2.-/65");
    EXPECT_EQ(query->txtAnno->text(), QStringLiteral("2026"));
    EXPECT_EQ(query->lblAnnoInizio->text(), QStringLiteral("2026"));
    EXPECT_EQ(query->lblAnnoFine->text(), QStringLiteral("2026"));
    // The release of Backspace updates the mirror too, so it follows deletions as well as typing.
    QTest::keyClick(query->txtAnno, Qt::Key_Backspace);
    EXPECT_EQ(query->lblAnnoFine->text(), QStringLiteral("202"));

    // Plate: upper-cased (a-z only) after every key release, trimmed when the field is left.
    query->txtCliente->setFocus();
    QTest::keyClicks(query->txtCliente, " ab12 ");
    // This sends a character with no key code of its own. Upper-casing touches only a to z, so "è"
    // stays as typed.
    QTest::sendKeyEvent(QTest::Click, query->txtCliente, Qt::Key_unknown, QStringLiteral("è"), Qt::NoModifier);
    EXPECT_EQ(query->txtCliente->text(), QStringLiteral(" AB12 è")) << "accented letters keep their case";
    query->txtCliente->clear();
    QTest::keyClicks(query->txtCliente, " ab12 ");
    EXPECT_EQ(query->txtCliente->text(), QStringLiteral(" AB12 "));
    // Letters typed inside the plate stay where they were typed.
    query->txtCliente->setCursorPosition(2);
    QTest::keyClicks(query->txtCliente, "xy");
    EXPECT_EQ(query->txtCliente->text(), QStringLiteral(" AXYB12 "));
    EXPECT_EQ(query->txtCliente->cursorPosition(), 4);
    // Return moves focus to txtTarga, and leaving txtCliente trims both outer blanks.
    QTest::keyClick(query->txtCliente, Qt::Key_Return);
    EXPECT_EQ(query->focusWidget(), query->txtTarga);
    EXPECT_EQ(query->txtCliente->text(), QStringLiteral("AXYB12"));

    // Day: digits only, two at most; month: nothing typed arrives.
    query->txtGiornoInizio->setFocus();
    // From "a0 7x9" only the digits 0 and 7 are kept. The 9 would be a third digit and is refused.
    QTest::keyClicks(query->txtGiornoInizio, "a0 7x9");
    EXPECT_EQ(query->txtGiornoInizio->currentText(), QStringLiteral("07"));
    query->txtMeseInizio->setFocus();
    // The month combo takes no typed character at all, digits included, so months come only from
    // its list.
    QTest::keyClicks(query->txtMeseInizio, "marzo 3");
    EXPECT_TRUE(query->txtMeseInizio->currentText().isEmpty());
}

// A plate is typed with the blank between its parts; the summary gets it trimmed, also when
// the button is pressed by keyboard without leaving the field first.
TEST_F(QueryTest, APlateTypedWithABlankInsideFindsItsTrips)
{
    // Plate matching is by substring with inner blanks kept. "EF 789" is found inside "EF 789 GH"
    // but not in "EF789", so only the first trip should be listed.
    fixture::WriteYear(QStringLiteral("2026"),
                       {fixture::MakeTrip(u"10/03/2026"_qs, {}, u"Roma"_qs, u"Fiat Panda"_qs, u"EF 789 GH"_qs,
                                          u"40"_qs, u"500"_qs, u"70,00"_qs),
                        fixture::MakeTrip(u"11/03/2026"_qs, {}, u"Bari"_qs, u"Fiat Tipo"_qs, u"EF789"_qs,
                                          u"30"_qs, u"300"_qs, u"50,00"_qs)});
    fill(QStringLiteral("2026"), QStringLiteral("01"), QStringLiteral("Marzo"), QStringLiteral("31"),
         QStringLiteral("Marzo"));
    query->txtCliente->setFocus();
    // The text is typed with two leading blanks and a trailing one, and the check below shows the
    // blanks are kept while typing.
    QTest::keyClicks(query->txtCliente, "  ef 789");
    QTest::keyClick(query->txtCliente, Qt::Key_Space);
    EXPECT_EQ(query->txtCliente->text(), QStringLiteral("  EF 789 "));
    QString plateRead;
    QStringList lines;
    // The cast picks out the summary window. The plate text is read while the summary is open, so
    // it shows what the query did to the field before opening it.
    dialogs.onModal = [&](QWidget *w) {
        if (auto *r = qobject_cast<TfrmRiepCosti *>(w)) {
            r->show();
            plateRead = query->txtCliente->text();
            lines = r->list().texts();
            r->close();
        }
        return 0;
    };
    query->btnVisualizzaClick(); // the field still has the focus: its exit rule has not run
    EXPECT_EQ(plateRead, QStringLiteral("EF 789"));
    // The trip with "EF789" is not listed, because the blank inside the typed plate takes part in
    // the match.
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].contains(QStringLiteral("EF 789 GH"))) << lines[0].toStdString();
}

// Return in each field moves focus to the next in this order. The loop stops after the last combo,
// so Return is never sent to the button itself.
TEST_F(QueryTest, ReturnChain)
{
    const QList<QWidget *> chain = {query->txtAnno,       query->txtCliente,   query->txtTarga,
                                    query->txtGiornoInizio, query->txtMeseInizio, query->txtGiornoFine,
                                    query->txtMeseFine,   query->btnVisualizza};
    query->txtAnno->setFocus();
    for (int i = 0; i + 1 < chain.size(); ++i) {
        ASSERT_EQ(QApplication::focusWidget(), chain[i]) << i;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    EXPECT_EQ(QApplication::focusWidget(), query->btnVisualizza);
    // Walking the chain raised no message, so no check or summary ran.
    EXPECT_TRUE(dialogs.shown.isEmpty()) << "Return in a field never presses the button";
}

// Leaving a combo keeps its edit text only when it equals a list item. Days must be exactly two
// digits from 01 to 31, so "1", "3", "00" and "32" are cleared. Month names match whole, ignoring
// case and outer blanks, and the text is kept as typed. A partial name such as "Marz", or any text
// that is no month name, is cleared.
TEST_F(QueryTest, LeavingADayOrMonthKeepsOnlyAnItem)
{
    const struct {
        QComboBox *field;
        QString typed;
        QString after;
    } cases[] = {
        {query->txtGiornoInizio, "1", ""},      {query->txtGiornoInizio, "00", ""},
        {query->txtGiornoInizio, "32", ""},     {query->txtGiornoInizio, "07", "07"},
        {query->txtGiornoFine, "31", "31"},     {query->txtGiornoFine, "3", ""},
        {query->txtMeseInizio, "Marz", ""},     {query->txtMeseInizio, "MARZO", "MARZO"},
        {query->txtMeseFine, " dicembre ", " dicembre "}, {query->txtMeseFine, "Mai", ""},
    };
    for (const auto &c : cases) {
        c.field->setFocus();
        // setEditText puts the text in without typing, so the key filters do not run and only the
        // leave rule decides.
        c.field->setEditText(c.typed);
        query->txtTarga->setFocus(); // the focus moves within the window
        EXPECT_EQ(c.field->currentText(), c.after) << c.field->objectName().toStdString() << " " << c.typed.toStdString();
    }
    // A day left as "1" is then asked for.
    fill(QStringLiteral("2026"), QStringLiteral("01"), QStringLiteral("Gennaio"), QStringLiteral("31"),
         QStringLiteral("Gennaio"));
    query->txtGiornoInizio->setFocus();
    query->txtGiornoInizio->setEditText(QStringLiteral("1"));
    query->txtTarga->setFocus();
    // The cleared day then fails the first combo check, with its own message.
    clickVisualizza();
    EXPECT_EQ(dialogs.lastText(),
              QStringLiteral("Attenzione: indicare il giorno di inizio intervallo selezionandolo dall'elenco a cascata."));
}

TEST_F(QueryTest, VehiclePickerFillsThePlateOrLeavesIt)
{
    // One fleet record is written with a lower-case plate. The file is closed before the picker
    // opens and reads it.
    rt::RecordFile f(fleet::FleetArchivePath(), fleet::kSchedaAutomezzoSize);
    f.open(rt::RecordFile::WriteAction);
    fleet::TSchedaAutomezzo v;
    v.setText(fleet::Marca, QStringLiteral("Fiat"));
    v.setText(fleet::Targa, QStringLiteral("ab123cd"));
    f.write(v);
    f.close();

    query->txtCliente->setText(QStringLiteral("PRIMA"));
    query->txtTarga->setText(QStringLiteral("Roma"));
    QWidget *owner = nullptr;
    bool pick = false;
    // The picker is opened modally, and the hook either picks the first found record or closes
    // without a choice, as the flag says.
    dialogs.onModal = [&](QWidget *w) {
        auto *picker = qobject_cast<TfrmTrovaFlotta *>(w);
        EXPECT_NE(picker, nullptr);
        owner = picker->parentWidget();
        picker->show();
        if (pick) {
            picker->btnCercaClick();
            picker->list().setItemIndex(0);
            picker->lstRecordsDblClick();
        } else {
            picker->close();
        }
        return 0;
    };
    // The picker opens from the image named "impCliente", and its parent is the query window.
    QTest::mouseClick(child(query.get(), "impCliente"), Qt::LeftButton);
    EXPECT_EQ(owner, query.get());
    // Closing the picker without a choice leaves the plate field as it was.
    EXPECT_EQ(query->txtCliente->text(), QStringLiteral("PRIMA"));
    pick = true;
    // A search, the first row and a double-click copy the stored plate into txtCliente.
    QTest::mouseClick(child(query.get(), "impCliente"), Qt::LeftButton);
    EXPECT_EQ(query->txtCliente->text(), QStringLiteral("ab123cd")) << "as stored, not upper-cased";
    EXPECT_EQ(query->txtTarga->text(), QStringLiteral("Roma")) << "the destination is not the picker's";
}
