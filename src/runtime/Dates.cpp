/*
 * Formats and parses dates and times in the field order of ShortDateFormat. DateToStr copies the
 * format's literal characters and turns runs of d, m and y into numbers. The parser accepts two or
 * three slash-separated numeric parts. With two parts the year is left out and the current year is
 * used. StrToDate throws ConvertError on bad text, while IsDate only reports whether the text
 * parses.
 */
#include "Dates.h"

#include "FormatSettings.h"
#include "Numbers.h"
#include "Text.h"

#include <QStringList>

namespace rt {
namespace {

// Order of day (d), month (m) and year (y) in the format, e.g. "dmy".
QString FieldOrder()
{
    QString order;
    for (QChar c : ShortDateFormat().toLower()) {
        const char16_t u = c.unicode();
        if ((u == u'd' || u == u'm' || u == u'y') && !order.contains(c))
            order.append(c);
    }
    // A format that lacks any of the three letters falls back to "dmy"; for example, "dd/mm/yyyy"
    // gives "dmy".
    return order.size() == 3 ? order : QStringLiteral("dmy");
}

QString two(int v) { return QString::number(v).rightJustified(2, u'0'); }

} // namespace

QString DateToStr(const QDate &date)
{
    // Tokens: d, dd, m, mm, yy, yyyy; everything else literal.
    const QString f = ShortDateFormat();
    QString out;
    for (qsizetype i = 0; i < f.size();) {
        const QChar c = f[i].toLower();
        qsizetype run = 1;
        while (i + run < f.size() && f[i + run].toLower() == c)
            ++run;
        // Runs are counted without regard to case. A run of "yyyy" prints the year padded to four
        // digits, while "yy" prints the year mod 100, so 2024 becomes "24".
        if (c == u'd')
            out += run >= 2 ? two(date.day()) : QString::number(date.day());
        else if (c == u'm')
            out += run >= 2 ? two(date.month()) : QString::number(date.month());
        else if (c == u'y')
            out += run >= 3 ? QString::number(date.year()).rightJustified(4, u'0') : two(date.year() % 100);
        else
            out += f.mid(i, run);
        i += run;
    }
    return out;
}

QString TimeToStr(const QTime &time)
{
    return two(time.hour()) + u':' + two(time.minute());
}

QString LongTimeToStr(const QTime &time)
{
    return TimeToStr(time) + u':' + two(time.second());
}

bool TryStrToDate(const QString &text, QDate &date)
{
    const QStringList parts = Trim(text).split(u'/');
    if (parts.size() < 2 || parts.size() > 3)
        return false;
    int values[3] = {0, 0, 0};
    int yearDigits = 0;
    const QString order = FieldOrder();
    QString present = order;
    if (parts.size() == 2)
        present.remove(u'y');
    for (int i = 0; i < parts.size(); ++i) {
        const QString p = Trim(parts[i]);
        if (p.isEmpty() || p.size() > 4 || !IsStrANumber(p))
            return false;
        // Puts the i-th part into the slot of its field, so values always follows the order in
        // FieldOrder.
        const int k = int(order.indexOf(present[i]));
        values[k] = p.toInt();
        if (present[i] == u'y')
            yearDigits = int(p.size());
    }
    const int d = values[order.indexOf(u'd')];
    const int m = values[order.indexOf(u'm')];
    int y = values[order.indexOf(u'y')];
    const int thisYear = QDate::currentDate().year();
    if (parts.size() == 2) {
        y = thisYear;
    } else if (yearDigits <= 2) {
        // Within fifty years of today.
        y += thisYear - thisYear % 100;
        // A year of at most two digits is taken within fifty years of today. If the current year
        // were 2030, "80" would give 2080, which is above 2079, so the result is 1980.
        if (y < thisYear - 50)
            y += 100;
        else if (y > thisYear + 49)
            y -= 100;
    }
    // This rejects year 0, for example from a typed "0000".
    if (y < 1)
        return false;
    const QDate candidate(y, m, d);
    // QDate rejects impossible days such as 31/02.
    if (!candidate.isValid())
        return false;
    date = candidate;
    return true;
}

QDate StrToDate(const QString &text)
{
    QDate d;
    if (!TryStrToDate(text, d))
        throw ConvertError(text);
    return d;
}

bool IsDate(const QString &text)
{
    QDate d;
    return TryStrToDate(text, d);
}

} // namespace rt
