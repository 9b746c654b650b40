#pragma once
// The printed vehicle card: the template repScheda, filled from the vehicle card's fields as
// they stand (unsaved edits included), and the card's Anteprima, Stampa and Crea PDF commands.
#include "forms/CardArchive.h"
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
// The values of the 24 rows, built from the trimmed texts of the card's fields (SchedaField).
QStringList SchedaValues(const forms::FieldTexts &card);
// "Stampa eseguita in data dd/mm/yyyy alle ore hh:mm:ss".
QString SchedaFooter(const QDateTime &when);

// Portrait, the title, the 24 rows and the footer, then the report is prepared anew.
void FillRepScheda(report::Report &rep, const forms::FieldTexts &card,
                   const QDateTime &when = QDateTime::currentDateTime());

// "Automezzo.pdf" in the program folder.
QString SchedaPdfPath();

// The card's commands: preview and print over owner (the card; the print dialog first), and the
// PDF with the question whether to open it. A PDF that could not be written gives an error box
// and no question.
void SchedaAnteprima(QWidget *owner, const forms::FieldTexts &card);
void SchedaStampa(QWidget *owner, const forms::FieldTexts &card);
void SchedaPDF(const forms::FieldTexts &card);

} // namespace fleet
