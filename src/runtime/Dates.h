#pragma once
// Dates and times under the process-wide short date format ("dd/mm/yyyy" with a literal "/").
#include <QDate>
#include <QString>
#include <QTime>

namespace rt {

QString DateToStr(const QDate &date);
// "hh:nn": hours and minutes.
QString TimeToStr(const QTime &time);
// "hh:nn:ss", the long time of print footers.
QString LongTimeToStr(const QTime &time);

// Day, month and year in the order of the short date format, separated by "/".
// One or two digits for day and month; a year of one or two digits falls within
// fifty years of today; a missing year is this year.
bool TryStrToDate(const QString &text, QDate &date);
QDate StrToDate(const QString &text); // throws ConvertError
// Never throws.
bool IsDate(const QString &text);

} // namespace rt
