/*
 * Keeps a typed date that stays valid and within [m_min, m_max]. Every change goes through set,
 * which refuses an impossible or out-of-range date and fits the day to the month while keeping the
 * day as typed in m_day. digit grows the current box's text in m_typed, and tryTyped turns that
 * text into a candidate date. step, next, previous and backspace work on the same box and text,
 * and richText shows the result.
 */
#include "trips/rules/CalendarioDigitazione.h"

#include <algorithm>

namespace trips {

namespace {
int DaysIn(int month, int year)
{
    return QDate(year, month, 1).daysInMonth();
}
} // namespace

TypedDate::TypedDate(const QDate &date, const QDate &min, const QDate &max)
    : m_date(date), m_min(min), m_max(max), m_day(date.day())
{
}

bool TypedDate::set(int day, int month, int year)
{
    // Rough bounds come first, so DaysIn is only asked about a real month.
    if (day < 1 || day > 31 || month < 1 || month > 12 || year < 1)
        return false;
    // A shorter month or a year without 29 February shows the day within the month; the day
    // itself is kept for the month or year typed next.
    const QDate d(year, month, std::min(day, DaysIn(month, year)));
    // A refused date leaves m_date and m_day as they were, which lets digit retry with the lone
    // digit.
    if (!d.isValid() || d < m_min || d > m_max)
        return false;
    m_date = d;
    m_day = day;
    return true;
}

bool TypedDate::tryTyped(const QString &typed)
{
    const int width = m_box == Year ? 4 : 2;
    int v = typed.toInt();
    switch (m_box) {
    case Day:
    case Month:
        // A lone leading zero waits for its second digit: meanwhile the box shows 01.
        if (v == 0 && typed.size() < width)
            v = 1;
        if (m_box == Day)
            return set(v, m_date.month(), m_date.year());
        return set(m_day, v, m_date.year());
    case Year: {
        // The digits replace the year's last ones, so it keeps four digits while it is typed.
        int scale = 1;
        for (qsizetype i = 0; i < typed.size(); ++i)
            scale *= 10;
        return set(m_day, m_date.month(), m_date.year() / scale * scale + v);
    }
    }
    return false;
}

void TypedDate::digit(int d)
{
    if (d < 0 || d > 9)
        return;
    const int width = m_box == Year ? 4 : 2;
    const QChar c(u'0' + d);
    // Only the year box can still be full here, because a full day or month box has already moved
    // on; its next digit begins a new year text.
    QString typed = m_typed.size() >= width ? QString() : m_typed;
    typed += c;
    // Example: the month box holds "1"; typing 3 tries month 13, which is refused, then month 3
    // alone, leaving one digit typed.
    if (!tryTyped(typed)) {
        typed = QString(c);
        if (!tryTyped(typed))
            return;
    }
    m_typed = typed;
    // A full year box stays current, so its next digit starts the year over.
    if (m_typed.size() == width && m_box != Year)
        enter(Box(m_box + 1));
}

void TypedDate::enter(Box box)
{
    m_box = box;
    m_typed.clear();
}

void TypedDate::next()
{
    // next stops at Year and previous at Day; entering a box, even the same one, clears what was
    // typed into it.
    enter(m_box == Year ? Year : Box(m_box + 1));
}

void TypedDate::previous()
{
    enter(m_box == Day ? Day : Box(m_box - 1));
}

void TypedDate::backspace()
{
    if (m_typed.isEmpty())
        previous();
    else
        m_typed.clear();
}

void TypedDate::step(int delta)
{
    // Clearing first means a digit typed after Up or Down starts the box afresh.
    m_typed.clear();
    const int day = m_date.day(), month = m_date.month(), year = m_date.year();
    switch (m_box) {
    case Day: {
        const int days = DaysIn(month, year);
        set((day - 1 + delta % days + days) % days + 1, month, year);
        break;
    }
    case Month:
        set(m_day, (month - 1 + delta % 12 + 12) % 12 + 1, year);
        break;
    case Year:
        set(m_day, month, year + delta);
        break;
    }
}

QString TypedDate::richText() const
{
    QString parts[3] = {QString::number(m_date.day()).rightJustified(2, u'0'),
                        QString::number(m_date.month()).rightJustified(2, u'0'),
                        QString::number(m_date.year()).rightJustified(4, u'0')};
    // m_box indexes parts directly because Day, Month and Year are 0, 1 and 2.
    parts[m_box] = QStringLiteral("<b>") + parts[m_box] + QStringLiteral("</b>");
    return parts[0] + u'/' + parts[1] + u'/' + parts[2];
}

} // namespace trips
