/*
 * Builds, fills and outputs the printed vehicle card. MakeRepScheda lays out a fresh template
 * whose memos carry names and placeholder texts. FillRepScheda finds those memos by name and fills
 * them with the captions, the card values and the footer, then prepares the report. Each of the
 * three commands builds and fills its own report, then previews, prints or exports it.
 * SchedaCaptions and SchedaValues must stay parallel with 24 entries each, because row k takes
 * entry k - 1 of both.
 */
#include "fleet/RepScheda.h"

#include "fleet/rules/SchedaAutomezzo.h"
#include "shared/Maker.h"
#include "dialogs/Dialogs.h"
#include "runtime/Dates.h"
#include "runtime/Misc.h"
#include "runtime/ProgramDir.h"
#include "runtime/Text.h"

#include <QWidget>

using namespace report;

namespace fleet {
namespace {

const QColor kDarkOrange(0xFF, 0x8C, 0x00);
const QColor kTeal(0x00, 0x80, 0x80);

// Pads k to two digits, so RowName("titCampo", 7) gives "titCampo07", the same name that
// FillRepScheda looks up.
QString RowName(const char *prefix, int k)
{
    return QString::fromLatin1(prefix) + QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'));
}

const QString kTitle = QStringLiteral("Scheda informativa");

} // namespace

QStringList SchedaCaptions()
{
    return {
        QStringLiteral("Tipo veicolo:"),
        QStringLiteral("Marca e modello:"),
        QStringLiteral("Colore:"),
        QStringLiteral("Alimentazione:"),
        QStringLiteral("Targa:"),
        QStringLiteral("Impianti e accessori:"),
        QStringLiteral("Telaio:"),
        QStringLiteral("Data immatricolazione:"),
        QStringLiteral("Cilindrata:"),
        QStringLiteral("Cavalli fiscali / kW:"),
        QStringLiteral("Data acquisto:"),
        QStringLiteral("Apparato Telepass:"),
        QStringLiteral("Numero posti:"),
        QStringLiteral("Tessera Viacard:"),
        QStringLiteral("Km al litro:"),
        QStringLiteral("Pneumatici:"),
        QStringLiteral("Compatibilità ambientale:"),
        QStringLiteral("Compagnia assicurazione:"),
        QStringLiteral("Incidenti subiti:"),
        QStringLiteral("Stato veicolo:"),
        QStringLiteral("Proprietario o conduttore:"),
        QStringLiteral("Codice fiscale:"),
        QStringLiteral("Recapito preferenziale:"),
        QStringLiteral("Note:"),
    };
}

// Make and model are joined by one blank, so an empty make leaves a leading blank. Peso, Uso,
// Assi, Officina, Disponibile and the attachment fields are not shown on the card.
QStringList SchedaValues(const forms::FieldTexts &card)
{
    auto t = [&card](int field) { return rt::Trim(card(field)); };
    return {
        t(Veicolo),
        t(Marca) + QLatin1Char(' ') + t(Modello),
        t(Colore),
        t(Alimentazione),
        t(Targa),
        t(Impianti),
        t(Telaio),
        t(Immatricolazione),
        t(Cilindrata),
        t(Cavalli),
        t(DataAcq) + QStringLiteral("  -  Prezzo: ") + t(PrezzoAcq),
        t(Telepass),
        t(Posti),
        t(Viacard),
        t(Litro),
        t(Pneumatici),
        t(Ambientale),
        t(Compagnia),
        t(Incidenti),
        t(Stato),
        t(Conducente),
        t(CodFisc),
        t(Recapito),
        t(Note),
    };
}

// Combines the date and the time of when into the single footer line.
QString SchedaFooter(const QDateTime &when)
{
    return QStringLiteral("Stampa eseguita in data ") + rt::DateToStr(when.date()) + QStringLiteral(" alle ore ") +
           rt::LongTimeToStr(when.time());
}

std::unique_ptr<Report> MakeRepScheda()
{
    auto rep = std::make_unique<Report>(kTitle);
    rep->page.paperMm = QSizeF(210, 297);
    rep->page.orientation = Orientation::Portrait;
    rep->page.marginsMm = QMarginsF(10, 10, 10, 10);
    // The template is A4 portrait with 10 mm margins on every side.
    rep->previewZoom = 1.0;

    // The picture is loaded from a Qt resource path, so it does not depend on the program folder.
    rep->add<Picture>(QStringLiteral("imgLogo"), QRectF(3, 3, 17, 13), QStringLiteral(":/report/cartella.svg"));

    Memo *title = rep->add<Memo>(QStringLiteral("txtTitolo"), QRectF(23, 3, 165, 9));
    title->setText(QStringLiteral("Titolo Scheda"));
    title->fill = kDarkOrange;
    title->color = Qt::white;
    title->font = {QStringLiteral("Arial"), 16, false};
    title->hAlign = HAlign::Center;
    title->vAlign = VAlign::Center;

    rep->add<Line>(QStringLiteral("linSepara01"), QRectF(23, 16, 165, 0));

    // Row k sits at 24 + 10 × (k - 1): row 1 at 24 and row 24 at 254. The 6-high row 24 ends at
    // 260, above the separator at 265.
    for (int k = 1; k <= 24; ++k) {
        const double y = 24 + 10 * (k - 1);
        Memo *cap = rep->add<Memo>(RowName("titCampo", k), QRectF(3, y, 52, 6));
        // "Campo k" is only a placeholder; FillRepScheda overwrites both memos of every row.
        cap->setText(QStringLiteral("Campo %1").arg(k));
        cap->fill = kTeal;
        cap->color = Qt::white;
        cap->font = {QStringLiteral("Arial"), 9, false};
        cap->vAlign = VAlign::Center;

        Memo *val = rep->add<Memo>(RowName("txtCampo", k), QRectF(60, y, 128, 6));
        val->setText(QStringLiteral("Campo %1").arg(k));
        val->font = {QStringLiteral("Arial"), 10, false};
        val->vAlign = VAlign::Center;
    }

    rep->add<Line>(QStringLiteral("linSepara02"), QRectF(3, 265, 185, 0));

    Memo *footer = rep->add<Memo>(QStringLiteral("txtCalce"), QRectF(3, 269, 185, 6));
    footer->setText(QStringLiteral("Termine scheda"));
    footer->fill = kDarkOrange;
    footer->color = Qt::white;
    footer->font = {QStringLiteral("Arial"), 10, false};
    footer->hAlign = HAlign::Center;
    footer->vAlign = VAlign::Center;
    return rep;
}

void FillRepScheda(Report &rep, const forms::FieldTexts &card, const QDateTime &when)
{
    // Portrait is set again here, so a report handed in with another orientation still prints as
    // the card.
    rep.page.orientation = Orientation::Portrait;
    rep.memo(QStringLiteral("txtTitolo"))->setText(QStringLiteral("SCHEDA AUTOMEZZO"));
    const QStringList captions = SchedaCaptions();
    const QStringList values = SchedaValues(card);
    // captions[k - 1] and values[k - 1] are read without a bounds check, so both lists need all 24
    // entries.
    for (int k = 1; k <= 24; ++k) {
        rep.memo(RowName("titCampo", k))->setText(captions[k - 1]);
        rep.memo(RowName("txtCampo", k))->setText(values[k - 1]);
    }
    rep.memo(QStringLiteral("txtCalce"))->setText(SchedaFooter(when));
    // The report is prepared only after every text is set, so the prepared pages carry the card
    // and not the placeholders.
    rep.prepare();
}

QString SchedaPdfPath() { return rt::ProgramFile(QStringLiteral("Automezzo.pdf")); }

void SchedaAnteprima(QWidget *owner, const forms::FieldTexts &card)
{
    // A new report for each call means nothing from a previous preview or print carries over.
    auto rep = MakeRepScheda();
    FillRepScheda(*rep, card);
    rep->preview(owner);
}

void SchedaStampa(QWidget *owner, const forms::FieldTexts &card)
{
    auto rep = MakeRepScheda();
    FillRepScheda(*rep, card);
    // The result of print goes to ShowPrintNotDone together with the message about checking the
    // chosen printer.
    ShowPrintNotDone(rep->print(owner),
                     QStringLiteral("La stampa della scheda non è riuscita: verificare la stampante scelta."));
}

void SchedaPDF(const forms::FieldTexts &card)
{
    // The target is always the same file in the program folder, so each export replaces the
    // previous one.
    const QString path = SchedaPdfPath();
    auto rep = MakeRepScheda();
    FillRepScheda(*rep, card);
    // If exportPdf returns false, the box shows the path and the function returns before asking to
    // open the file.
    if (!rep->exportPdf(path, {kTitle, kTitle, maker::Name(), maker::Name()})) {
        dialogs::ShowMessage(QStringLiteral("Impossibile scrivere il file PDF della scheda:\r\n") + path +
                           QStringLiteral("\r\nVerificare che la cartella del programma sia accessibile in scrittura "
                                          "e che il file non sia aperto in un altro programma."));
        return;
    }
    const QString question = QStringLiteral("L'esportazione della scheda in PDF è terminata con successo.") +
                             QStringLiteral("\r\n\r\n") + QStringLiteral("Si vuole aprire il file?");
    // Any answer other than No opens the file. The path is handed to TMisc::Open inside double
    // quotes.
    if (dialogs::MessageDlg(question, dialogs::MsgType::Confirmation, dialogs::MsgButtons::YesNo) != dialogs::MsgResult::No)
        TMisc::Open(QLatin1Char('"') + path + QLatin1Char('"'));
}

} // namespace fleet
