#pragma once
// The process-wide format settings that the number and date conversions follow.
#include <QString>

namespace rt {

QString ShortDateFormat();
QChar DecimalSeparator();
void SetShortDateFormat(const QString &format);
void SetDecimalSeparator(QChar sep);

// What the creation handlers of the working windows do first:
// short date format "dd/mm/yyyy", then decimal separator ",".
void SetItalianFormats();

} // namespace rt
