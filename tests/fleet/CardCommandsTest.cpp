// The vehicle card's Anteprima, Stampa and Crea PDF commands print the card as shown.
#include "FlottaFixture.h"
#include "PlantedName.h"
#include "fleet/Flotta.h"
#include "fleet/RepScheda.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <QToolButton>
#include <memory>

namespace {

// Returns the file's whole content, or an empty array when it cannot be opened. A missing archive
// therefore compares equal before and after the command.
QByteArray Bytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Adds no members; it only names the suite over the FlottaTest fixture.
class CardCommandsTest : public FlottaTest {};

TEST_F(CardCommandsTest, CreaPdfPrintsUnsavedEditsTrimmedAndLeavesCardAndArchiveAlone)
{
    // The blanks around brand and plate must not reach the PDF: the brand and model are expected
    // there joined by one blank as "Citroën C3", while the field itself keeps its blanks.
    card->setFieldText(fleet::Marca, QStringLiteral("  Citroën "));
    card->setFieldText(fleet::Modello, QStringLiteral("C3"));
    card->setFieldText(fleet::Targa, QStringLiteral("EF456GH  "));
    card->setFieldText(fleet::Stato, QStringLiteral("Da revisionare"));
    // A field being typed into keeps the focus when the command picture is clicked.
    ctl->txtNote->setFocus();
    // Typed into the note and never saved, so the PDF can only show it if the command prints the
    // card as it is on screen.
    QTest::keyClicks(ctl->txtNote, QStringLiteral(" Gomme invernali "));
    // Snapshots of the archive bytes and the position label prove afterwards that the command
    // neither saved nor moved to another card.
    const QByteArray archiveBefore = Bytes(fleet::FleetArchivePath());
    const QString numberBefore = ctl->lblPosizione->text();

    QTest::mouseClick(ctl->cmdPDF, Qt::LeftButton);

    // The PDF is expected under the fixed name Automezzo.pdf at the path the fixture's file()
    // gives.
    const QString path = file(QStringLiteral("Automezzo.pdf"));
    ASSERT_TRUE(QFileInfo::exists(path));
    // One confirmation box and one open request, whose last argument is the PDF path.
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].kind, "confirmation");
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened[0].last(), path);

    QProcess p;
    // The "-" argument makes pdftotext write the text to standard output; the wait allows up to 30
    // seconds.
    p.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    // Each value is checked on its own, and the streamed value names the one missing; "SCHEDA
    // AUTOMEZZO" is the card's title.
    for (const char *v : {"Citroën C3", "EF456GH", "Da revisionare", "Gomme invernali", "SCHEDA AUTOMEZZO"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(v))) << v;

    EXPECT_EQ(ctl->txtMarca->text(), QStringLiteral("  Citroën "));
    EXPECT_EQ(ctl->lblPosizione->text(), numberBefore);
    EXPECT_EQ(Bytes(fleet::FleetArchivePath()), archiveBefore);
}

// The false answer cancels the print dialog, so no message box follows it.
TEST_F(CardCommandsTest, StampaAndAnteprimaGoThroughTheirDialogs)
{
    dialogs.printAnswers = {false};
    QTest::mouseClick(ctl->cmdStampa, Qt::LeftButton);
    EXPECT_EQ(dialogs.printDialogs, 1);
    EXPECT_TRUE(dialogs.shown.isEmpty());

    // Preview is recorded only by the class name of its modal window, and it also shows no message
    // box.
    QTest::mouseClick(ctl->cmdAnteprima, Qt::LeftButton);
    EXPECT_EQ(dialogs.modalClasses, QStringList{QStringLiteral("report::PreviewDialog")});
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(CardCommandsTest, CreaPdfWritesNothingThroughALinkOrAFifoUnderItsName)
{
    const QString path = file(QStringLiteral("Automezzo.pdf"));
    // Lists every entry of the fixture folder, hidden and system ones included, so that any side
    // file the command leaves is caught.
    const auto programFolder = [this] {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System);
    };
    card->setFieldText(fleet::Targa, QStringLiteral("AB123CD"));
    for (const PlantedCase &c : kPlantedLinksAndFifo) {
        // Boxes are cleared per case, so each case expects exactly its own single error box.
        dialogs.shown.clear();
        {
            // The inner block ends the planted name's lifetime before the path is removed for the
            // next case.
            const PlantedName planted(path, c.kind);
            ASSERT_TRUE(planted.valid()) << c.what;
            const QStringList before = programFolder();
            QTest::mouseClick(ctl->cmdPDF, Qt::LeftButton);
            ASSERT_EQ(dialogs.shown.size(), 1) << c.what;
            EXPECT_EQ(dialogs.shown[0].kind, "plain") << c.what;
            EXPECT_TRUE(dialogs.shown[0].text.startsWith(QStringLiteral("Impossibile scrivere il file PDF della scheda:")))
                << c.what << ": " << dialogs.lastText().toStdString();
            // The planted link or fifo must report no change, and the folder listing must match
            // the one taken before the click.
            EXPECT_EQ(planted.changes(), "") << c.what;
            EXPECT_EQ(programFolder(), before) << c.what;
        }
        // Whatever is left at the PDF path is removed so the next case can plant afresh.
        QFile::remove(path);
    }
    // No case may produce a request to open a file.
    EXPECT_TRUE(opened.isEmpty());
}
