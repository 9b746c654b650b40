/*
 * Builds a new landscape A4 report that the caller owns; Report::prepare places its bands by kind
 * (title, then data, then footer), not by the order they are added here. The title and footer
 * memos share one slate grey fill with white text. The caller must fill the body memo's lines
 * before preparing.
 */
#include "ListReport.h"

namespace report {

std::unique_ptr<Report> MakeListReport()
{
    auto rep = std::make_unique<Report>(QStringLiteral("Riepilogo dati"));
    rep->page.paperMm = QSizeF(210, 297);
    rep->page.orientation = Orientation::Landscape;
    rep->page.marginsMm = QMarginsF(10, 10, 10, 10);
    const QColor slateGrey(0x70, 0x80, 0x90);

    Band *title = rep->add<Band>(BandKind::ReportTitle, QStringLiteral("ReportTitle"), 8);
    Memo *txtTitolo = title->add<Memo>(QStringLiteral("txtTitolo"), QRectF(2, 1, 273, 5));
    txtTitolo->setText(QStringLiteral("Riepilogo"));
    txtTitolo->fill = slateGrey;
    txtTitolo->color = Qt::white;
    txtTitolo->font = {QStringLiteral("Verdana"), 9, true};
    txtTitolo->hAlign = HAlign::Center;
    txtTitolo->vAlign = VAlign::Center;

    Band *data = rep->add<Band>(BandKind::MasterData, QStringLiteral("MasterData"), 28);
    Memo *body = data->add<Memo>(QStringLiteral("txtRiepilogo"), QRectF(3, 0, 273, 27));
    body->font = {QStringLiteral("Courier New"), 8, false};
    // With grow set, MemoHeight takes line count times line height once that exceeds 27 mm, and
    // BandHeight then stretches the band past its 28 mm.
    body->grow = true;
    body->clearLines();

    Band *footer = rep->add<Band>(BandKind::Footer, QStringLiteral("Footer"), 8);
    Memo *txtPagina = footer->add<Memo>(QStringLiteral("txtPagina"), QRectF(3, 2, 272, 5));
    txtPagina->setText(QStringLiteral("Stampa eseguita in data "));
    // The layout appends the date of preparing to the memo's last line, right after the trailing
    // blank of this text.
    txtPagina->appendPrintDate = true;
    txtPagina->fill = slateGrey;
    txtPagina->color = Qt::white;
    txtPagina->font = {QStringLiteral("Verdana"), 8, true};
    txtPagina->hAlign = HAlign::Center;
    txtPagina->vAlign = VAlign::Center;
    return rep;
}

} // namespace report
