// The vehicle card against its archive: moves, save, duplicate, close and the failure paths.
#include "FlottaFixture.h"

#include "app/Avvio.h"
#include "shared/Guida.h"
#include "runtime/Text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>
#include <initializer_list>

namespace {
// Box texts shared by several tests: empty archive, new card inserted, changes saved.
const QString kEmpty = QStringLiteral("L'archivio non contiene nessuna scheda.");
const QString kInserted = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString kSaved = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
} // namespace

// Every move on a missing archive creates it empty, says so in an information box and leaves
// the card as it was.
TEST_F(FlottaTest, MovesOnAMissingArchiveCreateItAndKeepTheCard)
{
    // Each move command is given by a member pointer. Every pass removes the archive and types
    // into a new card before running the move.
    const struct {
        const char *command;
        void (TfrmFlotta::*click)();
    } moves[] = {{"first", &TfrmFlotta::cmdPrimoClick},
                 {"last", &TfrmFlotta::cmdUltimoClick},
                 {"next", &TfrmFlotta::cmdAvantiClick},
                 {"previous", &TfrmFlotta::cmdIndietroClick}};
    for (const auto &m : moves) {
        SCOPED_TRACE(m.command);
        QFile::remove(archive());
        dialogs.shown.clear();
        card->cmdNuovoClick();
        ctl->txtMarca->setText(QStringLiteral("Digitata"));
        (card.get()->*m.click)();
        ASSERT_TRUE(QFile::exists(archive()));
        // The archive exists again but holds no bytes.
        EXPECT_EQ(QFileInfo(archive()).size(), 0);
        ASSERT_EQ(dialogs.shown.size(), 1);
        EXPECT_EQ(dialogs.lastKind(), QStringLiteral("information"));
        EXPECT_EQ(dialogs.lastText(), kEmpty);
        EXPECT_EQ(dialogs.shown.last().buttons, dialogs::MsgButtons::OkCancel);
        EXPECT_EQ(ctl->txtMarca->text(), QStringLiteral("Digitata"));
        // The card stays new, with no number.
        EXPECT_EQ(ctl->lblPosizione->text(), QString());
    }
}

// Next on an empty archive from a saved card drops the number but keeps the fields.
TEST_F(FlottaTest, NextOnAnEmptyArchiveMakesTheCardNew)
{
    // A number set directly stands for a saved card; with no archive behind it, Next drops the
    // number.
    ctl->txtMarca->setText(QStringLiteral("Rimasta"));
    ctl->lblPosizione->setText(QStringLiteral("3"));
    card->cmdAvantiClick();
    EXPECT_EQ(ctl->lblPosizione->text(), QString());
    EXPECT_EQ(ctl->txtMarca->text(), QStringLiteral("Rimasta"));
    EXPECT_EQ(dialogs.lastText(), kEmpty);
}

TEST_F(FlottaTest, NextAndPreviousFromANewCardShowCardOne)
{
    // The fixture writes three cards, numbered in their texts, such as "Marca 1" and "TG 1", with
    // one attachment each.
    writeArchive(3);
    card->cmdAvantiClick();
    EXPECT_EQ(ctl->lblPosizione->text(), QStringLiteral("1"));
    EXPECT_EQ(ctl->txtMarca->text(), QStringLiteral("Marca 1"));
    // From a new card, both Next and Previous go to card 1, with no box.
    card->cmdNuovoClick();
    card->cmdIndietroClick();
    EXPECT_EQ(ctl->lblPosizione->text(), QStringLiteral("1"));
    EXPECT_EQ(ctl->txtMarca->text(), QStringLiteral("Marca 1"));
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(FlottaTest, MovesWalkTheArchiveAndStopAtBothEnds)
{
    writeArchive(3);
    // Last loads card 3, including its first attachment's path and description.
    card->cmdUltimoClick();
    EXPECT_EQ(ctl->lblPosizione->text(), QStringLiteral("3"));
    EXPECT_EQ(ctl->txtTarga->text(), QStringLiteral("TG 3"));
    EXPECT_EQ(ctl->lblFile01->text(), QStringLiteral("/doc/libretto3.pdf"));
    EXPECT_EQ(ctl->lblDesc01->text(), QStringLiteral("Libretto 3"));

    // The typed text is neither saved nor thrown away when the move cannot go further.
    ctl->txtMarca->setText(QStringLiteral("non salvata"));
    card->cmdAvantiClick(); // past the end: nothing at all
    EXPECT_EQ(ctl->lblPosizione->text(), QStringLiteral("3"));
    EXPECT_EQ(ctl->txtMarca->text(), QStringLiteral("non salvata"));

    card->cmdIndietroClick();
    EXPECT_EQ(ctl->lblPosizione->text(), QStringLiteral("2"));
    EXPECT_EQ(ctl->txtMarca->text(), QStringLiteral("Marca 2"));
    card->cmdPrimoClick();
    EXPECT_EQ(ctl->lblPosizione->text(), QStringLiteral("1"));
    ctl->txtMarca->setText(QStringLiteral("non salvata"));
    card->cmdIndietroClick(); // before the start: nothing at all
    EXPECT_EQ(ctl->lblPosizione->text(), QStringLiteral("1"));
    EXPECT_EQ(ctl->txtMarca->text(), QStringLiteral("non salvata"));
    card->cmdAvantiClick();
    EXPECT_EQ(ctl->lblPosizione->text(), QStringLiteral("2"));
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(FlottaTest, SavingANewCardTwiceAppendsOnceThenOverwrites)
{
    // The first save appends the new card as number 3. The second save sees number 3 and
    // overwrites that record, so the archive stays at three records.
    writeArchive(2);
    fillMandatory();
    card->cmdSalvaClick();
    EXPECT_EQ(ctl->lblPosizione->text(), QStringLiteral("3"));
    EXPECT_EQ(archiveBytes().size(), 3 * fleet::kSchedaAutomezzoSize);
    EXPECT_EQ(dialogs.lastKind(), QStringLiteral("information"));
    EXPECT_EQ(dialogs.lastText(), kInserted);

    ctl->txtMarca->setText(QStringLiteral("Lancia"));
    card->cmdSalvaClick();
    EXPECT_EQ(ctl->lblPosizione->text(), QStringLiteral("3"));
    EXPECT_EQ(archiveBytes().size(), 3 * fleet::kSchedaAutomezzoSize);
    EXPECT_EQ(dialogs.lastText(), kSaved);
    EXPECT_EQ(readRecord(3).text(fleet::Marca), QStringLiteral("Lancia"));
    // Card 2 is left as it was.
    EXPECT_EQ(readRecord(2).text(fleet::Marca), QStringLiteral("Marca 2"));
}

TEST_F(FlottaTest, FirstCardOfAnEmptyArchiveIsCardOne)
{
    // fillMandatory fills the four mandatory fields, with "Fiat" as the brand unless one is given.
    fillMandatory();
    card->cmdSalvaClick();
    EXPECT_EQ(ctl->lblPosizione->text(), QStringLiteral("1"));
    EXPECT_EQ(archiveBytes().size(), fleet::kSchedaAutomezzoSize);
}

// Changing card 3 of 5 rewrites its own bytes only.
TEST_F(FlottaTest, UpdateInPlaceTouchesOnlyItsRecord)
{
    // Setting number 2 and pressing Next loads card 3 from the archive.
    writeArchive(5);
    const QByteArray before = archiveBytes();
    ctl->lblPosizione->setText(QStringLiteral("2"));
    card->cmdAvantiClick();
    ctl->txtColore->setText(QStringLiteral("Rosso"));
    card->cmdSalvaClick();
    const QByteArray after = archiveBytes();
    ASSERT_EQ(after.size(), before.size());
    const int size = fleet::kSchedaAutomezzoSize;
    // Only the bytes from offset 2 × size to 3 × size may differ.
    EXPECT_EQ(after.left(2 * size), before.left(2 * size));
    EXPECT_EQ(after.mid(3 * size), before.mid(3 * size));
    EXPECT_EQ(readRecord(3).text(fleet::Colore), QStringLiteral("Rosso"));
    // Card 3's attachment is written back with it.
    EXPECT_EQ(readRecord(3).text(fleet::File01), QStringLiteral("/doc/libretto3.pdf"));
}

// A part record at the end of the file is not counted; the next append writes over it.
TEST_F(FlottaTest, AppendWritesOverAPartRecord)
{
    // 100 stray bytes after two whole records.
    writeArchive(2);
    {
        QFile f(archive());
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write(QByteArray(100, 'x'));
    }
    card->cmdUltimoClick();
    // Last still goes to card 2, because the partial record is not counted.
    EXPECT_EQ(ctl->lblPosizione->text(), QStringLiteral("2"));
    card->cmdNuovoClick();
    fillMandatory();
    card->cmdSalvaClick();
    EXPECT_EQ(ctl->lblPosizione->text(), QStringLiteral("3"));
    // The append starts at offset 2 × size, over the stray bytes, leaving exactly three records.
    EXPECT_EQ(archiveBytes().size(), 3 * fleet::kSchedaAutomezzoSize);
    EXPECT_EQ(readRecord(3).text(fleet::Marca), QStringLiteral("Fiat"));
}

TEST_F(FlottaTest, DuplicatingCardFourOfTenGivesCardElevenWithoutAttachments)
{
    // Number 3 plus Next loads card 4; its bytes are kept for the check at the end.
    writeArchive(10);
    ctl->lblPosizione->setText(QStringLiteral("3"));
    card->cmdAvantiClick();
    ASSERT_EQ(ctl->lblPosizione->text(), QStringLiteral("4"));
    const QByteArray card4 = archiveBytes().mid(3 * fleet::kSchedaAutomezzoSize, fleet::kSchedaAutomezzoSize);
    // The focus is put on another field to show that duplicating moves it to txtVeicolo.
    ctl->txtMarca->setFocus();

    // Duplicating makes the card new: the number and the attachments are cleared, the other fields
    // are kept, and an information box explains the next step.
    card->cmdDuplicaClick();
    EXPECT_EQ(ctl->lblPosizione->text(), QString());
    EXPECT_EQ(ctl->lblFile01->text(), QString());
    EXPECT_EQ(ctl->lblDesc01->text(), QString());
    EXPECT_EQ(ctl->txtMarca->text(), QStringLiteral("Marca 4"));
    EXPECT_FALSE(ctl->chkDisponibile->isChecked()); // card 4 is not available; the flag is kept
    EXPECT_EQ(QApplication::focusWidget(), ctl->txtVeicolo);
    EXPECT_EQ(dialogs.lastKind(), QStringLiteral("information"));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente."
                                                 "\n\r\n\rAl termine premere Salva per inserire la scheda in archivio."));

    ctl->txtModello->setText(QStringLiteral("Modello nuovo"));
    card->cmdSalvaClick();
    // Saving the copy appends it as card 11.
    EXPECT_EQ(ctl->lblPosizione->text(), QStringLiteral("11"));
    const fleet::TSchedaAutomezzo copy = readRecord(11);
    EXPECT_EQ(copy.text(fleet::Marca), QStringLiteral("Marca 4"));
    EXPECT_EQ(copy.text(fleet::Modello), QStringLiteral("Modello nuovo"));
    EXPECT_EQ(copy.text(fleet::File01), QString());
    EXPECT_EQ(copy.text(fleet::Desc01), QString());
    EXPECT_EQ(copy.flag(fleet::Disponibile), 0);
    // Card 4 itself is left unchanged.
    EXPECT_EQ(archiveBytes().mid(3 * fleet::kSchedaAutomezzoSize, fleet::kSchedaAutomezzoSize), card4);
}

TEST_F(FlottaTest, DuplicatingANewCardOnlyWarns)
{
    // A new card, with an attachment label set.
    fillMandatory();
    ctl->lblFile01->setText(QStringLiteral("/doc/a.pdf"));
    card->cmdDuplicaClick();
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.lastKind(), QStringLiteral("warning"));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire soltanto dopo "
                                                 "che questa è stata inserita in archivio."));
    // Nothing is cleared, and the archive is not even created.
    EXPECT_EQ(ctl->lblFile01->text(), QStringLiteral("/doc/a.pdf"));
    EXPECT_FALSE(QFile::exists(archive()));
}

// The mandatory fields are tested in order on their trimmed text; the first empty one warns and
// takes the focus, and the archive is not touched.
TEST_F(FlottaTest, MandatoryFieldsWarnInOrderAndTakeTheFocus)
{
    // Blanks and a tab count as empty. In the third case, both Modello and Targa are empty, but
    // Modello warns because it comes first.
    const struct {
        QString veicolo, marca, modello, targa;
        const char *focus;
        const char *warning;
    } cases[] = {
        {"", "", "", "", "txtVeicolo", "Attenzione: per salvare la scheda è necessario indicare il tipo di veicolo."},
        {"Autobus", "   ", "Citaro", "XY", "txtMarca",
         "Attenzione: per salvare la scheda è necessario indicare la marca del veicolo."},
        {"Autobus", "Mercedes", "\t", "", "txtModello",
         "Attenzione: per salvare la scheda è necessario indicare il modello del veicolo."},
        {"Autobus", "Mercedes", "Citaro", " ", "txtTarga",
         "Attenzione: per salvare la scheda è necessario indicare la targa del veicolo."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.focus);
        dialogs.shown.clear();
        card->cmdNuovoClick();
        // The focus starts in the notes, so moving it to the empty field can be seen.
        ctl->txtNote->setFocus();
        card->setFieldText(fleet::Veicolo, c.veicolo);
        ctl->txtMarca->setText(c.marca);
        ctl->txtModello->setText(c.modello);
        ctl->txtTarga->setText(c.targa);
        card->cmdSalvaClick();
        ASSERT_EQ(dialogs.shown.size(), 1);
        EXPECT_EQ(dialogs.lastKind(), QStringLiteral("warning"));
        EXPECT_EQ(dialogs.lastText(), QString::fromUtf8(c.warning));
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(c.focus));
        EXPECT_FALSE(QFile::exists(archive()));
        // The card gets no number.
        EXPECT_EQ(ctl->lblPosizione->text(), QString());
    }
}

TEST_F(FlottaTest, TypedValueIsStoredTrimmedButStaysOnScreen)
{
    // Blanks and tabs are stored trimmed but stay as typed in the fields.
    fillMandatory(QStringLiteral("  Fiat  "));
    ctl->txtNote->setText(QStringLiteral("\t nota \t"));
    card->cmdSalvaClick();
    EXPECT_EQ(ctl->txtMarca->text(), QStringLiteral("  Fiat  "));
    EXPECT_EQ(ctl->txtNote->text(), QStringLiteral("\t nota \t"));
    const QByteArray rec = archiveBytes();
    // Stored texts are preceded by their length: at offset 51, a length of 4 and the four letters
    // of "Fiat"; the note is at offset 1878.
    EXPECT_EQ(rec.mid(51, 5), QByteArray("\x04" "Fiat", 5));
    EXPECT_EQ(rec.mid(1878, 5), QByteArray("\x04" "nota", 5));
    card->cmdPrimoClick();
    // Reloading the card shows the trimmed text.
    EXPECT_EQ(ctl->txtMarca->text(), QStringLiteral("Fiat"));
}

// "Sì" ticks the box, "No" clears it, anything else leaves it as it was.
TEST_F(FlottaTest, LoadedFlagThatIsNeitherYesNorNoLeavesTheBox)
{
    {
        rt::RecordFile f(archive(), fleet::kSchedaAutomezzoSize);
        f.open(rt::RecordFile::WriteAction);
        // Four records: flag Sì, untouched, the text "si", and flag No.
        fleet::TSchedaAutomezzo yes, empty, odd, no;
        yes.setFlag(fleet::Disponibile, true);
        odd.setText(fleet::Disponibile, QStringLiteral("si"));
        no.setFlag(fleet::Disponibile, false);
        for (auto *r : {&yes, &empty, &odd, &no})
            f.write(*r);
    }
    // Stepping through the four records: the empty record and the "si" record keep the tick left
    // by the record before. Going back from "No" to "si" keeps the cleared box.
    card->cmdPrimoClick();
    EXPECT_TRUE(ctl->chkDisponibile->isChecked());
    card->cmdAvantiClick();
    EXPECT_TRUE(ctl->chkDisponibile->isChecked());
    card->cmdAvantiClick();
    EXPECT_TRUE(ctl->chkDisponibile->isChecked());
    card->cmdAvantiClick();
    EXPECT_FALSE(ctl->chkDisponibile->isChecked());
    card->cmdIndietroClick();
    EXPECT_FALSE(ctl->chkDisponibile->isChecked());
}

// A loaded card shows its texts whole and as stored: no typing limit, no upper-casing.
TEST_F(FlottaTest, LoadingSetsTextsWhole)
{
    {
        // A record written straight to the archive, with lower-case letters and blanks that typing
        // would change.
        rt::RecordFile f(archive(), fleet::kSchedaAutomezzoSize);
        f.open(rt::RecordFile::WriteAction);
        fleet::TSchedaAutomezzo r;
        r.setText(fleet::Targa, QStringLiteral("ab 123 cd"));
        r.setText(fleet::Litro, QStringLiteral("12,5"));
        r.setText(fleet::Veicolo, QStringLiteral("Camper"));
        r.setText(fleet::Stato, QStringLiteral("Come nuovo"));
        f.write(r);
    }
    card->cmdPrimoClick();
    EXPECT_EQ(ctl->txtTarga->text(), QStringLiteral("ab 123 cd"));
    EXPECT_EQ(ctl->txtLitro->text(), QStringLiteral("12,5"));
    EXPECT_EQ(ctl->txtVeicolo->currentText(), QStringLiteral("Camper"));
    // "Camper" is item 3 of the vehicle list.
    EXPECT_EQ(ctl->txtVeicolo->currentIndex(), 3);
    EXPECT_EQ(ctl->txtStato->currentText(), QStringLiteral("Come nuovo"));
    // "Come nuovo" matches no item of the list, so the index is -1 and the six items stay as they
    // are.
    EXPECT_EQ(ctl->txtStato->currentIndex(), -1);
    EXPECT_EQ(ctl->txtStato->count(), 6); // nothing is inserted into the pick list
}

// An archive that cannot be written: every action ends with the archive error in an error box,
// and the card keeps its number and its texts.
TEST_F(FlottaTest, UnwritableArchiveGivesTheArchiveErrorAndKeepsTheCard)
{
    // The card is on number 2 before the archive is made unwritable.
    writeArchive(2);
    card->cmdUltimoClick();
    ASSERT_EQ(ctl->lblPosizione->text(), QStringLiteral("2"));
    const QByteArray before = archiveBytes();
    if (!MakeUnwritable(archive()))
        GTEST_SKIP() << "cannot make a file unwritable here";

    // The moves fail before loading anything, so the typed brand is still there after each of
    // them.
    ctl->txtMarca->setText(QStringLiteral("Cambiata"));
    using Click = void (TfrmFlotta::*)();
    // Save and three of the moves each end with one error box.
    for (Click click : std::initializer_list<Click>{&TfrmFlotta::cmdSalvaClick, &TfrmFlotta::cmdPrimoClick,
                                                    &TfrmFlotta::cmdIndietroClick, &TfrmFlotta::cmdUltimoClick}) {
        dialogs.shown.clear();
        (card.get()->*click)();
        ASSERT_EQ(dialogs.shown.size(), 1);
        EXPECT_EQ(dialogs.lastKind(), QStringLiteral("error"));
        EXPECT_EQ(dialogs.lastText(), rt::ArchiveErrorMessage());
        EXPECT_EQ(ctl->lblPosizione->text(), QStringLiteral("2"));
        EXPECT_EQ(ctl->txtMarca->text(), QStringLiteral("Cambiata"));
    }
    // A failed duplicate has already made the card new.
    dialogs.shown.clear();
    // The number is already cleared when the error is shown.
    card->cmdDuplicaClick();
    EXPECT_EQ(dialogs.lastKind(), QStringLiteral("error"));
    EXPECT_EQ(ctl->lblPosizione->text(), QString());
    // A new card is not appended either.
    card->cmdSalvaClick();
    EXPECT_EQ(dialogs.lastKind(), QStringLiteral("error"));
    EXPECT_EQ(ctl->lblPosizione->text(), QString());
    // Writability is restored before the archive bytes are compared.
    MakeWritable(archive());
    EXPECT_EQ(archiveBytes(), before);
}

// Another user's link under the journal's name: a save, a change or a new card, ends with the
// archive error box and the card keeps its number; neither the archive nor the file the link
// points to changes.
TEST_F(FlottaTest, ALinkUnderTheJournalsNameGivesTheArchiveErrorAndKeepsTheCard)
{
    writeArchive(2);
    card->cmdUltimoClick();
    ASSERT_EQ(ctl->lblPosizione->text(), QStringLiteral("2"));
    const QByteArray before = archiveBytes();
    // A file outside the archive, with known content, is the link's target.
    const QString theirs = file(QStringLiteral("suo.txt"));
    {
        QFile f(theirs);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("bytes of another user\n");
    }
    // The link is placed at the journal path rt::RecordFile gives for the archive.
    ASSERT_TRUE(QFile::link(theirs, rt::RecordFile::journalPath(archive())));

    ctl->txtMarca->setText(QStringLiteral("Cambiata"));
    dialogs.shown.clear();
    card->cmdSalvaClick();
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.lastKind(), QStringLiteral("error"));
    EXPECT_EQ(dialogs.lastText(), rt::ArchiveErrorMessage());
    EXPECT_EQ(ctl->lblPosizione->text(), QStringLiteral("2"));

    // A new card with its mandatory fields filled fails the same way and gets no number.
    card->cmdNuovoClick();
    fillMandatory();
    dialogs.shown.clear();
    card->cmdSalvaClick();
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.lastText(), rt::ArchiveErrorMessage());
    EXPECT_EQ(ctl->lblPosizione->text(), QString());

    EXPECT_EQ(archiveBytes(), before);
    QFile f(theirs);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("bytes of another user\n"));
}

TEST_F(FlottaTest, NoFileWhereTheArchiveShouldBeGivesTheArchiveErrorAndKeepsTheCard)
{
    // The shared helper is given the setup, the field to change and a way to fill a new card.
    expectTheArchiveErrorWhereNoFileIs([this] { writeArchive(2); }, ctl->txtMarca, [this] { fillMandatory(); });
}

TEST_F(FlottaTest, UnwritableFolderGivesTheArchiveError)
{
    // In a folder that cannot be written, First cannot create the missing archive, so the archive
    // error comes first, then the save's error box.
    if (!MakeUnwritable(dir.path()))
        GTEST_SKIP() << "cannot make a folder unwritable here";
    card->cmdPrimoClick();
    fillMandatory();
    card->cmdSalvaClick();
    MakeWritable(dir.path());
    ASSERT_EQ(dialogs.shown.size(), 2);
    EXPECT_EQ(dialogs.shown[0].text, rt::ArchiveErrorMessage());
    EXPECT_EQ(dialogs.shown[1].kind, QStringLiteral("error"));
    EXPECT_EQ(ctl->lblPosizione->text(), QString());
    // The card gets no number, and no archive is created.
    EXPECT_FALSE(QFile::exists(archive()));
}

// New card and each showing of the window clear everything, attachments and number included.
TEST_F(FlottaTest, NewCardAndShowingStartEmpty)
{
    writeArchive(1);
    card->cmdPrimoClick();
    ctl->txtNote->setFocus();
    card->cmdNuovoClick();
    // Every field but Disponibile is empty; Disponibile is a check box and is checked on its own.
    for (int f = 0; f < fleet::SchedaFieldCount; ++f) {
        if (f != fleet::Disponibile) {
            EXPECT_EQ(card->fieldText(f), QString()) << fleet::SchedaControlName(f);
        }
    }
    EXPECT_FALSE(ctl->chkDisponibile->isChecked());
    // The vehicle list has no item chosen, and it takes the focus.
    EXPECT_EQ(ctl->txtVeicolo->currentIndex(), -1);
    EXPECT_EQ(ctl->lblPosizione->text(), QString());
    EXPECT_EQ(QApplication::focusWidget(), ctl->txtVeicolo);

    card->cmdPrimoClick();
    // Esci only hides the card.
    ctl->cmdEsci->click();
    EXPECT_FALSE(card->isVisible());
    EXPECT_TRUE(dialogs.shown.isEmpty()); // nothing asked, nothing saved
    // Showing the window again clears the card loaded before.
    card->show();
    EXPECT_EQ(ctl->txtMarca->text(), QString());
    EXPECT_EQ(ctl->lblFile01->text(), QString());
    EXPECT_EQ(ctl->lblPosizione->text(), QString());
}

// The commands take no focus: the field being edited keeps it and its exit rule has not run.
TEST_F(FlottaTest, CommandsLeaveTheFocusInTheField)
{
    // Clicking with the mouse on Salva leaves the focus in txtLitro, and "1,5" is stored as typed.
    fillMandatory();
    ctl->txtLitro->setFocus();
    ctl->txtLitro->setText(QStringLiteral("1,5"));
    QTest::mouseClick(ctl->cmdSalva, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), ctl->txtLitro);
    EXPECT_EQ(readRecord(1).text(fleet::Litro), QStringLiteral("1,5"));
    EXPECT_EQ(dialogs.lastText(), kInserted);
}

// Closing the card, by Esci or by the window manager, brings back the start menu.
TEST_F(FlottaTest, ClosingShowsTheStartMenu)
{
    // A local start menu replaces the global frmAvvio and is put back at the end. The card's
    // closed signal is connected to showing the menu.
    TfrmAvvio menu;
    TfrmAvvio *const saved = frmAvvio;
    frmAvvio = &menu;
    QObject::connect(card.get(), &TfrmFlotta::closed, &menu, &QWidget::show);
    menu.hide();
    ctl->cmdEsci->click();
    EXPECT_TRUE(menu.isVisible());
    EXPECT_FALSE(card->isVisible());
    menu.hide();
    card->show();
    // Closing the window directly also emits closed.
    card->close();
    EXPECT_TRUE(menu.isVisible());
    frmAvvio = saved;
}

TEST_F(FlottaTest, GuidaShowsTheCardsHelp)
{
    QString title, text;
    // Captures the help window's title and text, and returns 0 so the modal call ends at once.
    dialogs.onModal = [&](QWidget *w) {
        auto *guida = qobject_cast<TfrmGuida *>(w);
        if (guida) {
            title = guida->lblTitolo->text();
            text = guida->txtGuida->toPlainText();
        }
        return 0;
    };
    ctl->cmdGuida->click();
    EXPECT_EQ(dialogs.modalClasses, QStringList{QStringLiteral("TfrmGuida")});
    EXPECT_EQ(title, QStringLiteral("Applicazione Parco Automezzi."));
    EXPECT_TRUE(text.startsWith(QStringLiteral("La scheda automezzo raccoglie")));
    EXPECT_TRUE(text.contains(QStringLiteral("esportare in un file di Microsoft Excel.")));
}
