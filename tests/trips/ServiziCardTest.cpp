// The trip card on a year archive: new card, navigation, save, duplicate and archive errors.
#include "ServiziFixture.h"
#include "CardControls.h"

#include "app/Avvio.h"
#include "runtime/Dates.h"

#include <QDate>
#include <QFileInfo>
#include <QPushButton>
#include <QTime>
#include <QToolButton>

using namespace trips;

namespace {
// Exact texts of the information boxes checked in the tests below.
const QString kEmptyArchive = QStringLiteral("L'archivio non contiene nessuna scheda.");
const QString kInserted = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString kSaved = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
} // namespace

// Showing the card again discards what it held: today's departure date, a valid time, empty text,
// position and attachment, flag cleared, zero rows and totals, focus on the return date, and the
// same year archive.
TEST_F(ServiziTest, ShowingStartsANewCardDatedNowWithTheFocusOnTheReturnDate)
{
    // Stale values in a field, the position, an attachment label and the flag, each of which must
    // be reset.
    ctl->txtLuogo->setText(QStringLiteral("vecchio"));
    ctl->lblPosizione->setText(QStringLiteral("3"));
    ctl->lblFile01->setText(QStringLiteral("/a"));
    ctl->chkInCorso->setChecked(true);
    // Hiding then showing runs the new-card setup as a first show does.
    card->hide();
    card->show();
    EXPECT_EQ(ctl->txtDataPartenza->text(), rt::DateToStr(QDate::currentDate()));
    // Only the hh:mm form is checked, since the minute can change between setting and reading.
    EXPECT_TRUE(QTime::fromString(ctl->txtOraPartenza->text(), QStringLiteral("hh:mm")).isValid());
    EXPECT_TRUE(ctl->txtLuogo->text().isEmpty());
    EXPECT_TRUE(ctl->lblPosizione->text().isEmpty());
    EXPECT_TRUE(ctl->lblFile01->text().isEmpty());
    EXPECT_FALSE(ctl->chkInCorso->isChecked());
    for (int r = 0; r < kRifornimenti; ++r) {
        EXPECT_EQ(FieldEdit(card.get(), Rif(r, Litri))->text(), QStringLiteral("0"));
        EXPECT_EQ(FieldEdit(card.get(), Rif(r, Importo))->text(), QStringLiteral("0,00"));
    }
    EXPECT_EQ(ctl->txtImportoTot->text(), QStringLiteral("0,00"));
    EXPECT_EQ(ctl->txtKmPercorsi->text(), QStringLiteral("0"));
    EXPECT_EQ(ctl->txtTotViaggiatori->text(), QStringLiteral("0"));
    EXPECT_EQ(card->focusWidget(), ctl->txtDataRientro);
    EXPECT_EQ(card->archivePath(), trips::YearArchivePath(QStringLiteral("2026"))) << "the year's archive stays";
}

// No 2026 archive exists yet; each move shows the empty-archive box, leaves the card untouched,
// and the archive then exists with zero bytes.
TEST_F(ServiziTest, AYearNeverUsedIsCreatedEmptyAndEveryMoveSaysSo)
{
    ctl->txtLuogo->setText(QStringLiteral("Torino"));
    for (QToolButton *move : {ctl->cmdPrimo, ctl->cmdUltimo, ctl->cmdAvanti, ctl->cmdIndietro}) {
        dialogs.shown.clear();
        move->click();
        ASSERT_EQ(dialogs.shown.size(), 1) << move->objectName().toStdString();
        EXPECT_EQ(dialogs.lastKind(), QStringLiteral("information"));
        EXPECT_EQ(dialogs.lastText(), kEmptyArchive);
        EXPECT_EQ(ctl->txtLuogo->text(), QStringLiteral("Torino")) << "the card is left as it was";
        EXPECT_TRUE(ctl->lblPosizione->text().isEmpty());
    }
    EXPECT_TRUE(QFileInfo::exists(archive()));
    EXPECT_EQ(QFileInfo(archive()).size(), 0);
}

// Cards 1 to 3 hold "Luogo 1" to "Luogo 3"; before each move the position label is set by hand and
// the place is overwritten, so a load shows as the record's place and no load leaves "non
// caricato".
TEST_F(ServiziTest, NavigationMovesThroughTheYear)
{
    writeArchive(3);
    struct Step {
        QToolButton *cmd;
        const char *before; // lblPosizione before the move
        const char *after;
        bool loads;
    } steps[] = {
        {ctl->cmdAvanti, "", "1", true},   // a new card moves to record 1
        {ctl->cmdAvanti, "1", "2", true},
        {ctl->cmdUltimo, "2", "3", true},
        {ctl->cmdAvanti, "3", "3", false}, // the last card: nothing happens
        {ctl->cmdIndietro, "3", "2", true},
        {ctl->cmdPrimo, "2", "1", true},
        {ctl->cmdIndietro, "1", "1", false}, // the first card: nothing happens
        {ctl->cmdIndietro, "", "1", true},   // previous from a new card loads record 1 too
    };
    for (const Step &s : steps) {
        // An empty position stands for a new card.
        ctl->lblPosizione->setText(QString::fromLatin1(s.before));
        ctl->txtLuogo->setText(QStringLiteral("non caricato"));
        s.cmd->click();
        const QString where = s.cmd->objectName() + QStringLiteral(" from '") + QLatin1String(s.before) + u'\'';
        EXPECT_EQ(ctl->lblPosizione->text(), QString::fromLatin1(s.after)) << where.toStdString();
        EXPECT_EQ(ctl->txtLuogo->text(), s.loads ? QStringLiteral("Luogo %1").arg(QLatin1String(s.after))
                                                  : QStringLiteral("non caricato"))
            << where.toStdString();
    }
    // Stopping at the first or last card shows no box.
    EXPECT_TRUE(dialogs.shown.isEmpty());
    // What a loaded card shows: record 1 has the flag ticked and its attachment.
    ctl->cmdPrimo->click();
    EXPECT_TRUE(ctl->chkInCorso->isChecked());
    EXPECT_EQ(ctl->lblFile01->text(), QStringLiteral("/doc/ddt1.pdf"));
    EXPECT_EQ(ctl->txtTarga->text(), QStringLiteral("TG 1"));
}

TEST_F(ServiziTest, SaveAppendsANewCardThenOverwritesIt)
{
    // The departure date is already there on a new card; fillMandatory adds vehicle, place and
    // plate.
    fillMandatory();
    ctl->cmdSalva->click();
    EXPECT_EQ(dialogs.lastKind(), QStringLiteral("information"));
    EXPECT_EQ(dialogs.lastText(), kInserted);
    EXPECT_EQ(ctl->lblPosizione->text(), QStringLiteral("1"));
    // One record: the archive is 3378 bytes after the first save.
    EXPECT_EQ(archiveBytes().size(), 3378);
    EXPECT_EQ(readRecord(1).text(Luogo), QStringLiteral("Milano"));

    // Padding blanks are trimmed before storing, so the record reads back "Napoli".
    ctl->txtLuogo->setText(QStringLiteral("  Napoli  "));
    ctl->cmdSalva->click();
    EXPECT_EQ(dialogs.lastText(), kSaved);
    EXPECT_EQ(ctl->lblPosizione->text(), QStringLiteral("1"));
    // A card with a position is written over its own record; the size stays one record.
    EXPECT_EQ(archiveBytes().size(), 3378) << "overwritten, not appended";
    EXPECT_EQ(readRecord(1).text(Luogo), QStringLiteral("Napoli"));
    // Bytes after a shorter text are zeros, never what the longer text left there.
    EXPECT_EQ(archiveBytes().mid(34, 8), QByteArray("\x06Napoli\0", 8));
}

// Five cards; moving forward to 4 and back makes the card hold record 3 as loaded, so the save
// writes over record 3 alone.
TEST_F(ServiziTest, SavingCardThreeOfFiveOverwritesRecordThree)
{
    writeArchive(5);
    ctl->lblPosizione->setText(QStringLiteral("3"));
    ctl->cmdAvanti->click(); // loads 4
    ctl->cmdIndietro->click(); // back to 3
    ASSERT_EQ(ctl->lblPosizione->text(), QStringLiteral("3"));
    ctl->txtMerce->setText(QStringLiteral("Pallet"));
    ctl->cmdSalva->click();
    EXPECT_EQ(dialogs.lastText(), kSaved);
    EXPECT_EQ(ctl->lblPosizione->text(), QStringLiteral("3"));
    // Still five records: overwriting appends nothing.
    EXPECT_EQ(archiveBytes().size(), 5 * 3378);
    EXPECT_EQ(readRecord(3).text(Merce), QStringLiteral("Pallet"));
    EXPECT_EQ(readRecord(3).text(Luogo), QStringLiteral("Luogo 3"));
    // Neighbouring records keep their contents.
    EXPECT_TRUE(readRecord(2).text(Merce).isEmpty());
}

// Each case blanks a set of mandatory fields; the warning and focus go to the first in the order
// departure date, vehicle, place, plate, and a vehicle of only blanks counts as empty.
TEST_F(ServiziTest, MandatoryFieldsAreCheckedInOrderAfterTheTotals)
{
    struct Case {
        const char *empty; // fields left blank
        QLineEdit *ServiziControls::*focus;
        const char *warning;
    } cases[] = {
        {"date plate", &ServiziControls::txtDataPartenza, "la data di partenza."},
        {"vehicle place plate", &ServiziControls::txtVeicolo, "la marca e il modello di veicolo."},
        {"place plate", &ServiziControls::txtLuogo, "il luogo di destinazione."},
        {"plate", &ServiziControls::txtTarga, "la targa del veicolo."},
    };
    for (const Case &c : cases) {
        // A fresh card per case so blanks from the previous case do not carry over.
        card->cmdNuovoClick();
        fillMandatory();
        const QString empty = QString::fromLatin1(c.empty);
        if (empty.contains(QLatin1String("date")))
            ctl->txtDataPartenza->clear();
        if (empty.contains(QLatin1String("vehicle")))
            ctl->txtVeicolo->setText(QStringLiteral("   "));
        if (empty.contains(QLatin1String("place")))
            ctl->txtLuogo->clear();
        if (empty.contains(QLatin1String("plate")))
            ctl->txtTarga->clear();
        // Valid km and amount, so the totals are computed (150 - 100 = 50, 10,5 shown as 10,50)
        // before the mandatory check stops the save.
        ctl->txtKmPartenza->setText(QStringLiteral("100"));
        ctl->txtKmRientro->setText(QStringLiteral("150"));
        ctl->txtImporto01->setText(QStringLiteral("10,5"));
        dialogs.shown.clear();
        ctl->cmdSalva->click();
        ASSERT_EQ(dialogs.shown.size(), 1) << c.empty;
        EXPECT_EQ(dialogs.lastKind(), QStringLiteral("warning"));
        EXPECT_EQ(dialogs.lastText(), QStringLiteral("Attenzione: per salvare la scheda è necessario indicare ")
                                          + QString::fromUtf8(c.warning));
        EXPECT_EQ(card->focusWidget(), Controls(card).*c.focus) << c.empty;
        // Recomputed all the same.
        EXPECT_EQ(ctl->txtKmPercorsi->text(), QStringLiteral("50"));
        EXPECT_EQ(ctl->txtImportoTot->text(), QStringLiteral("10,50"));
        EXPECT_TRUE(ctl->lblPosizione->text().isEmpty());
    }
    // None of the refused saves created the archive file.
    EXPECT_FALSE(QFileInfo::exists(archive())) << "no save reached the archive";
}

// On a new card Duplica only warns; on a saved card it keeps the typed data, resets the departure
// date to today, clears the description, attachment and position, and the next save inserts it as
// a new record.
TEST_F(ServiziTest, DuplicateTurnsASavedCardIntoANewOne)
{
    ctl->cmdDuplica->click();
    EXPECT_EQ(dialogs.lastKind(), QStringLiteral("warning"));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire soltanto dopo "
                                                 "che questa è stata inserita in archivio."));

    writeArchive(4);
    ctl->cmdUltimo->click();
    // An old date, so the duplicate's date can only be today's if Duplica set it.
    ctl->txtDataPartenza->setText(QStringLiteral("01/01/2000"));
    // An unsaved edit, which the duplicate keeps.
    ctl->txtLitri03->setText(QStringLiteral("42"));
    ctl->lblDesc02->setText(QStringLiteral("bolla"));
    ctl->cmdDuplica->click();
    EXPECT_EQ(dialogs.lastKind(), QStringLiteral("information"));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente."
                                                 "\n\r\n\rAl termine premere Salva per inserire la scheda in archivio."));
    EXPECT_EQ(ctl->txtDataPartenza->text(), rt::DateToStr(QDate::currentDate()));
    EXPECT_EQ(ctl->txtLuogo->text(), QStringLiteral("Luogo 4"));
    EXPECT_EQ(ctl->txtLitri03->text(), QStringLiteral("42"));
    EXPECT_FALSE(ctl->chkInCorso->isChecked());
    for (QLabel *l : {ctl->lblFile01, ctl->lblDesc02, ctl->lblPosizione})
        EXPECT_TRUE(l->text().isEmpty());
    EXPECT_EQ(card->focusWidget(), ctl->txtDataRientro);
    // Duplicating writes nothing; only the later save adds record 5.
    EXPECT_EQ(archiveBytes().size(), 4 * 3378) << "the archive is not touched";

    ctl->cmdSalva->click();
    EXPECT_EQ(dialogs.lastText(), kInserted);
    EXPECT_EQ(ctl->lblPosizione->text(), QStringLiteral("5"));
    EXPECT_EQ(readRecord(5).text(Luogo), QStringLiteral("Luogo 4"));
    // The attachment of record 4 is not carried into record 5.
    EXPECT_TRUE(readRecord(5).text(File01).isEmpty());
}

// With card 2 loaded and the archive unwritable, the save gives the archive error box, keeps
// position 2 and leaves record 2 as it was.
TEST_F(ServiziTest, AnArchiveThatCannotBeWrittenGivesTheErrorBoxAndKeepsTheNumber)
{
    writeArchive(2);
    ctl->cmdUltimo->click();
    if (!MakeUnwritable(archive()))
        GTEST_SKIP() << "cannot make a file unwritable here";
    ctl->txtMerce->setText(QStringLiteral("nuova"));
    ctl->cmdSalva->click();
    // Writable again before readRecord reads it back.
    MakeWritable(archive());
    EXPECT_EQ(dialogs.lastKind(), QStringLiteral("error"));
    EXPECT_EQ(dialogs.lastText(), rt::ArchiveErrorMessage());
    EXPECT_EQ(ctl->lblPosizione->text(), QStringLiteral("2"));
    EXPECT_TRUE(readRecord(2).text(Merce).isEmpty());
}

// A link under the journal's name to a file that does not exist yet: the save ends with the
// archive error box, the card keeps its number, the archive stays as it was and no file is made
// where the link points.
TEST_F(ServiziTest, ADanglingLinkUnderTheJournalsNameGivesTheErrorBoxAndMakesNoFile)
{
    // A symbolic link sits where the save's journal file goes, pointing to a file that does not
    // exist; the save must end in the archive error without following the link to create it.
    writeArchive(2);
    ctl->cmdUltimo->click();
    const QByteArray before = archiveBytes();
    const QString target = file(QStringLiteral("nuovo.txt"));
    ASSERT_TRUE(QFile::link(target, rt::RecordFile::journalPath(archive())));
    ctl->txtMerce->setText(QStringLiteral("nuova"));
    dialogs.shown.clear();
    ctl->cmdSalva->click();
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.lastKind(), QStringLiteral("error"));
    EXPECT_EQ(dialogs.lastText(), rt::ArchiveErrorMessage());
    EXPECT_EQ(ctl->lblPosizione->text(), QStringLiteral("2"));
    EXPECT_EQ(archiveBytes(), before);
    EXPECT_FALSE(QFileInfo::exists(target));
}

TEST_F(ServiziTest, NoFileWhereTheArchiveShouldBeGivesTheErrorBoxAndKeepsTheCard)
{
    // The shared check runs with a two-card archive, txtMerce as the field changed, and the
    // mandatory fields filled.
    expectTheArchiveErrorWhereNoFileIs([this] { writeArchive(2); }, ctl->txtMerce, [this] { fillMandatory(); });
}

TEST_F(ServiziTest, AMissingFolderFailsEveryMoveWithTheErrorBoxAndNeverLeavesAZeroNumber)
{
    // The archive label is pointed into a folder that does not exist.
    ctl->lblFile->setText(file(QStringLiteral("manca/2026.via")));
    for (QToolButton *cmd : {ctl->cmdAvanti, ctl->cmdPrimo, ctl->cmdSalva}) {
        fillMandatory();
        dialogs.shown.clear();
        cmd->click();
        ASSERT_EQ(dialogs.shown.size(), 1);
        EXPECT_EQ(dialogs.lastKind(), QStringLiteral("error"));
        // An error leaves the position empty, never set to 0.
        EXPECT_TRUE(ctl->lblPosizione->text().isEmpty()) << cmd->objectName().toStdString();
    }
}

// The closed signal shows the menu, as the program's start menu does; unsaved text is dropped
// without writing the archive, and showing the card again starts it empty.
TEST_F(ServiziTest, ClosingShowsTheStartMenuAndDropsTheCard)
{
    TfrmAvvio menu;
    frmAvvio = &menu;
    QObject::connect(card.get(), &TfrmServizi::closed, &menu, &QWidget::show);
    ctl->txtLuogo->setText(QStringLiteral("non salvato"));
    ctl->cmdEsci->click();
    EXPECT_FALSE(card->isVisible());
    EXPECT_TRUE(menu.isVisible());
    // Cleared before the menu goes out of scope.
    frmAvvio = nullptr;
    EXPECT_FALSE(QFileInfo::exists(archive()));
    card->show();
    EXPECT_TRUE(ctl->txtLuogo->text().isEmpty());
}
