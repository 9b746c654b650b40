// The fuel calculation instructions: what they say, and that they close without touching anything.
#include "ServiziFixture.h"
#include "TestEnv.h"

#include "trips/Istruzioni.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTextDocument>

// The instructions open over a bare parent widget holding a place field, so the test can check
// that closing them leaves a neighbouring field as it was and raises no dialog.
TEST_F(AppTest, IstruzioniSayTheRuleAndClose)
{
    QWidget card;
    auto *luogo = new QLineEdit(QStringLiteral("Forlì"), &card);
    TfrmIstruzioni w(&card);
    EXPECT_EQ(w.windowTitle(), " Istruzioni per l'uso");
    EXPECT_EQ(w.size(), QSize(647, 632));
    EXPECT_EQ(w.btnChiudi->text(), "Chiudi");

    // The label holds HTML; converting it to plain text through a QTextDocument lets the phrases
    // be matched without tags or entities getting in the way.
    QTextDocument doc;
    doc.setHtml(w.imgCorpo->text());
    const QString text = doc.toPlainText();
    for (const char *phrase :
         {"Come calcolare i consumi di carburante", "alla partenza fare il pieno del serbatoio",
          "non occorre annotare i litri e il costo", "annotare i litri immessi nel serbatoio e l'importo pagato",
          "al rientro in sede fare di nuovo il pieno", "somma dei litri di tutti i rifornimenti",
          "somma degli importi pagati", "soltanto se alla partenza il serbatoio è pieno",
          "il consumo totale è esattamente il pieno fatto al rientro", "cinque righe dei rifornimenti"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(phrase))) << phrase;
    // The three steps are a numbered list, after the red bold heading.
    EXPECT_EQ(w.imgCorpo->text().count(QStringLiteral("<li>")), 3);
    // The plain text begins with the heading, so the heading comes before the numbered steps.
    EXPECT_TRUE(text.startsWith(QStringLiteral("Come calcolare")));
    EXPECT_TRUE(w.imgCorpo->text().contains(QStringLiteral("color:#c00000; font-weight:bold")));

    w.show();
    // The height check needs the laid-out label size, which exists only once the window is
    // exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // The whole text fits the white box: nothing is cut at its bottom.
    EXPECT_LE(w.imgCorpo->heightForWidth(w.imgCorpo->width()), w.imgCorpo->height());
    QTest::mouseClick(w.btnChiudi, Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(luogo->text(), QString::fromUtf8("Forlì"));
    // An empty dialogs.shown means closing raised no message of any kind.
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

// Each click records one modal class, so two entries mean the icon and the title each opened the
// instructions once, while the place field and the card stay unchanged.
TEST_F(ServiziTest, InfoIconAndTitleOpenTheInstructions)
{
    ctl->txtLuogo->setText(QStringLiteral("Bari"));
    QTest::mouseClick(ctl->icoInfo, Qt::LeftButton);
    QTest::mouseClick(ctl->titInfo, Qt::LeftButton);
    EXPECT_EQ(dialogs.modalClasses, (QStringList{"TfrmIstruzioni", "TfrmIstruzioni"}));
    EXPECT_EQ(ctl->txtLuogo->text(), "Bari");
    EXPECT_TRUE(card->isVisible());
}
