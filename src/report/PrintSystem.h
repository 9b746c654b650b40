#pragma once
// What the print system (CUPS) says about a print, where Qt does not tell.
//
// Qt's print dialog hands some choices to CUPS as job options instead of leaving them to the
// program, and Qt's printer hands the finished document to CUPS when the painter ends without
// looking at the answer: these routines ask libcups instead.
#include <QPageRanges>
#include <QString>

class QPrinter;

namespace report {

// The pages the print dialog told the print system to take from the document (the "Pages"
// field on a CUPS printer, the job option page-ranges); empty when the program chooses them.
QPageRanges PrintSystemPageRanges(const QPrinter &printer);

// Hands the print system the page order the print dialog chose, as the job's output order
// (outputorder=reverse for the last page first; otherwise the printer's own order). Qt's printer
// keeps the choice without passing it on. The dialog's other job options stay as they are.
void SetPrintSystemPageOrder(QPrinter &printer);

// Whether the print system has this printer ("name" or "name/instance") and it accepts jobs now.
bool PrinterTakesJobs(const QString &printerName);

// Whether the print system took the job that Qt handed it when the painter ended on this
// thread. Call it right after QPainter::end(), before anything else talks to the print system.
bool LastJobTaken();

} // namespace report
