#pragma once
// Qt's print dialog as the program runs it.
//
// Qt 6.4's dialog does not always hand the printer what the user chose. It swaps odd and even
// pages for a range that starts on an even page (it expects the program to draw only the pages of
// the range, which the print system would then number from 1), it cannot read an open range
// ("2-") and hands the print system an empty one instead, and its own check of a print-to-file
// name opens the name for appending: through a dangling link it creates the file the link points
// to, and on a FIFO it waits for a reader. The program's print button therefore checks the name
// and the "Pages" text before Qt's own checks run, and once the dialog is accepted the printer
// gets the pages as the user chose them.
#include <QPageRanges>
#include <QString>
#include <optional>

class QPrintDialog;
class QPrinter;
class QWidget;

namespace dialogs {

// The real print dialog: prepared, run modally and finished; false when the user cancelled.
bool RunPrintDialog(QPrinter *printer, QWidget *parent);

// Has the dialog's print button (and Return) refuse, each with a message of the program's own
// and the dialog left open for another choice: a print-to-file name under which something other
// than a regular file stands (a link, a folder, a FIFO, a socket, a device), and a "Pages" text
// that is not a list of pages. A relative file name is made absolute in the field first, where
// Qt puts the file, so that Qt's own test looks at the same name whatever the current folder.
void PreparePrintDialog(QPrintDialog &dialog);

// After the dialog was accepted: the printer's range is the "Pages" text as typed (an open end
// runs to INT_MAX), and a printer of the print system gets that range and the odd or even pages
// chosen as its job options, by the pages' own numbers.
void FinishPrintDialog(QPrintDialog &dialog);

// The pages of a "Pages" text: page numbers and ranges ("2-4") separated by commas, with blanks
// around them; a range open at its end ("2-") runs to INT_MAX, one open at its start ("-2")
// begins at page 1. Nothing when the text is anything else: empty, an empty item, a number below
// 1 or too big, a range that runs backwards.
std::optional<QPageRanges> ReadPagesText(const QString &text);

// Which pages of the range the print system is to print: the odd or even page set of the dialog.
enum class PageSet { All, Odd, Even };

// One job option that the print dialog hands the print system (CUPS) along with a print on one
// of its printers ("page-ranges", "page-set", "outputorder"); nothing when there is none, and
// always for a print to a file, which is the program's own.
std::optional<QString> PrintJobOption(const QPrinter &printer, const QString &name);
// Sets one job option, or removes it for an empty value; the other options stay. Nothing for a
// print to a file.
void SetPrintJobOption(QPrinter &printer, const QString &name, const QString &value);

} // namespace dialogs
