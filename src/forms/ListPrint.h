#pragma once
// The list report's filling and printing, as the list windows print their lines.
#include <QString>
#include <QStringList>

class QWidget;

namespace report {
class Report;
}

namespace forms {

// Sets the list report's title, its body to the lines (one memo line each, in list order) and
// the heights of the body and its band, as the list windows print them.
void FillListReport(report::Report &rep, const QString &title, const QStringList &lines);
// Fills, prepares and prints the list report (the print dialog comes first); a print that
// fails after the dialog, or pages chosen that hold none of the report's, say so in an error box.
void PrintListReport(report::Report &rep, QWidget *parent, const QString &title, const QStringList &lines);

} // namespace forms
