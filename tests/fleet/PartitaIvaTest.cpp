/*
 * Drives the VAT-number window through its line edit and its Controlla button. check() sets the
 * text and clicks the button, and each test then reads the recorded message box from the shared
 * dialogs stub. A valid or a wrong number ends in one message and closes the window. A number that
 * is too long gets a warning and the window stays open.
 */
#include "TestEnv.h"

#include "fleet/PartitaIVA.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

class PartitaIvaWindow : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // A fresh window for each test, owned by the fixture and destroyed with it.
        w = std::make_unique<TfrmPartitaIva>();
        w->show();
    }
    void check(const QString &text)
    {
        w->txtPartitaIva->setText(text);
        QTest::mouseClick(w->btnControlla, Qt::LeftButton);
    }
    std::unique_ptr<TfrmPartitaIva> w;
};

TEST_F(PartitaIvaWindow, ValidNumbersNameTheirOffice)
{
    struct Case {
        const char *number, *office;
    } cases[] = {{"00000000018", "Torino"}, {"00000001206", "Bologna 2"}, {"00000001214", "Napoli 2"}};
    for (const Case &c : cases) {
        // A valid number hides the window, so it is shown again before each case.
        w->show();
        check(QString::fromLatin1(c.number));
        EXPECT_EQ(dialogs.lastKind(), "information");
        EXPECT_EQ(dialogs.lastText(), QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n"
                                                     "E' stato rilasciato dall'Ufficio IVA del Comune di ")
                                          + QString::fromLatin1(c.office) + u'.');
        EXPECT_FALSE(w->isVisible());
    }
}

TEST_F(PartitaIvaWindow, ValidNumberOfAnUnknownOffice)
{
    check(QStringLiteral("00000000000"));
    EXPECT_EQ(dialogs.lastKind(), "information");
    EXPECT_EQ(dialogs.lastText(),
              QString::fromUtf8("Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n"
                                "L'Ufficio IVA che lo ha rilasciato non è presente nell'elenco degli uffici conosciuti."));
    EXPECT_FALSE(w->isVisible());
}

TEST_F(PartitaIvaWindow, WrongNumber)
{
    // Differs from a valid number only in its last digit, and is rejected.
    check(QStringLiteral("00000000017"));
    EXPECT_EQ(dialogs.lastKind(), "warning");
    EXPECT_EQ(dialogs.lastText(),
              QString::fromUtf8("Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
                                "Non è quindi possibile fornire informazioni relative all'Ufficio IVA che lo ha rilasciato."));
    EXPECT_FALSE(w->isVisible());
}

TEST_F(PartitaIvaWindow, TooLongFromTheCardIsShownWholeAndWarned)
{
    for (int n = 12; n <= 16; ++n) {
        dialogs.shown.clear();
        // setText goes around the typing filter, so 12 to 16 digits reach the check unchanged; for
        // example n = 12 gives twelve 1s.
        const QString digits(n, u'1');
        check(digits);
        EXPECT_EQ(w->txtPartitaIva->text(), digits);
        ASSERT_EQ(dialogs.shown.size(), 1);
        EXPECT_EQ(dialogs.lastKind(), "warning");
        EXPECT_EQ(dialogs.lastText(), "Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.");
        EXPECT_TRUE(w->isVisible());
    }
}

TEST_F(PartitaIvaWindow, OnlyDigitsAreTypedAndReturnGoesToControlla)
{
    QLineEdit *ed = w->txtPartitaIva;
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    EXPECT_TRUE(ed->hasFocus());
    // Fourteen digits are mixed with letters, blanks and punctuation. The non-digits are refused,
    // and so are the last three 9s once eleven digits are in, which leaves 00000000018.
    QTest::keyClicks(ed, QStringLiteral("0a0 0,0.0-0Z00018999"));
    EXPECT_EQ(ed->text(), "00000000018");
    QTest::keyClick(ed, Qt::Key_Backspace);
    EXPECT_EQ(ed->text(), "0000000001");
    // Return moves focus to Controlla without pressing it, so no message appears.
    QTest::keyClick(ed, Qt::Key_Return);
    EXPECT_TRUE(w->btnControlla->hasFocus());
    EXPECT_TRUE(dialogs.shown.isEmpty());
}
