// The trip card's input rules: colours, key filters, the Return chain, exits, plate and dates.
#include "ServiziFixture.h"
#include "CardControls.h"

#include "trips/Calendario.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QPushButton>
#include <QToolButton>

using namespace trips;

namespace {
// The colour painted at the right end of a field, clear of its (left-aligned) text.
QColor Fill(QLineEdit *e)
{
    // Grabbing renders the edit; the sample is 6 pixels in from the right at half height, where
    // only the background is painted.
    const QImage img = e->grab().toImage();
    return img.pixelColor(img.width() - 6, img.height() / 2);
}
// Unfocused field, focused field, and total box colours.
const QColor kAliceBlue(0xF0, 0xF8, 0xFF);
const QColor kYellow(0xFF, 0xFF, 0x00);
const QColor kSteelBlue(0xB0, 0xC4, 0xDE);
} // namespace

// Focus turns a field yellow, leaving it turns it back to light blue, total boxes stay steel blue
// even with focus, and a message box over the card keeps the focused field yellow.
TEST_F(ServiziTest, FieldsAreLightBlueYellowWhileFocusedAndTotalsSteelBlue)
{
    ctl->txtLuogo->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(Fill(ctl->txtLuogo), kYellow);
    EXPECT_EQ(Fill(ctl->txtScopo), kAliceBlue);
    for (QLineEdit *total : {ctl->txtLitriTot, ctl->txtKmPercorsi}) {
        total->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(Fill(total), kSteelBlue) << "a total never turns yellow";
    }
    EXPECT_EQ(Fill(ctl->txtLuogo), kAliceBlue);
    // A message box over the card does not change the colours.
    ctl->txtMerce->setFocus(Qt::TabFocusReason);
    // On a new card Duplica raises its warning box, which is the box over the card here.
    ctl->cmdDuplica->click(); // the new card's warning
    EXPECT_EQ(dialogs.lastKind(), QStringLiteral("warning"));
    EXPECT_EQ(Fill(ctl->txtMerce), kYellow);
}

// Litres and passenger count take digits only, so "12a-3" becomes 123 and "2,5 .x" becomes 25.
// Amounts also take commas while typing, and leaving the field rewrites them: "12" to 12,00,
// "12,34567" to 12,3457, a bad or empty text to 0,00. Km keep "007" and become 0 when empty.
TEST_F(ServiziTest, DigitAndAmountFiltersAndTheirExits)
{
    ctl->txtLitri02->clear();
    typeInto(ctl->txtLitri02, QStringLiteral("12a-3"));
    EXPECT_EQ(ctl->txtLitri02->text(), QStringLiteral("123"));
    ctl->txtTotViaggiatori->clear();
    typeInto(ctl->txtTotViaggiatori, QStringLiteral("2,5 .x"));
    EXPECT_EQ(ctl->txtTotViaggiatori->text(), QStringLiteral("25"));
    // Home is dropped, so the caret stays at the end and Backspace removes the 5.
    QTest::keyClick(ctl->txtTotViaggiatori, Qt::Key_Home);
    QTest::keyClick(ctl->txtTotViaggiatori, Qt::Key_Backspace);
    EXPECT_EQ(ctl->txtTotViaggiatori->text(), QStringLiteral("2")) << "Home is swallowed, Backspace passes";

    struct Case {
        QLineEdit *ServiziControls::*field;
        const char *keys, *shown, *afterExit;
    } cases[] = {
        {&ServiziControls::txtImporto03, "1,2,3", "1,2,3", "0,00"},
        {&ServiziControls::txtImporto03, "12,34567", "12,34567", "12,3457"},
        {&ServiziControls::txtImporto03, "12", "12", "12,00"},
        {&ServiziControls::txtImporto03, "", "", "0,00"},
        {&ServiziControls::txtKmPartenza, "", "", "0"},
        {&ServiziControls::txtKmPartenza, "007", "007", "007"},
        {&ServiziControls::txtLitri05, "4-0", "40", "40"},
    };
    for (const Case &c : cases) {
        QLineEdit *e = Controls(card).*c.field;
        e->setFocus(Qt::TabFocusReason);
        e->clear();
        typeInto(e, QString::fromLatin1(c.keys));
        EXPECT_EQ(e->text(), QLatin1String(c.shown)) << c.keys;
        // A command picture leaves the field as typed; moving to another field runs the exit.
        ctl->cmdNuovo->setEnabled(false);
        ctl->txtScopo->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(e->text(), QLatin1String(c.afterExit)) << c.keys;
        ctl->cmdNuovo->setEnabled(true);
    }
}

// A mouse click on Salva leaves the focus in the amount, so its exit rule never runs: the field
// and its record text stay "12" while the stored total is 12,00. Clicking CALCOLA takes the focus,
// and the amount's exit runs, turning 7,5 into 7,50.
TEST_F(ServiziTest, TheToolbarTakesNoFocusButTheCalculateButtonsDo)
{
    fillMandatory();
    ctl->txtImporto01->setFocus(Qt::TabFocusReason);
    ctl->txtImporto01->clear();
    typeInto(ctl->txtImporto01, QStringLiteral("12"));
    QTest::mouseClick(ctl->cmdSalva, Qt::LeftButton);
    EXPECT_EQ(card->focusWidget(), ctl->txtImporto01);
    EXPECT_EQ(ctl->txtImporto01->text(), QStringLiteral("12"));
    EXPECT_EQ(readRecord(1).text(Rif(0, Importo)), QStringLiteral("12")) << "the save sees the amount as typed";
    EXPECT_EQ(readRecord(1).text(ImportoTot), QStringLiteral("12,00"));

    ctl->txtImporto01->setFocus(Qt::TabFocusReason);
    ctl->txtImporto01->clear();
    typeInto(ctl->txtImporto01, QStringLiteral("7,5"));
    QTest::mouseClick(ctl->btnCalcolaRif, Qt::LeftButton);
    EXPECT_EQ(ctl->txtImporto01->text(), QStringLiteral("7,50"));
    EXPECT_EQ(ctl->txtImportoTot->text(), QStringLiteral("7,50"));
}

// Return moves the focus along the chain: to the next field, from a row's amount to the next row's
// date, and from the last amount and the return km to their CALCOLA buttons; in place and station
// 01 it moves nowhere.
TEST_F(ServiziTest, ReturnChain)
{
    struct Link {
        QWidget *from, *to;
    } links[] = {
        {ctl->txtTarga, ctl->txtConduttore},     {ctl->txtTotViaggiatori, ctl->txtMerce},
        {ctl->txtLitri03, ctl->txtImporto03},    {ctl->txtImporto02, ctl->txtDataRif03},
        {ctl->txtImporto05, ctl->btnCalcolaRif}, {ctl->txtKmPartenza, ctl->txtKmRientro},
        {ctl->txtKmRientro, ctl->btnCalcolaKm},  {ctl->txtLuogo, ctl->txtLuogo},
        {ctl->txtStazione01, ctl->txtStazione01},
    };
    for (const Link &l : links) {
        l.from->setFocus(Qt::TabFocusReason);
        QTest::keyClick(l.from, Qt::Key_Return);
        EXPECT_EQ(card->focusWidget(), l.to) << l.from->objectName().toStdString();
    }
    // Return on a calculation button reached by the chain presses it.
    ctl->txtKmPartenza->setText(QStringLiteral("10"));
    ctl->txtKmRientro->setText(QStringLiteral("25"));
    ctl->txtKmRientro->setFocus(Qt::TabFocusReason);
    QTest::keyClick(ctl->txtKmRientro, Qt::Key_Return);
    // Reaching the button by Return does not press it: 10 to 25 still shows 0 travelled.
    EXPECT_EQ(ctl->txtKmPercorsi->text(), QStringLiteral("0")) << "reaching the button does not press it";
    // Return on the focused button presses it: 25 - 10 = 15.
    QTest::keyClick(ctl->btnCalcolaKm, Qt::Key_Return);
    EXPECT_EQ(ctl->txtKmPercorsi->text(), QStringLiteral("15"));
}

// Tab visits every field from the departure date up to the litres total in field order, then the
// refuelling button, the two totals, the two km fields, the km button, km travelled and the flag:
// 47 stops.
TEST_F(ServiziTest, TabOrderRunsThroughTheCard)
{
    QList<QWidget *> expected;
    for (int f = DataPartenza; f < LitriTot; ++f)
        expected << FieldEdit(card.get(), f);
    expected << ctl->btnCalcolaRif << ctl->txtLitriTot << ctl->txtImportoTot << ctl->txtKmPartenza
             << ctl->txtKmRientro << ctl->btnCalcolaKm << ctl->txtKmPercorsi << ctl->chkInCorso;
    // A wrong count means the field numbering no longer matches the list.
    ASSERT_EQ(expected.size(), 47);
    ctl->txtDataPartenza->setFocus(Qt::TabFocusReason);
    for (int i = 1; i < expected.size(); ++i) {
        QTest::keyClick(card->focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(card->focusWidget(), expected[i]) << i;
    }
    // No modal window opened at any Tab, date fields included.
    EXPECT_TRUE(dialogs.modalClasses.isEmpty()) << "Tab opens no date picker";
}

// Each key release upper-cases the plate and trims blanks at its ends, so a trailing blank goes
// while one typed between B and C stays; "è" is kept as typed.
TEST_F(ServiziTest, PlateIsUpperCasedAndTrimmedAtEachRelease)
{
    ctl->txtTarga->clear();
    ctl->txtTarga->setFocus(Qt::TabFocusReason);
    QTest::keyClick(ctl->txtTarga, 'a');
    EXPECT_EQ(ctl->txtTarga->text(), QStringLiteral("A"));
    QTest::keyClick(ctl->txtTarga, 'b');
    QTest::keyClick(ctl->txtTarga, ' ');
    EXPECT_EQ(ctl->txtTarga->text(), QStringLiteral("AB"));
    QTest::keyClicks(ctl->txtTarga, QStringLiteral("cd"));
    ctl->txtTarga->setCursorPosition(2);
    QTest::keyClick(ctl->txtTarga, ' ');
    EXPECT_EQ(ctl->txtTarga->text(), QStringLiteral("AB CD")) << "a blank between characters stays";
    ctl->txtTarga->end(false);
    QTest::sendKeyEvent(QTest::Click, ctl->txtTarga, Qt::Key_unknown, QStringLiteral("è"), Qt::NoModifier);
    EXPECT_EQ(ctl->txtTarga->text(), QStringLiteral("AB CDè"));
}

// Both date fields are read-only: Backspace or Delete empties the whole date wherever the caret
// is, and no typed key or Shift writes into it.
TEST_F(ServiziTest, DateFieldsAreClearedByBackspaceOrDeleteAndTakeNoTyping)
{
    for (QLineEdit *date : {ctl->txtDataPartenza, ctl->txtDataRif04}) {
        date->setText(QStringLiteral("01/02/2026"));
        date->setFocus(Qt::TabFocusReason);
        date->setCursorPosition(3);
        QTest::keyClick(date, Qt::Key_Backspace);
        EXPECT_TRUE(date->text().isEmpty());
        QTest::keyClick(date, Qt::Key_Backspace);
        EXPECT_TRUE(date->text().isEmpty());
        date->setText(QStringLiteral("01/02/2026"));
        QTest::keyClick(date, Qt::Key_Delete);
        EXPECT_TRUE(date->text().isEmpty());
        QTest::keyClick(date, 'x');
        QTest::keyClick(date, Qt::Key_Shift);
        EXPECT_TRUE(date->text().isEmpty()) << "no typed character reaches a date";
        EXPECT_TRUE(date->isReadOnly());
    }
}

// The info line shows the hint of the control under the pointer, the body clears it, and an edit
// with no hint leaves the previous text. In the loop each move starts from the body, so a hint
// left by the previous control cannot pass.
TEST_F(ServiziTest, HintsFollowThePointer)
{
    QTest::mouseMove(ctl->cmdSalva, QPoint(10, 10));
    EXPECT_EQ(ctl->panInfo->text(), QStringLiteral("Salva la scheda corrente in archivio."));
    QWidget *body = card->findChild<QWidget *>(QStringLiteral("shpBody"));
    ASSERT_NE(body, nullptr);
    QTest::mouseMove(body, QPoint(2, 2));
    EXPECT_TRUE(ctl->panInfo->text().isEmpty());
    QTest::mouseMove(ctl->txtDataRif02, QPoint(5, 5));
    EXPECT_EQ(ctl->panInfo->text(),
              QStringLiteral("Fai clic su questo campo e premi un tasto qualsiasi per importare una data dal calendario."));
    QTest::mouseMove(ctl->txtLuogo, QPoint(5, 5));
    EXPECT_EQ(ctl->panInfo->text(),
              QStringLiteral("Fai clic su questo campo e premi un tasto qualsiasi per importare una data dal calendario."))
        << "an edit without a hint leaves the line alone";
    QTest::mouseMove(ctl->chkInCorso, QPoint(5, 5));
    EXPECT_EQ(ctl->panInfo->text(),
              QStringLiteral("Spunta questa casella per annotare che il viaggio non è ancora terminato."));

    // The trip card's own commands and buttons, in its own words.
    const char *const info = "Visualizza le istruzioni per l'uso su come calcolare i consumi di carburante.";
    const struct {
        QWidget *control;
        const char *hint;
    } own[] = {
        {ctl->cmdNuovo, "Predisponi la schermata per l'inserimento di una nuova scheda."},
        {ctl->cmdDuplica, "Prepara la schermata per l'inserimento di una nuova scheda duplicando i dati correnti."},
        {ctl->cmdFile, "Allega file alla scheda corrente."},
        {ctl->cmdInCorso, "Visualizza il riepilogo dei viaggi in corso."},
        {ctl->impVeicolo, "Importa i dati dal Parco Automezzi."},
        {ctl->icoInfo, info},
        {ctl->titInfo, info},
        {ctl->btnCalcolaRif, "Calcola il totale dei litri di carburante e l'importo complessivo pagato per i "
                             "rifornimenti effettuati."},
        {ctl->btnCalcolaKm, "Calcola il totale dei chilometri percorsi."},
        {ctl->cmdEsci, "Esci da questa schermata di lavoro."},
    };
    for (const auto &h : own) {
        QTest::mouseMove(body, QPoint(2, 2));
        QTest::mouseMove(h.control, h.control->rect().center());
        EXPECT_EQ(ctl->panInfo->text(), QString::fromUtf8(h.hint)) << qPrintable(h.control->objectName());
    }
}

// The picker stub checks it is a date picker parented to the card, picks 9 March 2026 and imports
// it; Return, Space, Left and A each open it once and write 09/03/2026.
TEST_F(ServiziTest, AnyOtherKeyInADateFieldAsksTheDatePickerForThatField)
{
    int pickers = 0;
    dialogs.onModal = [&](QWidget *w) {
        auto *picker = qobject_cast<TfrmCalendario *>(w);
        EXPECT_NE(picker, nullptr);
        if (!picker)
            return 0;
        EXPECT_EQ(w->parentWidget(), card.get());
        ++pickers;
        picker->calAppuntamenti->setSelectedDate(QDate(2026, 3, 9));
        picker->btnImportaDataClick();
        return 1;
    };
    const struct {
        QLineEdit *field;
        int key;
    } cases[] = {
        {ctl->txtDataPartenza, Qt::Key_Return}, {ctl->txtDataRientro, Qt::Key_Space},
        {ctl->txtDataRif01, Qt::Key_Left},      {ctl->txtDataRif05, Qt::Key_A},
    };
    for (const auto &c : cases) {
        const QString name = c.field->objectName();
        c.field->clear();
        c.field->setFocus(Qt::TabFocusReason);
        pickers = 0;
        QTest::keyClick(c.field, Qt::Key(c.key));
        EXPECT_EQ(pickers, 1) << name.toStdString();
        EXPECT_EQ(c.field->text(), QStringLiteral("09/03/2026")) << name.toStdString();
    }
    // The key is not consumed: once the picker has closed (here without a date), the read-only
    // edit still handles it, so the caret keys move through the date.
    dialogs.onModal = [&](QWidget *w) {
        if (qobject_cast<TfrmCalendario *>(w))
            ++pickers;
        return 0;
    };
    // Expected caret after each key from position 5 in the ten-character date.
    const struct {
        int key, caretAfter;
    } caretCases[] = {{Qt::Key_Left, 4}, {Qt::Key_Right, 6}, {Qt::Key_Home, 0}, {Qt::Key_End, 10}};
    for (const auto &c : caretCases) {
        ctl->txtDataRif02->setText(QStringLiteral("01/02/2026"));
        ctl->txtDataRif02->setFocus(Qt::TabFocusReason);
        ctl->txtDataRif02->setCursorPosition(5);
        pickers = 0;
        QTest::keyClick(ctl->txtDataRif02, Qt::Key(c.key));
        EXPECT_EQ(pickers, 1) << c.key;
        EXPECT_EQ(ctl->txtDataRif02->cursorPosition(), c.caretAfter) << c.key;
        EXPECT_EQ(ctl->txtDataRif02->text(), QStringLiteral("01/02/2026")) << c.key;
    }
    // Modifier keys alone (the Shift of Shift+Tab) and Tab open nothing.
    pickers = 0;
    ctl->txtDataRif03->setFocus(Qt::TabFocusReason);
    QTest::keyClick(ctl->txtDataRif03, Qt::Key_Shift);
    QTest::keyClick(ctl->txtDataRif03, Qt::Key_Control);
    QTest::keyClick(ctl->txtDataRif03, Qt::Key_Tab);
    EXPECT_EQ(pickers, 0);
    EXPECT_EQ(card->focusWidget(), ctl->txtOraRif03);
}

// A date typed into a date field as into any field: the digit that opens the picker is the
// first of the date, the others reach the picker as the focus moves to it.
TEST_F(ServiziTest, ADateTypedIntoADateFieldIsTheDateImported)
{
    // Each pending key goes to whatever widget has the focus at that moment: the date field for
    // the first key, the picker once it opens.
    QString pending; // the keys not yet typed; each goes where the focus is when it is typed
    Qt::KeyboardModifiers modifiers;
    auto typeRest = [&] {
        while (!pending.isEmpty()) {
            const QChar c = pending.front();
            pending.remove(0, 1);
            QTest::keyClick(QApplication::focusWidget(), char(c.unicode()), modifiers);
        }
    };
    // The picker is shown and waited on until it is the active window, so the remaining keys reach
    // it; its import button then closes it with its result.
    dialogs.onModal = [&](QWidget *w) {
        auto *picker = qobject_cast<TfrmCalendario *>(w);
        if (!picker)
            return 0;
        picker->show();
        EXPECT_TRUE(QTest::qWaitFor([picker] { return QApplication::activeWindow() == picker; }));
        typeRest();
        QTest::mouseClick(picker->findChild<QPushButton *>(QStringLiteral("btnImportaData")), Qt::LeftButton);
        EXPECT_FALSE(picker->isVisible());
        return picker->result();
    };
    // The card is active again once the picker has gone, as the desktop makes it.
    auto activateCard = [&] {
        card->activateWindow();
        return QTest::qWaitFor([&] { return QApplication::activeWindow() == card.get(); });
    };
    // A first digit is the date's first digit; a letter or space opens the picker on today's date
    // and the eight digits after it are the date. One case types with the keypad modifier.
    const struct {
        QLineEdit *field;
        const char *keys, *written;
        Qt::KeyboardModifiers modifiers;
    } cases[] = {
        {ctl->txtDataRif01, "15032025", "15/03/2025", {}},
        {ctl->txtDataRientro, "15032025", "15/03/2025", {}},
        {ctl->txtDataPartenza, "01012024", "01/01/2024", {}}, // over today's date of a new card
        {ctl->txtDataRif05, "31122030", "31/12/2030", {}},
        {ctl->txtDataRif04, "19062025", "19/06/2025", Qt::KeypadModifier},
        // Another key opens the picker on today's date, and the digits after it are the date.
        {ctl->txtDataRif02, "a29022024", "29/02/2024", {}},
        {ctl->txtDataRif03, " 07112023", "07/11/2023", {}},
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(activateCard());
        QTest::mouseClick(c.field, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), c.field) << c.keys;
        pending = QString::fromLatin1(c.keys);
        modifiers = c.modifiers;
        typeRest();
        EXPECT_EQ(c.field->text(), QLatin1String(c.written)) << c.keys;
        // The focus is back in the date field after the import.
        EXPECT_EQ(card->focusWidget(), c.field) << c.keys;
    }
}
