/*
 * Tests the attach-files dialog TfrmAllegaCartella on its own and as opened from the TfrmFlotta
 * vehicle card. AllegaCartellaDialog builds the dialog after AppTest::SetUp, so file-dialog
 * answers come from dialogs.files and opened files land in opened. AllegaFromCard fills the card's
 * three path and description labels. Its allega helper routes the card's modal showing through
 * dialogs.onModal, running the test's actions on the live dialog before showModal returns, and
 * checks that exactly one window of the dialog's class was shown.
 */
#include "TestEnv.h"
#include "CardControls.h"

#include "fleet/AllegaCartella.h"
#include "fleet/Flotta.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

class AllegaCartellaDialog : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // Built after AppTest::SetUp, so the scripted dialog service and the temporary program
        // folder are already installed.
        w = std::make_unique<TfrmAllegaCartella>();
    }
    // k runs from 1 to 3, matching the 01 to 03 suffixes of the widget names.
    QLineEdit *path(int k) const { return QList{w->txtFile01, w->txtFile02, w->txtFile03}[k - 1]; }
    QPushButton *apri(int k) const { return QList{w->btnApri01, w->btnApri02, w->btnApri03}[k - 1]; }
    std::unique_ptr<TfrmAllegaCartella> w;
};

TEST_F(AllegaCartellaDialog, OnlySlotsWithAPathCanBeOpened)
{
    for (int k = 1; k <= 3; ++k)
        EXPECT_FALSE(apri(k)->isEnabled());
    path(2)->setText(QStringLiteral("/srv/docs/libretto.pdf"));
    EXPECT_FALSE(apri(1)->isEnabled());
    EXPECT_TRUE(apri(2)->isEnabled());
    EXPECT_FALSE(apri(3)->isEnabled());
    // A path made only of blanks counts as no path: the button follows the trimmed text.
    path(2)->setText(QStringLiteral("  "));
    EXPECT_FALSE(apri(2)->isEnabled());
}

TEST_F(AllegaCartellaDialog, BrowseChoosesCancelKeepsClearEmpties)
{
    path(1)->setText(QStringLiteral("/srv/a.pdf"));
    // The empty first answer is the cancel for slot 1's browse; the second answer serves slot 3's
    // browse.
    dialogs.files = {QString(), QStringLiteral("/srv/README")};
    QTest::mouseClick(w->btnSfoglia01, Qt::LeftButton); // cancelled
    EXPECT_EQ(path(1)->text(), "/srv/a.pdf");
    EXPECT_TRUE(apri(1)->isEnabled());
    ASSERT_EQ(dialogs.fileDialogTitles.size(), 1);
    EXPECT_EQ(dialogs.fileDialogTitles[0], "Selezionare il file da allegare:");
    EXPECT_EQ(dialogs.fileDialogFilters[0], "Tutti i file (*.*)");

    QTest::mouseClick(w->btnSfoglia03, Qt::LeftButton);
    EXPECT_EQ(path(3)->text(), "/srv/README");
    EXPECT_TRUE(apri(3)->isEnabled());

    w->txtDesc01->setText(QStringLiteral("Libretto"));
    // Clearing empties only the path; the description in the same slot stays.
    QTest::mouseClick(w->imgCancella01, Qt::LeftButton);
    EXPECT_EQ(path(1)->text(), "");
    EXPECT_FALSE(apri(1)->isEnabled());
    EXPECT_EQ(w->txtDesc01->text(), "Libretto");
    EXPECT_TRUE(dialogs.shown.isEmpty()); // the dialog shows no message of its own
}

// The card stores a path in 250 Windows-1252 characters: a longer one would be cut on saving
// and then name no file, so it is refused when chosen.
TEST_F(AllegaCartellaDialog, APathLongerThanItsFieldIsRefusedAndTheSlotKeepsItsFile)
{
    // Each à is one character, so the folder is 5 + 200 + 1 = 206 long. fits adds 40 x's and .pdf
    // to reach 250; tooLong has one x more for 251; tooLongWide swaps that x for 中, also 251.
    const QString folder = QStringLiteral("/srv/") + QString(200, u'à') + u'/';
    const QString fits = folder + QString(250 - folder.size() - 4, u'x') + QStringLiteral(".pdf");
    const QString tooLong = folder + QString(250 - folder.size() - 3, u'x') + QStringLiteral(".pdf");
    // A character outside Windows-1252 still takes one place in the field.
    const QString tooLongWide = folder + QString(250 - folder.size() - 4, u'x') + QStringLiteral("中.pdf");
    ASSERT_EQ(fits.size(), 250);
    ASSERT_EQ(tooLong.size(), 251);
    path(1)->setText(QStringLiteral("/srv/libretto.pdf"));
    // Both too-long answers are refused in turn, each with one warning, and only the third, fits,
    // is taken.
    dialogs.files = {tooLong, tooLongWide, fits};
    for (int i = 0; i < 2; ++i) {
        QTest::mouseClick(w->btnSfoglia01, Qt::LeftButton);
        EXPECT_EQ(path(1)->text(), QStringLiteral("/srv/libretto.pdf"));
        EXPECT_TRUE(apri(1)->isEnabled());
        ASSERT_EQ(dialogs.shown.size(), i + 1);
        EXPECT_EQ(dialogs.lastKind(), QStringLiteral("warning"));
        EXPECT_TRUE(dialogs.lastText().startsWith(
            QStringLiteral("Attenzione: il percorso del file scelto supera i 250 caratteri consentiti")))
            << dialogs.lastText().toStdString();
    }
    QTest::mouseClick(w->btnSfoglia01, Qt::LeftButton);
    EXPECT_EQ(path(1)->text(), fits);
    // Still 2: the accepted path adds no message.
    EXPECT_EQ(dialogs.shown.size(), 2);
}

// A character the archive cannot hold would be saved as "?" and the slot would name no file.
TEST_F(AllegaCartellaDialog, APathTheArchiveCannotHoldIsRefusedAndTheSlotKeepsItsFile)
{
    path(2)->setText(QStringLiteral("/srv/libretto.pdf"));
    // Ł and ź fall outside Windows-1252, so the first path is refused; à and € are inside it.
    dialogs.files = {QStringLiteral("/srv/Łódź/fattura.pdf"), QStringLiteral("/srv/Città €/fattura.pdf")};
    QTest::mouseClick(w->btnSfoglia02, Qt::LeftButton);
    EXPECT_EQ(path(2)->text(), QStringLiteral("/srv/libretto.pdf"));
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.lastKind(), QStringLiteral("warning"));
    EXPECT_TRUE(dialogs.lastText().startsWith(QStringLiteral("Attenzione: il percorso del file scelto contiene caratteri")))
        << dialogs.lastText().toStdString();
    // Accents and the euro sign are in the code page: taken as they are.
    QTest::mouseClick(w->btnSfoglia02, Qt::LeftButton);
    EXPECT_EQ(path(2)->text(), QStringLiteral("/srv/Città €/fattura.pdf"));
    EXPECT_EQ(dialogs.shown.size(), 1);
}

TEST_F(AllegaCartellaDialog, OpenHandsTheTrimmedPath)
{
    const QString target = QDir(dir.path()).filePath(QStringLiteral("polizza assicurativa.pdf"));
    // The blanks must be stripped before the path reaches the launcher, which gets it as its only
    // argument.
    path(2)->setText(QStringLiteral("  ") + target + QStringLiteral(" "));
    QTest::mouseClick(apri(2), Qt::LeftButton);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0], QStringList{target});
}

TEST_F(AllegaCartellaDialog, ApplyHandsTheTrimmedReferencesToItsDestination)
{
    QStringList texts; // slot by slot: path, description
    // The callback checks that slots arrive as 0, 1, 2 in order: each call adds two entries, so
    // texts.size() / 2 is the next slot's index.
    w->setDestination([&](int slot, const QString &path, const QString &description) {
        EXPECT_EQ(slot, texts.size() / 2);
        texts << path << description;
    });
    // Shown so that the hide after Apply can be seen through isVisible().
    w->show();
    path(1)->setText(QStringLiteral("/doc/fattura.pdf "));
    w->txtDesc01->setText(QStringLiteral(" Fattura "));
    w->txtDesc03->setText(QStringLiteral("Senza file"));
    QTest::mouseClick(w->btnApplica, Qt::LeftButton);
    EXPECT_FALSE(w->isVisible());
    // Slot 2 is passed with empty texts and slot 3 with its description and no path: every slot is
    // reported, filled or not.
    EXPECT_EQ(texts, (QStringList{"/doc/fattura.pdf", "Fattura", "", "", "", "Senza file"}));
}

TEST_F(AllegaCartellaDialog, WithoutADestinationItStaysOpenWhateverItHolds)
{
    w->show();
    for (const char *held : {"", "/doc/fattura.pdf", " "}) {
        path(1)->setText(QString::fromLatin1(held));
        QTest::mouseClick(w->btnApplica, Qt::LeftButton);
        EXPECT_TRUE(w->isVisible()) << held;
    }
    // Cancel closes the dialog even without a destination.
    QTest::mouseClick(w->btnAnnulla, Qt::LeftButton);
    EXPECT_FALSE(w->isVisible());
}

// The vehicle card's "Allega file": the dialog opens with the card's references and writes back.
class AllegaFromCard : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        card = std::make_unique<TfrmFlotta>();
        // The surrounding blanks check that the dialog trims the card's path when it opens.
        Controls(card).lblFile01->setText(QStringLiteral(" /doc/libretto.pdf "));
        Controls(card).lblDesc01->setText(QStringLiteral("Libretto"));
        Controls(card).lblFile02->setText(QString());
        Controls(card).lblDesc02->setText(QStringLiteral("Senza file"));
        Controls(card).lblFile03->setText(QStringLiteral("/doc/polizza.pdf"));
        Controls(card).lblDesc03->setText(QStringLiteral("Polizza"));
    }
    void TearDown() override
    {
        card.reset();
        AppTest::TearDown();
    }
    QStringList labels() const
    {
        return {Controls(card).lblFile01->text(), Controls(card).lblDesc01->text(), Controls(card).lblFile02->text(),
                Controls(card).lblDesc02->text(), Controls(card).lblFile03->text(), Controls(card).lblDesc03->text()};
    }
    // Runs "Allega file" and lets act work on the dialog while it is shown.
    void allega(const std::function<void(TfrmAllegaCartella *)> &act)
    {
        // Each modal window is handed to act while it is still alive; the callback returns 0 as
        // the modal result.
        dialogs.onModal = [&](QWidget *win) {
            auto *dlg = qobject_cast<TfrmAllegaCartella *>(win);
            EXPECT_NE(dlg, nullptr);
            if (dlg)
                act(dlg);
            return 0;
        };
        card->cmdAllegaClick();
        EXPECT_EQ(dialogs.modalClasses, QStringList{"TfrmAllegaCartella"});
    }
    std::unique_ptr<TfrmFlotta> card;
};

TEST_F(AllegaFromCard, OpensWithTheCardsReferences)
{
    allega([this](TfrmAllegaCartella *d) {
        EXPECT_EQ(d->parentWidget(), card.get());
        EXPECT_EQ(d->txtFile01->text(), "/doc/libretto.pdf");
        EXPECT_EQ(d->txtDesc02->text(), "Senza file");
        EXPECT_TRUE(d->btnApri01->isEnabled());
        EXPECT_FALSE(d->btnApri02->isEnabled());
        EXPECT_TRUE(d->btnApri03->isEnabled());
    });
}

TEST_F(AllegaFromCard, OnlyTheSecondOpenForAPathInSlotTwoOnly)
{
    // Slot 1 is empty, slot 2 is padded and slot 3 holds only blanks: after trimming, only slot 2
    // has a path.
    Controls(card).lblFile01->setText(QString());
    Controls(card).lblFile02->setText(QStringLiteral(" /doc/libretto.pdf "));
    Controls(card).lblFile03->setText(QStringLiteral("  "));
    allega([](TfrmAllegaCartella *d) {
        EXPECT_EQ(d->txtFile02->text(), "/doc/libretto.pdf");
        EXPECT_EQ(d->txtFile03->text(), "");
        EXPECT_FALSE(d->btnApri01->isEnabled());
        EXPECT_TRUE(d->btnApri02->isEnabled());
        EXPECT_FALSE(d->btnApri03->isEnabled());
    });
}

TEST_F(AllegaFromCard, ApplyWritesTheTrimmedValuesIntoTheCard)
{
    bool closed = false;
    // Everything runs inside the modal callback, so labels() is read only after cmdAllegaClick has
    // returned.
    allega([&](TfrmAllegaCartella *d) {
        d->show();
        QTest::mouseClick(d->imgCancella01, Qt::LeftButton);
        d->txtDesc03->setText(QStringLiteral("  Polizza 2027  "));
        // Queued just before the browse so slot 2 takes this path.
        dialogs.files = {QStringLiteral("/doc/carta di circolazione")};
        QTest::mouseClick(d->btnSfoglia02, Qt::LeftButton);
        QTest::mouseClick(d->btnApplica, Qt::LeftButton);
        closed = !d->isVisible();
    });
    EXPECT_TRUE(closed);
    // Slot 1 lost its path but kept its description, slot 2 got the browsed path, and slot 3's
    // description was trimmed.
    EXPECT_EQ(labels(), (QStringList{"", "Libretto", "/doc/carta di circolazione", "Senza file", "/doc/polizza.pdf",
                                     "Polizza 2027"}));
    EXPECT_EQ(Controls(card).lblPosizione->text(), ""); // nothing saved: the references wait for Salva
}

TEST_F(AllegaFromCard, CancelLeavesTheCardAsItWas)
{
    // Captured before the dialog opens, for comparison once Cancel has dropped the edits.
    const QStringList before = labels();
    allega([&](TfrmAllegaCartella *d) {
        d->show();
        QTest::mouseClick(d->imgCancella03, Qt::LeftButton);
        d->txtDesc01->setText(QStringLiteral("Altro"));
        QTest::mouseClick(d->btnAnnulla, Qt::LeftButton);
        EXPECT_FALSE(d->isVisible());
    });
    EXPECT_EQ(labels(), before);
}
