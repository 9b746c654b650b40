#pragma once
// What the print system (CUPS) is handed with a print and what it says about it, where Qt does
// not tell.
//
// Qt's print dialog hands some choices to CUPS as job options instead of leaving them to the
// program, and Qt's printer hands the finished document to CUPS when the painter ends without
// looking at the answer: these routines read and complete the options and ask libcups instead.
#include "dialogs/PrintDialog.h"

#include <QPageRanges>
#include <QString>
#include <optional>

class QPrinter;

namespace report {

// The pages the print dialog told the print system to take from the document (the "Pages"
// field on a CUPS printer, the job option page-ranges); nothing when the program chooses them.
// Empty when the range handed over cannot be read: no page of it is known to be chosen.
std::optional<QPageRanges> PrintSystemPageRanges(const QPrinter &printer);

// The odd or even pages the print dialog told the print system to take (the job option
// page-set), by the pages' own numbers; All for a print to a file.
dialogs::PageSet PrintSystemPageSet(const QPrinter &printer);

// Whether the program draws only the pages of the dialog's range: those of the "from ... to"
// boxes, and any range of a print to a file. The "Pages" field on a printer of the print system
// hands the range over instead, and then every page is drawn.
bool RangeDrawnByProgram(const QPrinter &printer);

// Completes the job options for a document of pageCount pages: the range handed over ends at the
// last page (the print system refuses an open range and needs nothing past the end); where the
// program draws only the pages of its range, the print system is not told the page set, since it
// would count the pages drawn from 1; and the page order chosen is handed over as the job's output
// order (outputorder=reverse for the last page first), which Qt's printer keeps without passing on.
void SetPrintSystemJob(QPrinter &printer, int pageCount);

// Whether the print system has this printer ("name" or "name/instance") and it accepts jobs now.
bool PrinterTakesJobs(const QString &printerName);

// Whether the print system took the job that Qt handed it when the painter ended on this
// thread. Call it right after QPainter::end(), before anything else talks to the print system.
bool LastJobTaken();

} // namespace report
