/*
 * Tests the tax-code check window TfrmCodFisc both on its own and as opened from the vehicle card,
 * which chooses between it and the VAT-number check TfrmPartitaIva. The CodFiscWindow fixture
 * creates and shows one window per test, and check() puts a code into the field and clicks
 * Controlla. Boxes are read from the AppTest scripted dialogs. Modal windows opened by the card
 * are handed to the dialogs.onModal hook, which inspects or drives them and returns the result the
 * modal call gives back.
 */
#include "TestEnv.h"
#include "CardControls.h"

#include "fleet/CodFisc.h"
#include "fleet/Flotta.h"
#include "fleet/PartitaIVA.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

class CodFiscWindow : public AppTest {
protected:
    // The window is made only after AppTest::SetUp, so the scripted dialogs are in place before it
    // can show anything.
    void SetUp() override
    {
        AppTest::SetUp();
        w = std::make_unique<TfrmCodFisc>();
        w->show();
    }
    // setText puts the code in without typing, so the field's key rules (upper case, trim, 16
    // characters) do not apply here.
    void check(const QString &text)
    {
        w->txtCodFisc->setText(text);
        QTest::mouseClick(w->btnControlla, Qt::LeftButton);
    }
    std::unique_ptr<TfrmCodFisc> w;
};

TEST_F(CodFiscWindow, LengthWarningKeepsTheWindowOpen)
{
    // Both the empty code and one of 15 characters fail the length rule; the window stays visible
    // so the code can be corrected.
    for (const QString &text : {QString(), QStringLiteral("000000000000000")}) {
        dialogs.shown.clear();
        check(text);
        ASSERT_EQ(dialogs.shown.size(), 1);
        EXPECT_EQ(dialogs.lastKind(), "warning");
        EXPECT_EQ(dialogs.lastText(), "Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.");
        EXPECT_EQ(dialogs.shown.last().buttons, dialogs::MsgButtons::OkCancel);
        EXPECT_TRUE(w->isVisible());
    }
}

TEST_F(CodFiscWindow, ResultBoxesThenCloses)
{
    // A code that passes only after upper-casing. The result box closes the window, whether the
    // code is valid or wrong.
    check(QStringLiteral("000000000000000i")); // lower case is tested in upper case
    EXPECT_EQ(dialogs.lastKind(), "information");
    EXPECT_EQ(dialogs.lastText(), QString::fromUtf8("Il codice fiscale digitato è VALIDO."));
    EXPECT_FALSE(w->isVisible());

    // The same window is shown again and reused for the wrong code.
    w->show();
    check(QStringLiteral("0000000000000001"));
    EXPECT_EQ(dialogs.lastKind(), "warning");
    EXPECT_EQ(dialogs.lastText(), QString::fromUtf8("Attenzione: il codice fiscale digitato è ERRATO."));
    EXPECT_FALSE(w->isVisible());
}

TEST_F(CodFiscWindow, KeysUpperCaseTrimAndReturnGoesToControlla)
{
    QLineEdit *ed = w->txtCodFisc;
    // The window must really be active before focus can be checked; txtCodFisc is expected to hold
    // the focus from the start.
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    EXPECT_TRUE(ed->hasFocus());
    // Leading blanks and lower case set directly stay as they are until a key is typed. The typed
    // M turns the whole text into the trimmed, upper-case "RSSM".
    ed->setText(QStringLiteral("  rss"));
    ed->end(false);
    QTest::keyClick(ed, Qt::Key_M);
    EXPECT_EQ(ed->text(), "RSSM");
    // 4 characters plus 14 typed make 18, so the last two, "99", are refused.
    QTest::keyClicks(ed, QStringLiteral("ra85t10a562s99"));
    EXPECT_EQ(ed->text(), "RSSMRA85T10A562S"); // typing stops at 16
    // Return only moves the focus to Controlla.
    QTest::keyClick(ed, Qt::Key_Return);
    EXPECT_TRUE(w->btnControlla->hasFocus());
    EXPECT_TRUE(dialogs.shown.isEmpty()); // Return does not press it
}

// The card's tick-mark picture chooses the check by the trimmed code and pre-fills it.
TEST_F(AppTest, CardOpensTheMatchingCheck)
{
    // Each case gives the card's field text, the class of the check it should open and the text
    // the check should be pre-filled with. All-digit codes (11 or 16 long) open the VAT check;
    // letters, an inner blank or an empty field open the tax-code check. Only the first case loses
    // blanks, to trimming.
    struct Case {
        const char *field, *window, *text;
    } cases[] = {
        {"  00000000018  ", "TfrmPartitaIva", "00000000018"},
        {"1234567890123456", "TfrmPartitaIva", "1234567890123456"},
        {"rssmra85t10a562s", "TfrmCodFisc", "rssmra85t10a562s"},
        {"", "TfrmCodFisc", ""},
        {"123 456", "TfrmCodFisc", "123 456"},
    };
    TfrmFlotta card;
    for (const Case &c : cases) {
        QString shown;
        dialogs.modalClasses.clear();
        // Records the text the opened check shows, and returns 0 at once so the modal call ends
        // without the window being used.
        dialogs.onModal = [&](QWidget *win) {
            if (auto *cf = qobject_cast<TfrmCodFisc *>(win))
                shown = cf->txtCodFisc->text();
            else if (auto *pi = qobject_cast<TfrmPartitaIva *>(win))
                shown = pi->txtPartitaIva->text();
            return 0;
        };
        Controls(card).txtCodFisc->setText(QString::fromLatin1(c.field));
        card.btnCodFiscClick();
        EXPECT_EQ(dialogs.modalClasses, QStringList{c.window}) << c.field;
        EXPECT_EQ(shown, QString::fromLatin1(c.text)) << c.field;
        EXPECT_EQ(Controls(card).txtCodFisc->text(), QString::fromLatin1(c.field)); // the card's field is not changed
    }
}

// The check shows the card's code selected, as a dialog gives its first field the focus: a code
// typed replaces it, and the check is of the code typed.
TEST_F(AppTest, ACodeTypedIntoTheCheckReplacesTheCardsOne)
{
    // Each case gives the code on the card, the keys typed into the check and the single result
    // box expected. The VAT case shows the check judging the typed 00000000018, not the card's
    // 00000000017.
    struct Case {
        const char *field, *typed, *message;
    } cases[] = {
        {"00000000000000AB", "000000000000000i", "Il codice fiscale digitato è VALIDO."},
        {"00000000017", "00000000018",
         "Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n"
         "E' stato rilasciato dall'Ufficio IVA del Comune di Torino."},
    };
    TfrmFlotta card;
    for (const Case &c : cases) {
        dialogs.shown.clear();
        dialogs.onModal = [&](QWidget *win) {
            // The window is shown and awaited as the active one, so focus and selection are real
            // when they are read.
            win->show();
            EXPECT_TRUE(QTest::qWaitFor([win] { return QApplication::activeWindow() == win; }));
            auto *field = qobject_cast<QLineEdit *>(QApplication::focusWidget());
            // The focused field must hold the card's whole code selected, so that the first key
            // typed replaces it.
            EXPECT_TRUE(field && field->selectedText() == QString::fromLatin1(c.field)) << c.field;
            for (const char *k = c.typed; *k; ++k)
                QTest::keyClick(QApplication::focusWidget(), *k);
            // Controlla is found by object name because the window is either of the two check
            // classes.
            QTest::mouseClick(win->findChild<QPushButton *>(QStringLiteral("btnControlla")), Qt::LeftButton);
            return 0;
        };
        Controls(card).txtCodFisc->setText(QString::fromLatin1(c.field));
        card.btnCodFiscClick();
        ASSERT_EQ(dialogs.shown.size(), 1) << c.field;
        EXPECT_EQ(dialogs.lastText(), QString::fromUtf8(c.message));
    }
}
