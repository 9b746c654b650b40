#pragma once
// The date typed into the date picker from the keyboard: a day, a month and a year box, filled
// digit by digit. Each box takes only its own values, so the date is a real one after every key.
// The day is kept as typed while the month and the year are typed after it: the date shows it
// fitted to the month (31 in April shows 30), and a later month or year that has it brings it
// back (29, 02 and then 2024 give 29/02/2024 from a calendar on any year).
#include <QDate>
#include <QString>

namespace trips {

class TypedDate {
public:
    enum Box { Day, Month, Year };

    // Starts on the day box, at date (which lies within [min, max]).
    TypedDate(const QDate &date, const QDate &min, const QDate &max);

    QDate date() const { return m_date; }
    Box box() const { return m_box; }

    // A digit typed into the current box. A day or month box holds two digits, the year four;
    // a full day or month box hands over to the next. A digit that would give no date (a day 39,
    // a month 13) starts the box again from that digit, or is refused.
    void digit(int d);
    void next();     // Right
    void previous(); // Left
    // Forgets what was typed into the box, or goes back one box when nothing was.
    void backspace();
    // Up (+1) or Down (-1): day and month go round, the year stops at the ends of the range.
    void step(int delta);

    // "dd/mm/yyyy" with the current box in bold.
    QString richText() const;

private:
    bool tryTyped(const QString &typed);
    bool set(int day, int month, int year);
    void enter(Box box);

    QDate m_date, m_min, m_max;
    int m_day; // the day as typed; m_date holds it fitted to its month
    Box m_box = Day;
    QString m_typed; // the digits typed into the current box since it was entered
};

} // namespace trips
