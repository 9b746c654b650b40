#include "TestEnv.h"
#include "CardControls.h"

#include "fleet/CodFisc.h"
#include "fleet/Flotta.h"
#include "fleet/PartitaIVA.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

using fleet::CheckCF;

TEST(CheckCF, CheckCharacterTable)
{
    struct Case {
        const char *code;
        bool valid;
    } cases[] = {
        {"000000000000000I", true},  // eight zeros at odd places count 1 each
        {"000000000000000J", false},
        {"AAAAAAAAAAAAAAAI", true},
        {"RSSMRA85T10A562S", true},
        {"RSSMRA85T10A562T", false},
        {"ZZZZZZZZZZZZZZZV", true},  // last entries of both tables
        {"0000000000000008", false}, // a digit is never a check letter
        {"000000000000000 ", false},
        {"0:0000000000000I", true},  // ":" counts 0 at an even place...
        {":00000000000000H", true},  // ...and at an odd one (the zero it replaces counted 1)
        {"@?>=<;:00000000E", true},  // the seven signs between "9" and "A" all count 0
        {"00000 000000000I", false}, // a blank lies outside the tables: not a code
        {"0000[0000000000I", false},
        {"0000È0000000000I", false},
        {"rssmra85t10a562s", false}, // the rule itself sees upper case only; the window upper-cases
        {"000000000000000", false},
        {"000000000000000II", false},
        {"", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CheckCF(QString::fromUtf8(c.code)), c.valid) << c.code;
}

class CodFiscWindow : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        w = std::make_unique<TfrmCodFisc>();
        w->show();
    }
    void check(const QString &text)
    {
        w->txtCodFisc->setText(text);
        QTest::mouseClick(w->btnControlla, Qt::LeftButton);
    }
    std::unique_ptr<TfrmCodFisc> w;
};

TEST_F(CodFiscWindow, LengthWarningKeepsTheWindowOpen)
{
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
    check(QStringLiteral("000000000000000i")); // lower case is tested in upper case
    EXPECT_EQ(dialogs.lastKind(), "information");
    EXPECT_EQ(dialogs.lastText(), QString::fromUtf8("Il codice fiscale digitato è VALIDO."));
    EXPECT_FALSE(w->isVisible());

    w->show();
    check(QStringLiteral("0000000000000001"));
    EXPECT_EQ(dialogs.lastKind(), "warning");
    EXPECT_EQ(dialogs.lastText(), QString::fromUtf8("Attenzione: il codice fiscale digitato è ERRATO."));
    EXPECT_FALSE(w->isVisible());
}

TEST_F(CodFiscWindow, KeysUpperCaseTrimAndReturnGoesToControlla)
{
    QLineEdit *ed = w->txtCodFisc;
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    EXPECT_TRUE(ed->hasFocus());
    ed->setText(QStringLiteral("  rss"));
    ed->end(false);
    QTest::keyClick(ed, Qt::Key_M);
    EXPECT_EQ(ed->text(), "RSSM");
    QTest::keyClicks(ed, QStringLiteral("ra85t10a562s99"));
    EXPECT_EQ(ed->text(), "RSSMRA85T10A562S"); // typing stops at 16
    QTest::keyClick(ed, Qt::Key_Return);
    EXPECT_TRUE(w->btnControlla->hasFocus());
    EXPECT_TRUE(dialogs.shown.isEmpty()); // Return does not press it
}

// The card's tick-mark picture chooses the check by the trimmed code and pre-fills it.
TEST_F(AppTest, CardOpensTheMatchingCheck)
{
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
