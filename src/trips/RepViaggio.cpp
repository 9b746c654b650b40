/*
 * Builds and fills the one-page printed trip card. MakeRepViaggio lays out a fixed template of 24
 * rows, each an outlined shape with a caption memo and an empty value memo, between a title bar
 * and a footer bar. FillRepViaggio then writes each row's value by memo name and prepares the
 * report. RepViaggioValueMemos, RepViaggioCaptions and RepViaggioValues must agree index by index:
 * fields before the refuelling rows, five refuelling rows, then totals and kilometres.
 */
#include "trips/RepViaggio.h"

#include "runtime/Dates.h"
#include "runtime/Text.h"
#include "trips/rules/SchedaViaggio.h"


using namespace report;

namespace trips {
namespace {

const QColor kLightSteelBlue(0xB0, 0xC4, 0xDE);
const QColor kGold(0xFF, 0xD7, 0x00);

// Places inside the printable area, in millimetres.
constexpr double kLeft = 1;
constexpr double kWidth = 188;
// Row k starts at 7 + 5 × (k − 1) mm and is 4.6 mm high, leaving 0.4 mm between rows: row 24
// starts at 122 and ends at 126.6.
constexpr double kFirstRowTop = 7;
constexpr double kRowStep = 5;
constexpr double kRowHeight = 4.6;

// Zero-padded to two digits: 3 gives "03", 12 gives "12"; used in the names of shapes and
// refuelling memos.
QString Two(int k) { return QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0')); }

QString FieldText(const forms::FieldTexts &card, int field)
{
    // An empty card function gives an empty text for every field; otherwise the field's text is
    // trimmed.
    return card ? rt::Trim(card(field)) : QString();
}

Memo *RowMemo(Report &rep, const QString &name, double x, double y, double w, const QString &text)
{
    // Each row memo has the height of its row shape, so centring it vertically lines its text up
    // inside the outline.
    Memo *m = rep.add<Memo>(name, QRectF(x, y, w, kRowHeight));
    m->setText(text);
    m->font = {QStringLiteral("Arial"), 7, false};
    m->vAlign = VAlign::Center;
    return m;
}

} // namespace

QStringList RepViaggioValueMemos()
{
    QStringList names = {
        QStringLiteral("txtDataPartenza"), QStringLiteral("txtOraPartenza"), QStringLiteral("txtDataRientro"),
        QStringLiteral("txtOraRientro"), QStringLiteral("txtLuogo"), QStringLiteral("txtItinerario"),
        QStringLiteral("txtScopo"), QStringLiteral("txtVeicolo"), QStringLiteral("txtTarga"),
        QStringLiteral("txtConduttore"), QStringLiteral("txtSupplementare"), QStringLiteral("txtPersone"),
        QStringLiteral("txtTotViaggiatori"), QStringLiteral("txtMerce")};
    for (int k = 1; k <= 5; ++k)
        names << QStringLiteral("txtRifornimento") + Two(k);
    names << QStringLiteral("txtLitriTot") << QStringLiteral("txtImportoTot") << QStringLiteral("txtKmPartenza")
          << QStringLiteral("txtKmRientro") << QStringLiteral("txtKmPercorsi");
    return names;
}

QStringList RepViaggioCaptions()
{
    QStringList captions = {
        QStringLiteral("Data partenza:"), QStringLiteral("Ora partenza:"), QStringLiteral("Data rientro:"),
        QStringLiteral("Ora rientro:"), QStringLiteral("Luogo destinazione:"), QStringLiteral("Itinerario:"),
        QStringLiteral("Scopo del viaggio:"), QStringLiteral("Marca e modello veicolo:"), QStringLiteral("Targa:"),
        QStringLiteral("Conduttore:"), QStringLiteral("Conduttore supplementare:"),
        QStringLiteral("Altre persone a bordo:"), QStringLiteral("Tot. viaggiatori:"),
        QStringLiteral("Merce trasportata:")};
    for (int k = 1; k <= 5; ++k)
        captions << QStringLiteral("Rifornimento %1:").arg(k);
    captions << QStringLiteral("Tot. litri:") << QStringLiteral("Importo totale:")
             << QStringLiteral("Km alla partenza:") << QStringLiteral("Km al rientro:")
             << QStringLiteral("Km percorsi:");
    return captions;
}

QString RepViaggioCaptionMemo(int row)
{
    // Row is 1-based: row 1 turns txtDataPartenza into titDataPartenza, row 15 turns
    // txtRifornimento01 into titRifornimento01.
    return QStringLiteral("tit") + RepViaggioValueMemos().at(row - 1).mid(3);
}

QString RifornimentoLine(const forms::FieldTexts &card, int row)
{
    // Refuelling groups are numbered from 0 in Rif, so row 1 reads group 0.
    const int k = row - 1;
    return QStringLiteral("Data: ") + FieldText(card, Rif(k, DataRif))
         + QStringLiteral("   Ora: ") + FieldText(card, Rif(k, OraRif))
         + QStringLiteral("   Stazione: ") + FieldText(card, Rif(k, Stazione))
         + QStringLiteral("   Litri: ") + FieldText(card, Rif(k, Litri))
         + QStringLiteral("   Importo: € ") + FieldText(card, Rif(k, Importo));
}

QStringList RepViaggioValues(const forms::FieldTexts &card)
{
    QStringList values;
    // Rows 1 to 14 show the fields before the refuelling groups, rows 20 to 24 those after them.
    for (int field = DataPartenza; field < FirstRifornimento; ++field)
        values << FieldText(card, field);
    // One line per refuelling group, its five fields joined, rather than one field per row.
    for (int row = 1; row <= kRifornimenti; ++row)
        values << RifornimentoLine(card, row);
    for (int field = LitriTot; field <= KmPercorsi; ++field)
        values << FieldText(card, field);
    return values;
}

QString RepViaggioFooter(const QDateTime &when)
{
    return QStringLiteral("Stampa eseguita in data ") + rt::DateToStr(when.date()) + QStringLiteral(" alle ore ")
         + rt::LongTimeToStr(when.time());
}

std::unique_ptr<Report> MakeRepViaggio()
{
    auto rep = std::make_unique<Report>(QStringLiteral("Scheda Viaggio"));
    rep->page.paperMm = QSizeF(210, 297);
    rep->page.orientation = Orientation::Portrait;
    rep->page.marginsMm = QMarginsF(10, 10, 10, 10);
    rep->previewZoom = 1.0;

    Shape *titleBar = rep->add<Shape>(QStringLiteral("shpArcataSup"), QRectF(kLeft, 1, kWidth, 5.8));
    titleBar->fill = kLightSteelBlue;
    titleBar->frame = QColor();
    Memo *title = rep->add<Memo>(QStringLiteral("titArcataSup"), QRectF(kLeft, 1, kWidth, 5.8));
    title->setText(QStringLiteral("SCHEDA RIEPILOGATIVA VIAGGIO"));
    title->font = {QStringLiteral("Arial"), 9, false};
    title->hAlign = HAlign::Center;
    title->vAlign = VAlign::Center;

    const QStringList memos = RepViaggioValueMemos();
    const QStringList captions = RepViaggioCaptions();
    for (int k = 1; k <= kRepViaggioRows; ++k) {
        const double y = kFirstRowTop + kRowStep * (k - 1);
        Shape *row = rep->add<Shape>(QStringLiteral("shpRiga") + Two(k), QRectF(kLeft, y, kWidth, kRowHeight));
        row->frame = Qt::black;
        RowMemo(*rep, RepViaggioCaptionMemo(k), 2, y, 37.8, captions[k - 1]);
        // The value memo starts at 44 mm, right of the vertical line at 42; its text is set only
        // by FillRepViaggio.
        RowMemo(*rep, memos[k - 1], 44, y, 144, QString());
    }
    // One line divides captions from values over the whole block: from 7 mm down 5 × 23 + 4.6 =
    // 119.6 mm, to the bottom of row 24.
    rep->add<Line>(QStringLiteral("linVerticale"),
                   QRectF(42, kFirstRowTop, 0, kRowStep * (kRepViaggioRows - 1) + kRowHeight));

    // The footer bar at 128 mm lies just below row 24, which ends at 126.6 mm.
    Shape *footerBar = rep->add<Shape>(QStringLiteral("shpCalce"), QRectF(kLeft, 128, kWidth, 5.8));
    footerBar->fill = kGold;
    footerBar->frame = QColor();
    Memo *footer = rep->add<Memo>(QStringLiteral("txtCalce"), QRectF(kLeft, 128, kWidth, 5.8));
    footer->setText(QStringLiteral("Data e ora stampa"));
    footer->font = {QStringLiteral("Arial"), 8, false};
    footer->hAlign = HAlign::Center;
    footer->vAlign = VAlign::Center;
    return rep;
}

void FillRepViaggio(Report &rep, const forms::FieldTexts &card, const QDateTime &when)
{
    // Set again whatever the report's orientation was changed to since MakeRepViaggio.
    rep.page.orientation = Orientation::Portrait;
    const QStringList memos = RepViaggioValueMemos();
    const QStringList values = RepViaggioValues(card);
    // Memo names and values are paired by index, so both lists need kRepViaggioRows items in the
    // same row order.
    for (int i = 0; i < kRepViaggioRows; ++i)
        rep.memo(memos[i])->setText(values[i]);
    rep.memo(QStringLiteral("txtCalce"))->setText(RepViaggioFooter(when));
    // Prepared after every text is set, so the prepared page shows this card and this time.
    rep.prepare();
}

} // namespace trips
