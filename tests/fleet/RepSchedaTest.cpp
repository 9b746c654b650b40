// The printed vehicle card: what the template shows for a card, and the PDF, print and preview commands.
#include "PrintFixture.h"
#include "TestEnv.h"
#include "shared/Maker.h"
#include "fleet/FlottaControls.h"
#include "fleet/RepScheda.h"
#include "fleet/rules/SchedaAutomezzo.h"
#include "runtime/Dates.h"
#include "runtime/ProgramDir.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QWidget>

using namespace report;

namespace {

const char *const kControls[] = {
    "txtVeicolo", "txtMarca", "txtModello", "txtColore", "txtAlimentazione", "txtTarga", "txtImpianti",
    "txtTelaio", "txtImmatricolazione", "txtCilindrata", "txtCavalli", "txtDataAcq", "txtPrezzoAcq",
    "txtTelepass", "txtPosti", "txtViacard", "txtLitro", "txtPneumatici", "txtAmbientale", "txtCompagnia",
    "txtIncidenti", "txtStato", "txtConducente", "txtCodFisc", "txtRecapito", "txtNote",
    // shown on the card, left out of the print
    "txtPeso", "txtUso", "txtAssi", "txtOfficina"};

// The three pick-list fields are built as editable combo boxes, so text that is not among their
// items can still be set and read back.
bool IsCombo(const QString &name)
{
    return name == "txtVeicolo" || name == "txtAlimentazione" || name == "txtStato";
}

// A stand-in for the vehicle card: its named edits and pick-list fields.
class Card : public QWidget {
public:
    // Each control is parented to the card, so findChild reaches it and Qt deletes it with the
    // card. No layout is needed, since only names and texts are read.
    Card()
    {
        for (const char *n : kControls) {
            const QString name = QString::fromLatin1(n);
            QWidget *w;
            if (IsCombo(name)) {
                auto *c = new QComboBox(this);
                c->setEditable(true);
                w = c;
            } else {
                w = new QLineEdit(this);
            }
            w->setObjectName(name);
        }
    }
    // name must be one of kControls. A combo box takes the text as its edit text; anything else is
    // looked up as a line edit.
    void set(const QString &name, const QString &text)
    {
        if (auto *c = findChild<QComboBox *>(name))
            c->setEditText(text);
        else
            findChild<QLineEdit *>(name)->setText(text);
    }
    // What the card shows for each record field, as the real card hands it to the print.
    forms::FieldTexts texts() const
    {
        // The returned function captures this and reads the controls on each call. It therefore
        // shows their current text and must not outlive the card.
        return [this](int field) {
            QWidget *w = findChild<QWidget *>(QString::fromLatin1(fleet::SchedaControlName(field)));
            if (auto *c = qobject_cast<QComboBox *>(w))
                return c->currentText();
            // A name with no control gives a null widget; both casts then fail and the field reads
            // as empty.
            auto *e = qobject_cast<QLineEdit *>(w);
            return e ? e->text() : QString();
        };
    }
};

// A card filled with every printed field; accents and markup-like characters included.
void FillCard(Card &c)
{
    // Blanks around the value are trimmed in the print, so row 1 expects plain Autovettura.
    c.set("txtVeicolo", "  Autovettura ");
    c.set("txtMarca", "Fiat");
    c.set("txtModello", "Punto Évo");
    c.set("txtColore", "Blu notte");
    c.set("txtAlimentazione", "Benzina");
    c.set("txtTarga", "AB123CD");
    c.set("txtImpianti", "Climatizzatore, navigatore");
    c.set("txtTelaio", "ZFA19900001234567");
    c.set("txtImmatricolazione", "15/03/2019");
    c.set("txtCilindrata", "1242");
    c.set("txtCavalli", "69 / 51");
    c.set("txtDataAcq", "20/03/2019");
    c.set("txtPrezzoAcq", "12500,00");
    c.set("txtTelepass", "TP-998877");
    c.set("txtPosti", "5");
    c.set("txtViacard", "VC-112233");
    c.set("txtLitro", "18");
    c.set("txtPneumatici", "185/65 R15");
    c.set("txtAmbientale", "Euro 6 – città");
    c.set("txtCompagnia", "Assicurazioni Generali");
    c.set("txtIncidenti", "Nessuno");
    c.set("txtStato", "Ottimo");
    c.set("txtConducente", "Niccolò Dell'Acqua");
    c.set("txtCodFisc", "DLLNCL80A01H501U");
    c.set("txtRecapito", "347 1234567");
    // Markup characters must come out as literal text, unchanged, as the last expected value
    // shows.
    c.set("txtNote", "<b>Revisione</b> & tagliando più avanti");
    // txtPeso is not printed; the filled-card test checks that 1100 appears nowhere on the page.
    c.set("txtPeso", "1100");
}

// Expected value for each printed row, at index k - 1 for row k. Row 2 is make and model joined by
// a blank, and row 11 is date and price joined by "  -  Prezzo: ".
const QStringList kFilledValues = {
    "Autovettura", "Fiat Punto Évo", "Blu notte", "Benzina", "AB123CD", "Climatizzatore, navigatore",
    "ZFA19900001234567", "15/03/2019", "1242", "69 / 51", "20/03/2019  -  Prezzo: 12500,00", "TP-998877",
    "5", "VC-112233", "18", "185/65 R15", "Euro 6 – città", "Assicurazioni Generali", "Nessuno", "Ottimo",
    "Niccolò Dell'Acqua", "DLLNCL80A01H501U", "347 1234567", "<b>Revisione</b> & tagliando più avanti"};

// Builds a row's object name with a two-digit number; for example Row("txtCampo", 6) gives
// txtCampo06.
QString Row(const char *prefix, int k) { return prefix + QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0')); }

} // namespace

class RepSchedaTest : public PrintedCardTest<Card> {
protected:
    // Passes the template's make and fill functions and a fixed print time, so the footer text
    // below is known in advance.
    RepSchedaTest()
        : PrintedCardTest(fleet::MakeRepScheda, fleet::FillRepScheda, QDateTime(QDate(2026, 5, 7), QTime(9, 5, 3)))
    {
    }
};

TEST_F(RepSchedaTest, FilledCardPrintsEveryCaptionAndValueInItsRow)
{
    FillCard(card);
    // Prepare lays out the page from the card's current texts; positions are in millimetres on an
    // A4 sheet.
    const PreparedPage &page = Prepare();
    EXPECT_EQ(page.sheetMm, QSizeF(210, 297));
    const QStringList captions = fleet::SchedaCaptions();
    ASSERT_EQ(captions.size(), 24);
    for (int k = 1; k <= 24; ++k) {
        SCOPED_TRACE(k);
        // Rows are 10 mm apart starting 34 mm down: row 1 at 34, row 6 at 84, row 24 at 264.
        const double top = 10 + 24 + 10 * (k - 1); // margin + row position
        const QList<PlacedItem> cap = page.textsOf(Row("titCampo", k));
        const QList<PlacedItem> val = page.textsOf(Row("txtCampo", k));
        ASSERT_EQ(cap.size(), 1);
        ASSERT_EQ(val.size(), 1);
        EXPECT_EQ(cap[0].text, captions[k - 1]);
        EXPECT_EQ(val[0].text, kFilledValues[k - 1]);
        // The caption box is 52 mm wide from x 13 and the value box 128 mm wide from x 70, both 6
        // mm tall. The clip is the box the text may not pass.
        EXPECT_EQ(cap[0].clip, QRectF(13, top, 52, 6));
        EXPECT_EQ(val[0].clip, QRectF(70, top, 128, 6));
        // One line, centred in its row.
        EXPECT_NEAR(val[0].rect.center().y(), top + 3, 1e-6);
        EXPECT_EQ(cap[0].color, QColor(Qt::white));
        EXPECT_EQ(val[0].color, QColor(Qt::black));
    }
    const QList<PlacedItem> title = page.textsOf("txtTitolo");
    ASSERT_EQ(title.size(), 1);
    EXPECT_EQ(title[0].text, "SCHEDA AUTOMEZZO");
    EXPECT_EQ(title[0].clip, QRectF(33, 13, 165, 9));
    const QList<PlacedItem> footer = page.textsOf("txtCalce");
    ASSERT_EQ(footer.size(), 1);
    EXPECT_EQ(footer[0].text, "Stampa eseguita in data 07/05/2026 alle ore 09:05:03");
    EXPECT_EQ(footer[0].clip, QRectF(13, 279, 185, 6));
    // Fields the print leaves out appear nowhere.
    EXPECT_FALSE(page.texts().contains("1100"));
    // Placeholders of the template are all overwritten.
    for (const QString &t : page.texts())
        EXPECT_FALSE(t.startsWith("Campo ") || t == "Titolo Scheda" || t == "Termine scheda") << t.toStdString();
}

TEST_F(RepSchedaTest, EmptyCardPrintsCaptionsWithEmptyValues)
{
    const PreparedPage &page = Prepare();
    for (int k = 1; k <= 24; ++k) {
        // An empty card still prints the joining text. Row 2 keeps the blank between make and
        // model, and row 11 keeps the separator before the price; every other value is empty.
        const QString expected = k == 2 ? " " : k == 11 ? "  -  Prezzo: " : "";
        ASSERT_EQ(page.textsOf(Row("txtCampo", k)).size(), 1);
        EXPECT_EQ(page.textsOf(Row("txtCampo", k))[0].text, expected) << k;
        EXPECT_EQ(page.textsOf(Row("titCampo", k))[0].text, fleet::SchedaCaptions()[k - 1]);
    }
    EXPECT_EQ(page.textsOf("txtTitolo")[0].text, "SCHEDA AUTOMEZZO");
    EXPECT_EQ(page.textsOf("txtCalce")[0].text, "Stampa eseguita in data 07/05/2026 alle ore 09:05:03");
    // Picture and rules are there too.
    int pictures = 0, lines = 0;
    for (const PlacedItem &it : page.items) {
        // Each boolean adds 0 or 1, counting the logo picture and the two rules only at their
        // exact positions.
        pictures += it.kind == PlacedItem::Kind::Picture && it.object == "imgLogo" && it.rect == QRectF(13, 13, 17, 13);
        lines += it.kind == PlacedItem::Kind::Line &&
                 (it.rect == QRectF(33, 26, 165, 0) || it.rect == QRectF(13, 275, 185, 0));
    }
    EXPECT_EQ(pictures, 1);
    EXPECT_EQ(lines, 2);
}

TEST_F(RepSchedaTest, ValuesAreTrimmedFromTheControlsAsShown)
{
    card.set("txtMarca", " \t Lancia  ");
    card.set("txtModello", "Ypsilon\t");
    card.set("txtStato", "  Buono  "); // typed into a pick-list field, not one of its items
    card.set("txtDataAcq", " 01/02/2020");
    card.set("txtPrezzoAcq", "9000,50  ");
    card.set("txtNote", QString(QChar(0x00A0)) + "nota" + QChar(0x00A0)); // not a blank of ours: kept
    // Reads the values directly, without laying out a page. Each control's text is trimmed before
    // rows 2 and 11 join their pairs.
    const QStringList v = fleet::SchedaValues(card.texts());
    EXPECT_EQ(v[1], "Lancia Ypsilon");
    EXPECT_EQ(v[19], "Buono");
    EXPECT_EQ(v[10], "01/02/2020  -  Prezzo: 9000,50");
    EXPECT_EQ(v[23], QString(QChar(0x00A0)) + "nota" + QChar(0x00A0));
    // The model alone: the blank between make and model stays.
    card.set("txtMarca", "");
    EXPECT_EQ(fleet::SchedaValues(card.texts())[1], " Ypsilon");
}

TEST_F(RepSchedaTest, LongValueStaysOnOneLineCutAtTheBox)
{
    // 250 W characters are far wider than the 128 mm box, so the value must be cut at the box
    // rather than wrapped onto a second line.
    const QString longText = QString(250, QLatin1Char('W'));
    card.set("txtImpianti", longText);
    const PreparedPage &page = Prepare();
    const QList<PlacedItem> val = page.textsOf("txtCampo06");
    ASSERT_EQ(val.size(), 1);
    EXPECT_EQ(val[0].text, longText);
    // The row 6 box starts at top 10 + 24 + 50 = 84 mm.
    const QRectF box(70, 10 + 24 + 50, 128, 6);
    EXPECT_EQ(val[0].clip, box);

    // Drawn: ink reaches the box's right edge and nothing passes it, in that row or below.
    const double dpi = 150, k = dpi / 25.4;
    QImage img(int(210 * k), int(297 * k), QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        RenderPage(p, page, dpi);
    }
    auto dark = [&](int x, int y) { return qGray(img.pixel(x, y)) < 128; };
    bool inkNearEdge = false, inkOutside = false;
    // Scans from the box top to 4 mm below its bottom. Ink must show between 3 mm and 0.3 mm
    // inside the right edge, and none from 0.5 mm past it to the edge of the image.
    for (int y = int(box.top() * k); y < int((box.bottom() + 4) * k); ++y) {
        for (int x = int((box.right() - 3) * k); x < int((box.right() - 0.3) * k); ++x)
            inkNearEdge |= dark(x, y);
        for (int x = int((box.right() + 0.5) * k); x < img.width(); ++x)
            inkOutside |= dark(x, y);
    }
    EXPECT_TRUE(inkNearEdge);
    EXPECT_FALSE(inkOutside);
    // The next row is untouched by the long value: it holds its own empty value only.
    EXPECT_EQ(page.textsOf("txtCampo07")[0].text, "");
}

TEST_F(RepSchedaTest, PdfOfFilledCardLooksRightAndHoldsEveryText)
{
    FillCard(card);
    Prepare();
    const QString path = file("Automezzo.pdf");
    // The metadata passed here is read back by pdfinfo below.
    ASSERT_TRUE(rep->exportPdf(path, {"Scheda informativa", "Scheda informativa", maker::Name(), maker::Name()}));
    // The checks below run the poppler tools; without them the test fails rather than being
    // skipped.
    ASSERT_FALSE(QStandardPaths::findExecutable("pdftotext").isEmpty()) << "poppler-utils is installed by the install script";

    const QString info = Tool("pdfinfo", {path});
    EXPECT_TRUE(info.contains(QRegularExpression("Title:\\s+Scheda informativa\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Subject:\\s+Scheda informativa\n")));
    EXPECT_TRUE(info.contains(QRegularExpression("Author:\\s+" + maker::Name() + "\n")));
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\n")));
    // A4 is 595 by 842 points; the height pattern also accepts 841 and a fractional part, to allow
    // for rounding.
    EXPECT_TRUE(info.contains(QRegularExpression("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)"))) << info.toStdString();

    // Extracted text spaces words its own way: compare with runs of blanks made one.
    auto simple = [](QString s) { return s.replace(QRegularExpression("\\s+"), " "); };
    const QString text = simple(Tool("pdftotext", {"-layout", path, "-"}));
    for (const QString &c : fleet::SchedaCaptions())
        EXPECT_TRUE(text.contains(c)) << c.toStdString();
    for (const QString &v : kFilledValues)
        EXPECT_TRUE(text.contains(simple(v))) << v.toStdString();
    EXPECT_TRUE(text.contains("SCHEDA AUTOMEZZO"));
    EXPECT_TRUE(text.contains("Stampa eseguita in data 07/05/2026 alle ore 09:05:03"));

    // The colours where the layout puts them: orange title bar, teal captions, orange footer.
    const QString png = file("scheda");
    // Rasterises the page at 60 dpi; -singlefile writes png plus .png, with no page number in the
    // name.
    Tool("pdftoppm", {"-png", "-r", "60", "-singlefile", path, png});
    QImage img(png + ".png");
    ASSERT_FALSE(img.isNull());
    // Pixels per millimetre at 60 dpi, about 2.36, so at(40, 14) reads pixel (94, 33).
    const double k = 60 / 25.4;
    auto at = [&](double xmm, double ymm) { return QColor(img.pixel(int(xmm * k), int(ymm * k))); };
    // Colours match when each channel differs by less than 40 from the expected one.
    auto near = [](QColor a, QColor b) {
        return qAbs(a.red() - b.red()) < 40 && qAbs(a.green() - b.green()) < 40 && qAbs(a.blue() - b.blue()) < 40;
    };
    EXPECT_TRUE(near(at(40, 14), QColor(0xFF, 0x8C, 0x00))) << at(40, 14).name().toStdString(); // title bar
    EXPECT_TRUE(near(at(64, 35), QColor(0x00, 0x80, 0x80))) << at(64, 35).name().toStdString(); // caption row 1
    EXPECT_TRUE(near(at(64, 265), QColor(0x00, 0x80, 0x80)));                                  // caption row 24
    EXPECT_TRUE(near(at(20, 280), QColor(0xFF, 0x8C, 0x00)));                                  // footer
    EXPECT_TRUE(near(at(150, 290), Qt::white));                                                // bottom margin
}

TEST_F(RepSchedaTest, CreaPdfWritesTheFileAndOffersToOpenIt)
{
    FillCard(card);
    // SchedaPDF writes to the path SchedaPdfPath reports, then asks whether to open the file. With
    // no queued answer it opens it, and one open request is recorded.
    fleet::SchedaPDF(card.texts());
    const QString path = file("Automezzo.pdf");
    EXPECT_EQ(fleet::SchedaPdfPath(), path);
    ASSERT_TRUE(QFileInfo::exists(path));
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].kind, "confirmation");
    EXPECT_EQ(dialogs.shown[0].buttons, dialogs::MsgButtons::YesNo);
    EXPECT_EQ(dialogs.shown[0].text, "L'esportazione della scheda in PDF è terminata con successo.\r\n\r\nSi vuole aprire il file?");
    ASSERT_EQ(opened.size(), 1);
    // Each open request is a list whose last element is the file.
    EXPECT_EQ(opened[0].last(), path);

    // Again, with other values, answered No: the file is replaced without a question and not opened.
    card.set("txtTarga", "ZZ999ZZ");
    // The next question is answered No.
    dialogs.answers = {dialogs::MsgResult::No};
    fleet::SchedaPDF(card.texts());
    // Only one more message: the existing file is overwritten without any confirmation.
    EXPECT_EQ(dialogs.shown.size(), 2);
    EXPECT_EQ(opened.size(), 1);
    EXPECT_TRUE(Tool("pdftotext", {path, "-"}).contains("ZZ999ZZ"));
    // The card's controls are not changed by printing.
    EXPECT_EQ(card.findChild<QLineEdit *>("txtTarga")->text(), "ZZ999ZZ");
}

TEST_F(RepSchedaTest, PdfThatCannotBeWrittenIsAnErrorNotASuccess)
{
    const QString path = file("Automezzo.pdf");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("vecchio");
    }
    // If the file cannot be made read-only here, the test is skipped.
    if (!MakeUnwritable(path))
        GTEST_SKIP() << "cannot make a file unwritable here";
    fleet::SchedaPDF(card.texts());
    // Made writable again before any assertion can end the test early, so the temporary folder can
    // still be removed.
    MakeWritable(path);
    ASSERT_EQ(dialogs.shown.size(), 1);
    // A plain message, not the confirmation that a success shows.
    EXPECT_EQ(dialogs.shown[0].kind, "plain");
    EXPECT_TRUE(dialogs.shown[0].text.contains("Impossibile scrivere il file PDF")) << dialogs.lastText().toStdString();
    EXPECT_TRUE(dialogs.shown[0].text.contains(path));
    EXPECT_TRUE(opened.isEmpty());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "vecchio"); // the old file is left whole
}

TEST_F(RepSchedaTest, CreaPdfOnAFullDiskIsAFailureAndKeepsTheOldFile)
{
    SmallDisk disk(dir.filePath("disco"), 1024);
    if (!disk.valid())
        GTEST_SKIP() << "cannot mount a small disk here (needs root)";
    // SchedaPDF writes into the program folder, which is moved here onto the small disk.
    rt::SetProgramDir(disk.path());
    const QString path = disk.file("Automezzo.pdf");
    const auto bytes = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    FillCard(card);
    dialogs.answers = {dialogs::MsgResult::No};
    fleet::SchedaPDF(card.texts());
    const QByteArray before = bytes();
    // The first export succeeds and leaves an old file of more than 8 KiB, which the failed export
    // must keep byte for byte.
    ASSERT_GT(before.size(), 8 * 1024);
    ASSERT_EQ(dialogs.shown.size(), 1);

    // Fills the disk so the second export cannot be written in full.
    disk.fill(4 * 1024);
    dialogs.shown.clear();
    card.set("txtTarga", "ZZ999ZZ");
    fleet::SchedaPDF(card.texts());
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].kind, "plain");
    EXPECT_TRUE(dialogs.shown[0].text.contains("Impossibile scrivere il file PDF")) << dialogs.lastText().toStdString();
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(bytes(), before);
    // Exactly these two files remain, hidden ones included, so the export left no partial file
    // behind.
    EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{".riempimento", "Automezzo.pdf"}))
        << "no temporary file is left";
}

TEST_F(RepSchedaTest, StampaShowsThePrintDialogFirst)
{
    // A dialog service that answers the print dialog from printAnswers and sends the print to the
    // target file.
    PrintToFile printing;
    printing.target = file("stampa.pdf");
    dialogs::SetDialogService(&printing);

    printing.printAnswers = {false};
    // The print dialog is answered false, so nothing is printed and no message is shown.
    fleet::SchedaStampa(&card, card.texts());
    EXPECT_EQ(printing.printDialogs, 1);
    EXPECT_FALSE(QFileInfo::exists(printing.target)); // cancelled: nothing printed
    EXPECT_TRUE(printing.shown.isEmpty());

    FillCard(card);
    fleet::SchedaStampa(&card, card.texts());
    EXPECT_EQ(printing.printDialogs, 2);
    ASSERT_TRUE(QFileInfo::exists(printing.target));
    EXPECT_TRUE(printing.shown.isEmpty());
    const QString text = Tool("pdftotext", {printing.target, "-"});
    EXPECT_TRUE(text.contains("SCHEDA AUTOMEZZO"));
    EXPECT_TRUE(text.contains("Fiat Punto Évo"));

    // A print to a file that cannot be written is reported, not passed over, and names the file:
    // no printer is involved.
    printing.target = file("mancante/stampa.pdf");
    fleet::SchedaStampa(&card, card.texts());
    ASSERT_EQ(printing.shown.size(), 1);
    EXPECT_EQ(printing.shown[0].kind, "error");
    EXPECT_EQ(printing.shown[0].text, "Impossibile scrivere il file:\r\n" + printing.target +
                                          "\r\nVerificare che la cartella scelta sia accessibile in scrittura e che "
                                          "il file non sia aperto in un altro programma.");

    // Pages chosen without the card's one page: the printer is not to blame.
    FilledPrintDialog filled;
    filled.file = file("pagine.pdf");
    // Pages 2 to 3 exclude the card's only page, so nothing would be printed.
    filled.pages = "2-3";
    dialogs::SetDialogService(&filled);
    fleet::SchedaStampa(&card, card.texts());
    ASSERT_EQ(filled.shown.size(), 1);
    EXPECT_EQ(filled.shown[0].kind, "error");
    EXPECT_EQ(filled.shown[0].text, "L'intervallo di pagine scelto non contiene nessuna pagina da stampare.");
    EXPECT_FALSE(QFileInfo::exists(filled.file));
    // Both services are locals, so the fixture's own service is restored before they go out of
    // scope.
    dialogs::SetDialogService(&dialogs);
}

TEST_F(RepSchedaTest, AnteprimaShowsTheOnePageInThePrintPreview)
{
    FillCard(card);
    int pages = -1;
    double zoom = 0;
    // Called in place of running each modal window. The preview is shown so it can lay out its
    // pages, then read, then hidden; 0 is returned as the dialog result.
    dialogs.onModal = [&](QWidget *w) {
        auto *preview = w->findChild<QPrintPreviewWidget *>();
        if (preview) {
            w->show();
            preview->updatePreview();
            pages = preview->pageCount();
            zoom = preview->zoomFactor();
            w->hide();
        }
        return 0;
    };
    fleet::SchedaAnteprima(&card, card.texts());
    // Exactly one modal window opened, and it was the preview dialog.
    ASSERT_EQ(dialogs.modalClasses, QStringList{"report::PreviewDialog"});
    EXPECT_EQ(pages, 1);
    EXPECT_DOUBLE_EQ(zoom, 1.0); // the page at its real size
    EXPECT_TRUE(dialogs.shown.isEmpty());
}
