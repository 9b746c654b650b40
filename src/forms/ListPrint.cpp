/*
 * Fills the list report's title and body memos from a list window's lines, sizes the body and its
 * band to fit them, and then prepares and prints the report.
 */
#include "forms/ListPrint.h"

#include "report/Report.h"

namespace forms {

void FillListReport(report::Report &rep, const QString &title, const QStringList &lines)
{
    rep.memo(QStringLiteral("txtTitolo"))->setText(title);
    report::Memo *body = rep.memo(QStringLiteral("txtRiepilogo"));
    body->clearLines();
    for (const QString &l : lines)
        body->addLine(l);
    // 12.822 report units a line, and 10 more for the band.
    body->setHeight(report::UnitsToMm(double(body->lines().size()) * 12.822));
    // For 100 lines the memo is 1282.2 units high and the band 1292.2, both converted to
    // millimetres, so the band holds the whole body.
    rep.band(QStringLiteral("MasterData"))->setHeight(body->height() + report::UnitsToMm(10));
}

void PrintListReport(report::Report &rep, QWidget *parent, const QString &title, const QStringList &lines)
{
    FillListReport(rep, title, lines);
    rep.prepare();
    report::ShowPrintNotDone(rep.print(parent),
                             QStringLiteral("La stampa dell'elenco non è riuscita: verificare la stampante scelta."));
}

} // namespace forms
