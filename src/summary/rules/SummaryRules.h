#pragma once
// The rules of the fuel summary that need no window: the year and the range dates of the query,
// the summary line and the reading of a year's trip archive with its three sums.
#include "forms/rules/ListMatch.h"
#include "trips/rules/SchedaViaggio.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <stdexcept>
#include <string_view>

namespace summary {

// The items of the day combos, "01" to "31".
QStringList DayItems();
// The items of the month combos, "Gennaio" to "Dicembre".
QStringList MonthItems();

// True when the trimmed text is exactly one of the day items.
bool IsDayItem(const QString &text);
// The month part of a range date ("/03/" for "marzo"), for a text that is a month name after
// lower-casing (a-z) and trimming; empty for any other text.
QString MonthPart(const QString &text);
// The trimmed day, the month part and the trimmed year joined without blanks; empty when the
// month is not a month name.
QString ComposeRangeDate(const QString &day, const QString &month, const QString &year);

// The year names the year's archive in the program folder (see trips::IsYearText).
using trips::IsYearText;

// The query as the user leaves it to ask for a summary: the year as typed, and each end of the
// range as its day and month texts and the year shown beside them.
struct RangeQuery {
    QString year;
    QString startDay, startMonth, startYear;
    QString endDay, endMonth, endYear;
};

// The fields of the query a failed check sends the user back to.
enum class QueryField { None, Anno, GiornoInizio, MeseInizio, GiornoFine, MeseFine };

// The first check of a query that fails, and what the user is told of it.
struct RangeCheck {
    enum Failure { Passed, Year, StartDay, StartMonth, EndDay, EndMonth, StartDate, EndDate, Order };
    Failure failure = Passed;
    // The range dates composed before the checks stopped, empty where they did not get to.
    QString start, end;
    QString message;
    bool warning = false;                // a warning box with OK and Cancel; else a plain message
    QueryField focus = QueryField::None; // the field to go back to; None: the focus stays
};

// In order, the first failure winning: a year of four digits; a start day, a start month, an end
// day and an end month, none blank; the start date, composed, a date under the process-wide
// short date format; the end date alike; the start not after the end (equal dates pass).
RangeCheck CheckRange(const RangeQuery &query);

// "Dal: " date 10, "  Al: " date 10, two blanks, destination 25, two blanks, vehicle 25,
// "  Targa: " plate 10, "  Litri: " litres 5, "  Km: " km 10, "  Costo: € " and the cost as stored.
QString SummaryLine(const trips::TSchedaViaggio &rec);
// The same line as Windows-1252 bytes, written at out (room for trips::kTripLineRoom); its end.
char *WriteSummaryLine(const rt::RecordView &rec, char *out);

// The departure dates and the figures of a summary, read from a record's trimmed bytes: the
// common forms ("dd/mm/yyyy" under that format; a sign, up to fifteen digits and one decimal
// separator) straight from the bytes, any other text through rt::StrToDate and rt::StrToFloat,
// with the same result and the same rt::ConvertError. Takes the process-wide formats as made.
// Dates are years 1 to 9999, as the date texts give them.
// Read from the bytes because the general conversions cost several times the whole reading of
// the archive: on the benchmark's 100 000 trips the summary of every plate takes 95-120 ms with
// these (1.6 to 2.3 times a raw read of the year's archive) and 450-510 ms (8 to 10 times) with
// rt::StrToDate and rt::StrToFloat on each trip's decoded text, which build strings for every
// field and, for every departure, ask for today's date, which reads the time zone.
class FieldConversions {
public:
    FieldConversions();
    // The date as the number yyyymmdd, which orders as the dates do.
    int dateKey(std::string_view text) const;
    static int dateKey(const QDate &date) { return date.year() * 10000 + date.month() * 100 + date.day(); }
    double number(std::string_view text) const;

private:
    bool m_dayMonthYear; // the short date format is "dd/mm/yyyy"
    char m_separator;    // the decimal separator, 0 when not '.' or ','
};

// The three running sums of a summary.
struct SummaryTotals {
    double litri = 0;
    double km = 0;
    double costi = 0;
};

// A trip the summary cannot take: its departure date or a figure (LitriTot, KmPercorsi,
// ImportoTot) does not convert, or adding the figure takes its sum beyond a double's range.
// card is the trip's number in the year's archive, 1 for the first record.
class TripError : public std::runtime_error {
public:
    enum Reason { Unreadable, SumTooLarge };
    TripError(qint64 card, int field, Reason reason);
    qint64 card;
    int field;
    Reason reason;
};

// What the summary says when it stops at such a trip: the card, the field and why. The archive
// error would send the user to the folder's permissions, where nothing is wrong.
QString TripErrorMessage(const TripError &e);
// What the summary says when every trip was added but the cost total cannot be written as an amount.
QString CostTotalTooLargeMessage();

// What "Stampa riepilogo" says instead of printing a summary that did not come whole: that it is
// incomplete because it stopped at such a trip, named as the summary's warning named it ...
QString NotPrintableMessage(const TripError &e);
// ... because the archive could not be read ...
QString NotPrintableArchiveMessage();
// ... or that its cost total cannot be written as an amount.
QString NotPrintableCostTotalMessage();

// What a summary is asked for, as the query hands it over: the plate and destination criteria as
// typed (partial keys, blanks kept), the range dates composed by the query's checks, both
// included, and the year's archive.
struct SummaryQuery {
    QString plate;
    QString destination;
    QString start, end;
    QString archive;
};

// Reads the year's archive at path (created empty when missing) from the first record to the
// last. A record is listed when its plate and destination match the criteria (partial keys,
// count of non-blank criteria given) and its departure date lies from start to end, both
// included; its line goes into lines with its number, then its litres, kilometres and cost are
// added to totals in that order. On a failure lines and totals keep what was reached, the archive
// is closed and the error goes on: a TripError for a listed trip that cannot be taken, an
// rt::ArchiveError for the archive itself.
void ReadSummary(const QString &path, const QList<forms::KeyCriterion> &criteria, int count,
                 const QString &start, const QString &end, forms::ListLines &lines, SummaryTotals &totals);

// The five lines that close the printed summary, after the trip lines.
QStringList PrintTrailer(const QString &interval, const QString &litri, const QString &km, const QString &costi);

} // namespace summary
