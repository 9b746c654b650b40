// The trip card print: the sheet filled from the trip card as shown, and the dialog that prints it.
#include "ServiziFixture.h"
#include "PrintFixture.h"
#include "TestEnv.h"

#include "trips/RepViaggio.h"
#include "trips/rules/SchedaViaggio.h"
#include "trips/StampaIstruttore.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

using namespace report;
using namespace trips;

namespace {

// The trip card as the print sees it: a window with its 44 named edits, holding what a new card
// shows.
class TripCardStandIn : public QWidget {
public:
    // The constructor builds one named QLineEdit for each field from DataPartenza to KmPercorsi
    // and then sets the counts to "0" and the amounts to "0,00".
    TripCardStandIn()
    {
        // The loop relies on the field numbers in this range being contiguous; fields outside it,
        // such as the flag and the attachments, get no edit.
        for (int f = DataPartenza; f <= KmPercorsi; ++f) {
            auto *edit = new QLineEdit(this);
            edit->setObjectName(SchedaViaggioControlName(f));
        }
        set("txtTotViaggiatori", "0");
        // Each of the kRifornimenti refuelling rows starts with Litri "0" and Importo "0,00",
        // which is where kEmptyRif gets its numbers.
        for (int k = 0; k < kRifornimenti; ++k) {
            set(SchedaViaggioControlName(Rif(k, Litri)), "0");
            set(SchedaViaggioControlName(Rif(k, Importo)), "0,00");
        }
        for (const char *n : {"txtLitriTot", "txtKmPartenza", "txtKmRientro", "txtKmPercorsi"})
            set(n, "0");
        set("txtImportoTot", "0,00");
    }
    void set(const QString &name, const QString &text) { edit(name)->setText(text); }
    // findChild searches by object name among all descendants and returns null when no edit has
    // that name.
    QLineEdit *edit(const QString &name) const { return findChild<QLineEdit *>(name); }
    // What the card shows for each record field, as the real card hands it to the print.
    forms::FieldTexts texts() const
    {
        return [this](int field) {
            QLineEdit *e = edit(SchedaViaggioControlName(field));
            // A field with no edit reads as an empty string, so the print sees it as blank.
            return e ? e->text() : QString();
        };
    }
};

// Only refuelling rows 1 and 5 are filled, so rows 2 to 4 print kEmptyRif. The blanks around Luogo
// and Stazione01 test trimming, and the "<" and "&" in Scopo must come out literally.
void FillTrip(TripCardStandIn &c)
{
    c.set("txtDataPartenza", "03/02/2026");
    c.set("txtOraPartenza", "08:15");
    c.set("txtDataRientro", "04/02/2026");
    c.set("txtOraRientro", "19:40");
    c.set("txtLuogo", "  Forlì  ");
    c.set("txtItinerario", "A14 Bologna - Forlì");
    c.set("txtScopo", "Consegna <urgente> & ritiro");
    c.set("txtVeicolo", "FIAT Ducato");
    c.set("txtTarga", "AB123CD");
    c.set("txtConduttore", "Niccolò Rossi");
    c.set("txtSupplementare", "Anna Bianchi");
    c.set("txtPersone", "Nessuna");
    c.set("txtTotViaggiatori", "2");
    c.set("txtMerce", "Pallet");
    c.set("txtDataRif01", "03/02/2026");
    c.set("txtOraRif01", "10:05");
    c.set("txtStazione01", " Q8 Cesena ");
    c.set("txtLitri01", "40");
    c.set("txtImporto01", "71,20");
    c.set("txtDataRif05", "04/02/2026");
    c.set("txtOraRif05", "19:30");
    c.set("txtStazione05", "Eni Forlì");
    c.set("txtLitri05", "35,5");
    // The amount keeps four decimals as typed: the print copies the text and does not reformat it.
    c.set("txtImporto05", "63,1750");
    c.set("txtLitriTot", "75,5");
    c.set("txtImportoTot", "134,3750");
    c.set("txtKmPartenza", "1000");
    c.set("txtKmRientro", "1350");
    c.set("txtKmPercorsi", "350");
}

// Each empty value leaves its label followed by one blank and the three-blank separator, which
// gives "Data:" followed by four blanks and then "Ora:".
const QString kEmptyRif = QString::fromUtf8("Data:    Ora:    Stazione:    Litri: 0   Importo: € 0,00");

// These are the 24 values in row order: 14 single fields, 5 refuelling rows, then the litres
// total, the amount total and the three kilometre fields.
const QStringList kFilledValues = {
    "03/02/2026", "08:15", "04/02/2026", "19:40", "Forlì", "A14 Bologna - Forlì", "Consegna <urgente> & ritiro",
    "FIAT Ducato", "AB123CD", "Niccolò Rossi", "Anna Bianchi", "Nessuna", "2", "Pallet",
    QString::fromUtf8("Data: 03/02/2026   Ora: 10:05   Stazione: Q8 Cesena   Litri: 40   Importo: € 71,20"),
    kEmptyRif, kEmptyRif, kEmptyRif,
    QString::fromUtf8("Data: 04/02/2026   Ora: 19:30   Stazione: Eni Forlì   Litri: 35,5   Importo: € 63,1750"),
    "75,5", "134,3750", "1000", "1350", "350"};

} // namespace

class StampaIstruttoreTest : public PrintedCardTest<TripCardStandIn> {
protected:
    // The fixed print time makes the footer text exact in the tests that call Prepare.
    StampaIstruttoreTest()
        : PrintedCardTest(MakeRepViaggio, FillRepViaggio, QDateTime(QDate(2026, 2, 5), QTime(17, 4, 9)))
    {
    }
    // Tests install a local dialog service that is destroyed when the test ends, so the fixture's
    // own service is put back before the base teardown.
    void TearDown() override
    {
        dialogs::SetDialogService(&dialogs);
        AppTest::TearDown();
    }
};

TEST_F(StampaIstruttoreTest, FilledCardPrintsEveryRowInItsPlace)
{
    FillTrip(card);
    const PreparedPage &page = Prepare();
    EXPECT_EQ(rep->name(), "Scheda Viaggio");
    EXPECT_EQ(page.sheetMm, QSizeF(210, 297));
    const QStringList captions = RepViaggioCaptions();
    const QStringList memos = RepViaggioValueMemos();
    ASSERT_EQ(captions.size(), 24);
    EXPECT_EQ(captions[14], "Rifornimento 1:");
    EXPECT_EQ(captions[23], "Km percorsi:");
    EXPECT_EQ(memos[18], "txtRifornimento05");
    for (int k = 1; k <= 24; ++k) {
        SCOPED_TRACE(k);
        // Row k starts at top = 10 + 7 + 5 × (k − 1); for example, k = 1 gives 17 and k = 24 gives
        // 132.
        const double top = 10 + 7 + 5 * (k - 1); // margin + row position
        const QList<PlacedItem> cap = page.textsOf(RepViaggioCaptionMemo(k));
        const QList<PlacedItem> val = page.textsOf(memos[k - 1]);
        ASSERT_EQ(cap.size(), 1);
        ASSERT_EQ(val.size(), 1);
        EXPECT_EQ(cap[0].text, captions[k - 1]);
        EXPECT_EQ(val[0].text, kFilledValues[k - 1]);
        EXPECT_EQ(cap[0].clip, QRectF(12, top, 37.8, 4.6));
        EXPECT_EQ(val[0].clip, QRectF(54, top, 144, 4.6));
        EXPECT_NEAR(val[0].rect.center().y(), top + 2.3, 1e-6);
        EXPECT_EQ(val[0].font.pointSize, 7);
        EXPECT_EQ(val[0].font.family, "Arial");
    }
    const QList<PlacedItem> title = page.textsOf("titArcataSup");
    ASSERT_EQ(title.size(), 1);
    EXPECT_EQ(title[0].text, "SCHEDA RIEPILOGATIVA VIAGGIO");
    EXPECT_EQ(title[0].clip, QRectF(11, 11, 188, 5.8));
    const QList<PlacedItem> footer = page.textsOf("txtCalce");
    ASSERT_EQ(footer.size(), 1);
    EXPECT_EQ(footer[0].text, "Stampa eseguita in data 05/02/2026 alle ore 17:04:09");
    EXPECT_EQ(footer[0].clip, QRectF(11, 138, 188, 5.8));

    // The outlined rows, the coloured bars and the rule between captions and values.
    int rows = 0, bars = 0, rules = 0;
    for (const PlacedItem &it : page.items) {
        if (it.kind == PlacedItem::Kind::Fill && it.object.startsWith("shpRiga")) {
            // "shpRiga" is seven characters long, so mid(7) leaves the row number. A row counts
            // only if it is outlined: a valid frame and no fill colour.
            const int k = it.object.mid(7).toInt();
            rows += it.rect == QRectF(11, 17 + 5 * (k - 1), 188, 4.6) && !it.color.isValid() && it.frame.isValid();
        }
        bars += it.kind == PlacedItem::Kind::Fill &&
                ((it.object == "shpArcataSup" && it.color == QColor(0xB0, 0xC4, 0xDE)) ||
                 (it.object == "shpCalce" && it.color == QColor(0xFF, 0xD7, 0x00)));
        // The rule starts at y = 17 and is 119.6 long, which is 23 × 5 + 4.6, so it ends at 136.6,
        // the bottom of row 24.
        rules += it.kind == PlacedItem::Kind::Line && it.rect == QRectF(52, 17, 0, 119.6);
    }
    EXPECT_EQ(rows, 24);
    EXPECT_EQ(bars, 2);
    EXPECT_EQ(rules, 1);
}

TEST_F(StampaIstruttoreTest, NewCardPrintsEveryRefuellingRowWithItsLabels)
{
    // The values are built directly from the card's texts with no page prepared; index k − 1 is
    // row k, so v[12] is the traveller count, v[20] the amount total and v[4] Luogo.
    const QStringList v = RepViaggioValues(card.texts());
    for (int k = 15; k <= 19; ++k)
        EXPECT_EQ(v[k - 1], kEmptyRif) << k;
    EXPECT_EQ(v[12], "0");
    EXPECT_EQ(v[20], "0,00");
    EXPECT_EQ(v[4], "");
}

TEST_F(StampaIstruttoreTest, ValuesAreTrimmedAndALongRouteStaysOnOneLine)
{
    card.set("txtTarga", " \t AB123CD  ");
    card.set("txtOraRif03", " 07:00 ");
    card.set("txtImporto03", "  12,50\t");
    // A 250-character route stays as a single placed item holding the whole text. Its clip ends at
    // 198 = margin 10 + value column 44 + width 144.
    const QString route = QString(250, QLatin1Char('W'));
    card.set("txtItinerario", route);
    const PreparedPage &page = Prepare();
    EXPECT_EQ(page.textsOf("txtTarga")[0].text, "AB123CD");
    EXPECT_EQ(page.textsOf("txtRifornimento03")[0].text,
              QString::fromUtf8("Data:    Ora: 07:00   Stazione:    Litri: 0   Importo: € 12,50"));
    const QList<PlacedItem> val = page.textsOf("txtItinerario");
    ASSERT_EQ(val.size(), 1); // one line, cut at the memo's edge
    EXPECT_EQ(val[0].text, route);
    EXPECT_EQ(val[0].clip.right(), 10 + 44 + 144);
    // Scopo was never set in this test, so its row prints empty.
    EXPECT_EQ(page.textsOf("txtScopo")[0].text, "");
    // The card keeps what it showed.
    EXPECT_EQ(card.edit("txtTarga")->text(), " \t AB123CD  ");
}

TEST_F(StampaIstruttoreTest, StampaPrintsTheCardAsShownAndCloses)
{
    FillTrip(card);
    PrintToFile printing;
    printing.target = file("stampa.pdf");
    dialogs::SetDialogService(&printing);

    // The dialog takes the card as its parent and the card's texts callable as its source of
    // values.
    TfrmStampaIstruttore dlg(&card, card.texts());
    EXPECT_EQ(dlg.windowTitle(), " Stampa scheda");
    EXPECT_EQ(dlg.size(), QSize(364, 287));
    EXPECT_EQ(dlg.lblTitolo->text(), "Stampa scheda corrente");
    dlg.show();
    QTest::mouseClick(dlg.btnStampa, Qt::LeftButton);
    EXPECT_EQ(printing.printDialogs, 1);
    EXPECT_TRUE(printing.shown.isEmpty());
    EXPECT_FALSE(dlg.isVisible());
    ASSERT_TRUE(QFileInfo::exists(printing.target));

    // Runs of whitespace are collapsed to one blank on both sides, because the layout extraction
    // spaces words differently from the values.
    auto simple = [](QString s) { return s.replace(QRegularExpression("\\s+"), " "); };
    const QString text = simple(Tool("pdftotext", {"-layout", printing.target, "-"}));
    for (const QString &c : RepViaggioCaptions())
        EXPECT_TRUE(text.contains(c)) << c.toStdString();
    for (const QString &v : kFilledValues)
        EXPECT_TRUE(text.contains(simple(v))) << v.toStdString();
    EXPECT_TRUE(text.contains("SCHEDA RIEPILOGATIVA VIAGGIO"));
    // The footer is matched by its pattern only, not by an exact time.
    EXPECT_TRUE(text.contains(QRegularExpression("Stampa eseguita in data \\d\\d/\\d\\d/\\d{4} alle ore \\d\\d:\\d\\d:\\d\\d")));
    EXPECT_EQ(card.edit("txtLuogo")->text(), "  Forlì  ");
}

TEST_F(StampaIstruttoreTest, CancelledPrintDialogPrintsNothingAndCloses)
{
    PrintToFile printing;
    printing.target = file("stampa.pdf");
    // The print dialog is refused: no file is written, no message is shown, and the dialog closes
    // anyway.
    printing.printAnswers = {false};
    dialogs::SetDialogService(&printing);

    TfrmStampaIstruttore dlg(&card, card.texts());
    dlg.show();
    dlg.btnStampaClick();
    EXPECT_EQ(printing.printDialogs, 1);
    EXPECT_FALSE(QFileInfo::exists(printing.target));
    EXPECT_TRUE(printing.shown.isEmpty());
    EXPECT_FALSE(dlg.isVisible());
}

// The card is one page: "Pages" 2 prints nothing and says so, and the dialog stays for another try.
TEST_F(StampaIstruttoreTest, PagesWithoutTheCardSaySoAndTheDialogStays)
{
    FillTrip(card);
    FilledPrintDialog printing;
    printing.file = file("stampa.pdf");
    // The sheet has a single page, so the range "2" selects none: an error is shown, no file is
    // written, and the dialog stays open.
    printing.pages = "2";
    dialogs::SetDialogService(&printing);

    TfrmStampaIstruttore dlg(&card, card.texts());
    dlg.show();
    QTest::mouseClick(dlg.btnStampa, Qt::LeftButton);
    ASSERT_EQ(printing.shown.size(), 1);
    EXPECT_EQ(printing.shown[0].kind, "error");
    EXPECT_EQ(printing.shown[0].text, "L'intervallo di pagine scelto non contiene nessuna pagina da stampare.");
    EXPECT_FALSE(QFileInfo::exists(printing.file));
    EXPECT_TRUE(dlg.isVisible());

    // With the range cleared, the second click prints the page; the message count stays at one,
    // and the dialog closes.
    printing.pages.clear();
    QTest::mouseClick(dlg.btnStampa, Qt::LeftButton);
    EXPECT_EQ(printing.printDialogs, 2);
    EXPECT_EQ(printing.shown.size(), 1);
    EXPECT_TRUE(QFileInfo::exists(printing.file));
    EXPECT_FALSE(dlg.isVisible());
}

TEST_F(StampaIstruttoreTest, AnnullaClosesWithoutPrinting)
{
    TfrmStampaIstruttore dlg(&card, card.texts());
    dlg.show();
    QTest::mouseClick(dlg.btnAnnulla, Qt::LeftButton);
    EXPECT_EQ(dialogs.printDialogs, 0);
    EXPECT_FALSE(dlg.isVisible());
    // Annulla asks no print dialog and leaves the report with no prepared pages.
    EXPECT_TRUE(dlg.repDocumento->pages().isEmpty());
}

TEST_F(StampaIstruttoreTest, PreparedSheetPreviewsThroughTheModalSeam)
{
    FillTrip(card);
    Prepare();
    rep->preview(nullptr);
    // The preview opens through the same modal hook that the fixture records by class name.
    EXPECT_EQ(dialogs.modalClasses, QStringList{"report::PreviewDialog"});
}

TEST_F(ServiziTest, CardPrintCommandPrintsTheUnsavedCardAsShown)
{
    ctl->txtLuogo->setText(QStringLiteral("  Bari  "));
    ctl->txtStazione02->setText(QStringLiteral("Tamoil Foggia"));
    const QString dataPartenza = ctl->txtDataPartenza->text();
    QStringList printed;
    // The print dialog is refused, yet the page texts are read afterwards, which shows that the
    // sheet is prepared before the print dialog is asked.
    dialogs.printAnswers = {false};
    dialogs.onModal = [&](QWidget *win) {
        if (auto *dlg = qobject_cast<TfrmStampaIstruttore *>(win)) {
            dlg->show();
            dlg->btnStampaClick();
            if (!dlg->repDocumento->pages().isEmpty())
                printed = dlg->repDocumento->pages()[0].texts();
        }
        return 0;
    };
    QTest::mouseClick(ctl->cmdStampa, Qt::LeftButton);
    EXPECT_EQ(dialogs.modalClasses, QStringList{"TfrmStampaIstruttore"});
    EXPECT_EQ(dialogs.printDialogs, 1);
    // The print shows "Bari" trimmed while the card keeps its blanks, and the unsaved texts are
    // what get printed.
    EXPECT_TRUE(printed.contains("Bari"));
    EXPECT_TRUE(printed.contains(dataPartenza));
    EXPECT_TRUE(printed.contains(QString::fromUtf8("Data:    Ora:    Stazione: Tamoil Foggia   Litri: 0   Importo: € 0,00")));
    EXPECT_EQ(ctl->txtLuogo->text(), "  Bari  ");
    EXPECT_FALSE(QFile::exists(archive())); // printing never reads or writes the archive
}
