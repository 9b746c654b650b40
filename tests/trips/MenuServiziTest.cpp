// The year chooser: the year field, "Apri" and what it hands the trip card, closing and help.
#include "TestEnv.h"
#include "CardControls.h"

#include "app/Avvio.h"
#include "shared/Guida.h"
#include "runtime/ProgramDir.h"
#include "trips/MenuServizi.h"
#include "trips/Servizi.h"

#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QFileInfo>
#include <QTest>
#include <QToolButton>
#include <memory>

// Builds the start menu, the trip card and the year chooser, and sets the frmAvvio, frmServizi and
// frmMenuServizi pointers to them, so the windows can reach one another through those pointers.
class MenuServiziTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        menu = std::make_unique<TfrmAvvio>();
        frmAvvio = menu.get();
        card = std::make_unique<TfrmServizi>();
        frmServizi = card.get();
        chooser = std::make_unique<TfrmMenuServizi>();
        frmMenuServizi = chooser.get();
        // Closing the chooser signals closed, which shows the start menu; this is how every way of
        // leaving the chooser without a year returns to the menu.
        QObject::connect(chooser.get(), &TfrmMenuServizi::closed, menu.get(), &QWidget::show);
        chooser->setWindowState(Qt::WindowNoState);
        chooser->show();
        chooser->activateWindow();
        // Focus and key tests need the chooser to be the active window, so setup stops the test if
        // it never becomes active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(chooser.get()));
    }
    void TearDown() override
    {
        // The chooser and the card go first, and frmAvvio is cleared before the menu is destroyed,
        // so that pointer never refers to a deleted window.
        chooser.reset();
        card.reset();
        frmAvvio = nullptr;
        menu.reset();
        AppTest::TearDown();
    }
    void setYear(const QString &text)
    {
        chooser->txtAnnoPreventivi->setText(text);
    }

    std::unique_ptr<TfrmAvvio> menu;
    std::unique_ptr<TfrmServizi> card;
    std::unique_ptr<TfrmMenuServizi> chooser;
};

TEST_F(MenuServiziTest, ShowingOffersThisYearAndOpeningItHandsTheCardItsArchive)
{
    const QString year = QDate::currentDate().toString(QStringLiteral("yyyy"));
    EXPECT_EQ(chooser->txtAnnoPreventivi->text(), year);
    EXPECT_EQ(chooser->focusWidget(), chooser->txtAnnoPreventivi);

    // Text put in the card before opening must be gone afterwards, which shows that opening a year
    // starts the card afresh.
    Controls(card).txtLuogo->setText(QStringLiteral("vecchio"));
    chooser->btnApriPreventivi->click();
    EXPECT_TRUE(dialogs.shown.isEmpty());
    EXPECT_FALSE(chooser->isVisible());
    EXPECT_TRUE(card->isVisible());
    EXPECT_FALSE(menu->isVisible());
    // The archive path is the program folder plus the year plus ".via"; for 2025 that is the
    // folder followed by "2025.via".
    EXPECT_EQ(card->archivePath(), rt::ProgramDir() + year + QStringLiteral(".via"));
    EXPECT_EQ(card->windowTitle(), QStringLiteral(" Tragora - Registro Viaggi anno ") + year);
    EXPECT_TRUE(Controls(card).txtLuogo->text().isEmpty()) << "the card starts new";

    // The card works on that year: its first save creates the file in the program folder.
    Controls(card).txtVeicolo->setText(QStringLiteral("Fiat Panda"));
    Controls(card).txtLuogo->setText(QStringLiteral("Pavia"));
    Controls(card).txtTarga->setText(QStringLiteral("AA000AA"));
    Controls(card).cmdSalva->click();
    // The first save writes the year's file, and its size is compared with a fixed byte count.
    EXPECT_EQ(QFileInfo(file(year + QStringLiteral(".via"))).size(), 3378);

    // Showing the chooser again forgets where it went: closed now, it returns to the start menu.
    card->hide();
    chooser->show();
    chooser->close();
    EXPECT_TRUE(menu->isVisible());
    EXPECT_FALSE(card->isVisible());
}

TEST_F(MenuServiziTest, OnlyFourDigitsOpenAYear)
{
    const QString warning = QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");
    // Each round first sets the card to 1999, so an unchanged path shows that the bad input opened
    // nothing. Short, empty, five-digit, blank-led, path-like, lettered and full-width inputs all
    // get the same warning, and focus goes back to the field.
    for (const char *bad : {"202", "", "20245", " 202", "../x", "20a4", "２０２４"}) {
        dialogs.shown.clear();
        card->openYear(QStringLiteral("1999"));
        setYear(QString::fromUtf8(bad));
        chooser->btnApriPreventivi->setFocus();
        chooser->btnApriPreventivi->click();
        ASSERT_EQ(dialogs.shown.size(), 1) << bad;
        EXPECT_EQ(dialogs.lastKind(), QStringLiteral("warning"));
        EXPECT_EQ(dialogs.lastText(), warning);
        EXPECT_TRUE(chooser->isVisible()) << bad;
        EXPECT_EQ(chooser->focusWidget(), chooser->txtAnnoPreventivi);
        EXPECT_EQ(card->archivePath(), rt::ProgramDir() + QStringLiteral("1999.via")) << bad;
        EXPECT_FALSE(card->isVisible());
    }
    // Only the four-digit form is checked, not the range, so "0000" opens a "0000.via" archive.
    setYear(QStringLiteral("0000"));
    chooser->btnApriPreventivi->click();
    EXPECT_EQ(card->archivePath(), rt::ProgramDir() + QStringLiteral("0000.via"));
}

TEST_F(MenuServiziTest, YearFieldTakesFourDigitsAndReturnMovesToApri)
{
    setYear(QString());
    // Typing "2a- 0.2" keeps only "202". Home is swallowed, so "56" is added at the end: the 5
    // makes "2025" and the 6 is refused as a fifth digit.
    QTest::keyClicks(chooser->txtAnnoPreventivi, QStringLiteral("2a- 0.2"));
    QTest::keyClick(chooser->txtAnnoPreventivi, Qt::Key_Home);
    QTest::keyClicks(chooser->txtAnnoPreventivi, QStringLiteral("56"));
    // Letters, signs, blanks and Home are swallowed; the fifth digit is refused.
    EXPECT_EQ(chooser->txtAnnoPreventivi->text(), QStringLiteral("2025"));
    // Return only moves the focus to Apri; a second Return, on the button, opens the year.
    QTest::keyClick(chooser->txtAnnoPreventivi, Qt::Key_Return);
    EXPECT_EQ(chooser->focusWidget(), chooser->btnApriPreventivi);
    EXPECT_TRUE(chooser->isVisible()) << "Return opens nothing by itself";
    QTest::keyClick(chooser->btnApriPreventivi, Qt::Key_Return);
    EXPECT_FALSE(chooser->isVisible());
    EXPECT_EQ(card->archivePath(), rt::ProgramDir() + QStringLiteral("2025.via"));
}

// The year shown is selected, so a year typed replaces it: last year's register is opened as
// the user types it, at the first showing and at a later one alike.
TEST_F(MenuServiziTest, ATypedYearReplacesTheYearShown)
{
    const QString thisYear = QDate::currentDate().toString(QStringLiteral("yyyy"));
    // The keys go where the focus is, as the user's do.
    auto typeAndOpen = [&](const QString &year) {
        EXPECT_EQ(chooser->txtAnnoPreventivi->selectedText(), thisYear);
        ASSERT_EQ(QApplication::focusWidget(), chooser->txtAnnoPreventivi);
        for (QChar c : year)
            QTest::keyClick(QApplication::focusWidget(), char(c.unicode()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(dialogs.shown.isEmpty()) << year.toStdString();
        EXPECT_FALSE(chooser->isVisible());
        EXPECT_TRUE(card->isVisible());
        EXPECT_EQ(card->archivePath(), rt::ProgramDir() + year + QStringLiteral(".via"));
        EXPECT_EQ(card->windowTitle(), QStringLiteral(" Tragora - Registro Viaggi anno ") + year);
    };
    const int now = QDate::currentDate().year();
    typeAndOpen(QString::number(now - 1));

    // Back from the card, where the events went on as they do, a later showing offers this year
    // selected again.
    QCoreApplication::processEvents();
    card->hide();
    chooser->show();
    // Typing goes to the focus widget, so the test waits until the chooser is the active window
    // again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == chooser.get(); }));
    typeAndOpen(QString::number(now + 1));
}

TEST_F(MenuServiziTest, ClosingWithoutAYearReturnsToTheStartMenu)
{
    // The first pass leaves through imgEsciClick and the second through close; both must hide the
    // chooser and show only the start menu.
    for (int way = 0; way < 2; ++way) {
        chooser->show();
        menu->hide();
        if (way == 0)
            chooser->imgEsciClick();
        else
            chooser->close();
        EXPECT_FALSE(chooser->isVisible());
        EXPECT_TRUE(menu->isVisible());
        EXPECT_FALSE(card->isVisible());
    }
}

TEST_F(MenuServiziTest, HelpIsTheSameOnTheChooserAndTheCard)
{
    QStringList titles, texts;
    QList<QWidget *> owners;
    // The modal hook records the title, the plain text and the parent of each help window and
    // returns 0 as its result, so both help windows can be compared.
    dialogs.onModal = [&](QWidget *w) {
        if (auto *g = qobject_cast<TfrmGuida *>(w)) {
            titles << g->lblTitolo->text();
            texts << g->txtGuida->toPlainText();
            owners << w->parentWidget();
        }
        return 0;
    };
    chooser->imgGuidaClick();
    Controls(card).cmdGuida->click();
    ASSERT_EQ(titles.size(), 2);
    EXPECT_EQ(titles[0], QStringLiteral("Applicazione Registro Viaggi."));
    EXPECT_EQ(titles[1], titles[0]);
    EXPECT_EQ(texts[1], texts[0]);
    EXPECT_EQ(owners[0], chooser.get());
    EXPECT_EQ(owners[1], card.get());
    const QString text = TfrmMenuServizi::helpText();
    // Paragraphs are separated by blank CRLF lines, so 14 separators mean 15 paragraphs.
    EXPECT_EQ(text.count(QStringLiteral("\r\n\r\n")), 14) << "15 paragraphs";
}
