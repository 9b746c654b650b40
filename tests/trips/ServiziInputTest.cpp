// The trip card's input rules: colours, key filters, the Return chain, exits, plate and dates.
#include "ServiziFixture.h"

#include "trips/Calendario.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QPushButton>
#include <QToolButton>

using namespace trips;

namespace {
// The colour painted at the right end of a field, clear of its (left-aligned) text.
QColor Fill(QLineEdit *e)
{
    const QImage img = e->grab().toImage();
    return img.pixelColor(img.width() - 6, img.height() / 2);
}
const QColor kAliceBlue(0xF0, 0xF8, 0xFF);
const QColor kYellow(0xFF, 0xFF, 0x00);
const QColor kSteelBlue(0xB0, 0xC4, 0xDE);
} // namespace

TEST_F(ServiziTest, FieldsAreLightBlueYellowWhileFocusedAndTotalsSteelBlue)
{
    card->txtLuogo->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(Fill(card->txtLuogo), kYellow);
    EXPECT_EQ(Fill(card->txtScopo), kAliceBlue);
    for (QLineEdit *total : {card->txtLitriTot, card->txtKmPercorsi}) {
        total->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(Fill(total), kSteelBlue) << "a total never turns yellow";
    }
    EXPECT_EQ(Fill(card->txtLuogo), kAliceBlue);
    // A message box over the card does not change the colours.
    card->txtMerce->setFocus(Qt::TabFocusReason);
    card->cmdDuplica->click(); // the new card's warning
    EXPECT_EQ(dialogs.lastKind(), QStringLiteral("warning"));
    EXPECT_EQ(Fill(card->txtMerce), kYellow);
}

TEST_F(ServiziTest, DigitAndAmountFiltersAndTheirExits)
{
    card->txtLitri02->clear();
    typeInto(card->txtLitri02, QStringLiteral("12a-3"));
    EXPECT_EQ(card->txtLitri02->text(), QStringLiteral("123"));
    card->txtTotViaggiatori->clear();
    typeInto(card->txtTotViaggiatori, QStringLiteral("2,5 .x"));
    EXPECT_EQ(card->txtTotViaggiatori->text(), QStringLiteral("25"));
    QTest::keyClick(card->txtTotViaggiatori, Qt::Key_Home);
    QTest::keyClick(card->txtTotViaggiatori, Qt::Key_Backspace);
    EXPECT_EQ(card->txtTotViaggiatori->text(), QStringLiteral("2")) << "Home is swallowed, Backspace passes";

    struct Case {
        QLineEdit *TfrmServizi::*field;
        const char *keys, *shown, *afterExit;
    } cases[] = {
        {&TfrmServizi::txtImporto03, "1,2,3", "1,2,3", "0,00"},
        {&TfrmServizi::txtImporto03, "12,34567", "12,34567", "12,3457"},
        {&TfrmServizi::txtImporto03, "12", "12", "12,00"},
        {&TfrmServizi::txtImporto03, "", "", "0,00"},
        {&TfrmServizi::txtKmPartenza, "", "", "0"},
        {&TfrmServizi::txtKmPartenza, "007", "007", "007"},
        {&TfrmServizi::txtLitri05, "4-0", "40", "40"},
    };
    for (const Case &c : cases) {
        QLineEdit *e = card.get()->*c.field;
        e->setFocus(Qt::TabFocusReason);
        e->clear();
        typeInto(e, QString::fromLatin1(c.keys));
        EXPECT_EQ(e->text(), QLatin1String(c.shown)) << c.keys;
        // A command picture leaves the field as typed; moving to another field runs the exit.
        card->cmdNuovo->setEnabled(false);
        card->txtScopo->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(e->text(), QLatin1String(c.afterExit)) << c.keys;
        card->cmdNuovo->setEnabled(true);
    }
}

TEST_F(ServiziTest, TheToolbarTakesNoFocusButTheCalculateButtonsDo)
{
    fillMandatory();
    card->txtImporto01->setFocus(Qt::TabFocusReason);
    card->txtImporto01->clear();
    typeInto(card->txtImporto01, QStringLiteral("12"));
    QTest::mouseClick(card->cmdSalva, Qt::LeftButton);
    EXPECT_EQ(card->focusWidget(), card->txtImporto01);
    EXPECT_EQ(card->txtImporto01->text(), QStringLiteral("12"));
    EXPECT_EQ(readRecord(1).text(Rif(0, Importo)), QStringLiteral("12")) << "the save sees the amount as typed";
    EXPECT_EQ(readRecord(1).text(ImportoTot), QStringLiteral("12,00"));

    card->txtImporto01->setFocus(Qt::TabFocusReason);
    card->txtImporto01->clear();
    typeInto(card->txtImporto01, QStringLiteral("7,5"));
    QTest::mouseClick(card->btnCalcolaRif, Qt::LeftButton);
    EXPECT_EQ(card->txtImporto01->text(), QStringLiteral("7,50"));
    EXPECT_EQ(card->txtImportoTot->text(), QStringLiteral("7,50"));
}

TEST_F(ServiziTest, ReturnChain)
{
    struct Link {
        QWidget *from, *to;
    } links[] = {
        {card->txtTarga, card->txtConduttore},     {card->txtTotViaggiatori, card->txtMerce},
        {card->txtLitri03, card->txtImporto03},    {card->txtImporto02, card->txtDataRif03},
        {card->txtImporto05, card->btnCalcolaRif}, {card->txtKmPartenza, card->txtKmRientro},
        {card->txtKmRientro, card->btnCalcolaKm},  {card->txtLuogo, card->txtLuogo},
        {card->txtStazione01, card->txtStazione01},
    };
    for (const Link &l : links) {
        l.from->setFocus(Qt::TabFocusReason);
        QTest::keyClick(l.from, Qt::Key_Return);
        EXPECT_EQ(card->focusWidget(), l.to) << l.from->objectName().toStdString();
    }
    // Return on a calculation button reached by the chain presses it.
    card->txtKmPartenza->setText(QStringLiteral("10"));
    card->txtKmRientro->setText(QStringLiteral("25"));
    card->txtKmRientro->setFocus(Qt::TabFocusReason);
    QTest::keyClick(card->txtKmRientro, Qt::Key_Return);
    EXPECT_EQ(card->txtKmPercorsi->text(), QStringLiteral("0")) << "reaching the button does not press it";
    QTest::keyClick(card->btnCalcolaKm, Qt::Key_Return);
    EXPECT_EQ(card->txtKmPercorsi->text(), QStringLiteral("15"));
}

TEST_F(ServiziTest, TabOrderRunsThroughTheCard)
{
    QList<QWidget *> expected;
    for (int f = DataPartenza; f < LitriTot; ++f)
        expected << card->FieldEdit(f);
    expected << card->btnCalcolaRif << card->txtLitriTot << card->txtImportoTot << card->txtKmPartenza
             << card->txtKmRientro << card->btnCalcolaKm << card->txtKmPercorsi << card->chkInCorso;
    ASSERT_EQ(expected.size(), 47);
    card->txtDataPartenza->setFocus(Qt::TabFocusReason);
    for (int i = 1; i < expected.size(); ++i) {
        QTest::keyClick(card->focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(card->focusWidget(), expected[i]) << i;
    }
    EXPECT_TRUE(dialogs.modalClasses.isEmpty()) << "Tab opens no date picker";
}

TEST_F(ServiziTest, PlateIsUpperCasedAndTrimmedAtEachRelease)
{
    card->txtTarga->clear();
    card->txtTarga->setFocus(Qt::TabFocusReason);
    QTest::keyClick(card->txtTarga, 'a');
    EXPECT_EQ(card->txtTarga->text(), QStringLiteral("A"));
    QTest::keyClick(card->txtTarga, 'b');
    QTest::keyClick(card->txtTarga, ' ');
    EXPECT_EQ(card->txtTarga->text(), QStringLiteral("AB"));
    QTest::keyClicks(card->txtTarga, QStringLiteral("cd"));
    card->txtTarga->setCursorPosition(2);
    QTest::keyClick(card->txtTarga, ' ');
    EXPECT_EQ(card->txtTarga->text(), QStringLiteral("AB CD")) << "a blank between characters stays";
    card->txtTarga->end(false);
    QTest::sendKeyEvent(QTest::Click, card->txtTarga, Qt::Key_unknown, QStringLiteral("è"), Qt::NoModifier);
    EXPECT_EQ(card->txtTarga->text(), QStringLiteral("AB CDè"));
}

TEST_F(ServiziTest, DateFieldsAreClearedByBackspaceOrDeleteAndTakeNoTyping)
{
    for (QLineEdit *date : {card->txtDataPartenza, card->txtDataRif04}) {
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

TEST_F(ServiziTest, HintsFollowThePointer)
{
    QTest::mouseMove(card->cmdSalva, QPoint(10, 10));
    EXPECT_EQ(card->panInfo->text(), QStringLiteral("Salva la scheda corrente in archivio."));
    QWidget *body = card->findChild<QWidget *>(QStringLiteral("shpBody"));
    ASSERT_NE(body, nullptr);
    QTest::mouseMove(body, QPoint(2, 2));
    EXPECT_TRUE(card->panInfo->text().isEmpty());
    QTest::mouseMove(card->txtDataRif02, QPoint(5, 5));
    EXPECT_EQ(card->panInfo->text(),
              QStringLiteral("Fai clic su questo campo e premi un tasto qualsiasi per importare una data dal calendario."));
    QTest::mouseMove(card->txtLuogo, QPoint(5, 5));
    EXPECT_EQ(card->panInfo->text(),
              QStringLiteral("Fai clic su questo campo e premi un tasto qualsiasi per importare una data dal calendario."))
        << "an edit without a hint leaves the line alone";
    QTest::mouseMove(card->chkInCorso, QPoint(5, 5));
    EXPECT_EQ(card->panInfo->text(),
              QStringLiteral("Spunta questa casella per annotare che il viaggio non è ancora terminato."));
}

TEST_F(ServiziTest, AnyOtherKeyInADateFieldAsksTheDatePickerWithTheFieldsMode)
{
    QStringList modes;
    dialogs.onModal = [&](QWidget *w) {
        auto *picker = qobject_cast<TfrmCalendario *>(w);
        EXPECT_NE(picker, nullptr);
        if (!picker)
            return 0;
        EXPECT_EQ(w->parentWidget(), card.get());
        modes << picker->lblMemory->text();
        picker->calAppuntamenti->setSelectedDate(QDate(2026, 3, 9));
        picker->btnImportaDataClick();
        return 1;
    };
    const struct {
        QLineEdit *field;
        int key;
        const char *mode;
    } cases[] = {
        {card->txtDataPartenza, Qt::Key_Return, "datapartenza"}, {card->txtDataRientro, Qt::Key_Space, "datarientro"},
        {card->txtDataRif01, Qt::Key_Left, "datarif01"},         {card->txtDataRif05, Qt::Key_A, "datarif05"},
    };
    for (const auto &c : cases) {
        c.field->clear();
        c.field->setFocus(Qt::TabFocusReason);
        modes.clear();
        QTest::keyClick(c.field, Qt::Key(c.key));
        EXPECT_EQ(modes, QStringList{QString::fromLatin1(c.mode)});
        EXPECT_EQ(c.field->text(), QStringLiteral("09/03/2026")) << c.mode;
    }
    // The key is not consumed: once the picker has closed (here without a date), the read-only
    // edit still handles it, so the caret keys move through the date.
    dialogs.onModal = [&](QWidget *w) {
        if (auto *picker = qobject_cast<TfrmCalendario *>(w))
            modes << picker->lblMemory->text();
        return 0;
    };
    const struct {
        int key, caretAfter;
    } caretCases[] = {{Qt::Key_Left, 4}, {Qt::Key_Right, 6}, {Qt::Key_Home, 0}, {Qt::Key_End, 10}};
    for (const auto &c : caretCases) {
        card->txtDataRif02->setText(QStringLiteral("01/02/2026"));
        card->txtDataRif02->setFocus(Qt::TabFocusReason);
        card->txtDataRif02->setCursorPosition(5);
        modes.clear();
        QTest::keyClick(card->txtDataRif02, Qt::Key(c.key));
        EXPECT_EQ(modes, QStringList{QStringLiteral("datarif02")}) << c.key;
        EXPECT_EQ(card->txtDataRif02->cursorPosition(), c.caretAfter) << c.key;
        EXPECT_EQ(card->txtDataRif02->text(), QStringLiteral("01/02/2026")) << c.key;
    }
    // Modifier keys alone (the Shift of Shift+Tab) and Tab open nothing.
    modes.clear();
    card->txtDataRif03->setFocus(Qt::TabFocusReason);
    QTest::keyClick(card->txtDataRif03, Qt::Key_Shift);
    QTest::keyClick(card->txtDataRif03, Qt::Key_Control);
    QTest::keyClick(card->txtDataRif03, Qt::Key_Tab);
    EXPECT_TRUE(modes.isEmpty());
    EXPECT_EQ(card->focusWidget(), card->txtOraRif03);
}
