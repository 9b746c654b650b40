#pragma once
// The printed vehicle card: the template repScheda, filled from the vehicle card's controls as
// they stand (unsaved edits included), and the card's Anteprima, Stampa and Crea PDF commands.
#include "report/Report.h"

#include <QDateTime>
#include <QStringList>
#include <memory>

class QWidget;

namespace fleet {

// A4 portrait: folder picture, title bar, 24 rows of caption and value, footer.
std::unique_ptr<report::Report> MakeRepScheda();

// The captions of the 24 rows ("Tipo veicolo:" ... "Note:").
QStringList SchedaCaptions();
// The values of the 24 rows, built from the trimmed texts of the card's controls (found by name).
QStringList SchedaValues(const QWidget *card);
// "Stampa eseguita in data dd/mm/yyyy alle ore hh:mm:ss".
QString SchedaFooter(const QDateTime &when);

// Portrait, the title, the 24 rows and the footer, then the report is prepared anew.
void FillRepScheda(report::Report &rep, const QWidget *card, const QDateTime &when = QDateTime::currentDateTime());

// "Automezzo.pdf" in the program folder.
QString SchedaPdfPath();

// The card's commands: preview, print (the print dialog first), and the PDF with the question
// whether to open it. A PDF that could not be written gives an error box and no question.
void SchedaAnteprima(QWidget *card);
void SchedaStampa(QWidget *card);
void SchedaPDF(QWidget *card);

} // namespace fleet
