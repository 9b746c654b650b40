#pragma once
// The date typed into the date picker from the keyboard: a day, a month and a year box, filled
// digit by digit. Each box takes only its own values, so the date is a real one after every key.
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
    // a month 13, a 31 in April) starts the box again from that digit, or is refused.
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
    Box m_box = Day;
    QString m_typed; // the digits typed into the current box since it was entered
};

} // namespace trips
