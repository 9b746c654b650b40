#include "TestEnv.h"

#include "fleet/CodFisc.h"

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
        w->findChild<QLineEdit *>("txtCodFisc")->setText(text);
        QTest::mouseClick(w->findChild<QPushButton *>("btnControlla"), Qt::LeftButton);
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
        EXPECT_EQ(dialogs.shown.last().buttons, forms::MsgButtons::OkCancel);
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
    QLineEdit *ed = w->findChild<QLineEdit *>("txtCodFisc");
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
    EXPECT_TRUE(w->findChild<QPushButton *>("btnControlla")->hasFocus());
    EXPECT_TRUE(dialogs.shown.isEmpty()); // Return does not press it
}
