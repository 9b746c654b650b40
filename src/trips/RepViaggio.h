#pragma once
// The printed trip card: the template repDocumento ("Scheda Viaggio"), a one-page summary sheet
// filled from the trip card's fields as they stand, saved or not.
#include "forms/CardArchive.h"
#include "report/Report.h"

#include <QDateTime>
#include <QStringList>
#include <memory>

class QWidget;

namespace trips {

constexpr int kRepViaggioRows = 24;

// A4 portrait, margins 10 mm, no bands: title bar, 24 outlined rows of caption and value, footer bar.
std::unique_ptr<report::Report> MakeRepViaggio();

// The value memo of each row, top to bottom: "txtDataPartenza", ..., "txtRifornimento01", ...,
// "txtKmPercorsi".
QStringList RepViaggioValueMemos();
// The fixed captions, "Data partenza:" ... "Km percorsi:".
QStringList RepViaggioCaptions();
// The caption memo of row k (1 to 24): "tit" and the value memo's name without "txt".
QString RepViaggioCaptionMemo(int row);

// The 24 values from the trimmed texts of the trip card's fields (SchedaViaggioField); rows 15
// to 19 are the refuelling lines. Without a card every text is empty.
QStringList RepViaggioValues(const forms::FieldTexts &card);
// "Data: d   Ora: o   Stazione: s   Litri: l   Importo: € i" for refuelling row k (1 to 5).
QString RifornimentoLine(const forms::FieldTexts &card, int row);
// "Stampa eseguita in data dd/mm/yyyy alle ore hh:mm:ss".
QString RepViaggioFooter(const QDateTime &when);

// Portrait, the 24 values and the footer, then the report is prepared anew.
void FillRepViaggio(report::Report &rep, const forms::FieldTexts &card,
                    const QDateTime &when = QDateTime::currentDateTime());

} // namespace trips
