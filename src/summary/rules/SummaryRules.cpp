/*
 * Checks a summary query, builds its range dates, formats trip lines and reads a year's trip
 * archive into lines and three running sums. CheckRange runs its checks in a fixed order and hands
 * back the composed start and end dates, which ReadSummary later turns into yyyymmdd keys. It
 * compares each matching record's departure date against those keys. FieldConversions reads dates
 * and figures straight from record bytes and falls back to the rt conversions for any other form.
 * A trip that cannot be taken stops the read with a TripError, which the message functions turn
 * into the user's warning or print refusal.
 */
#include "summary/rules/SummaryRules.h"

#include "runtime/Dates.h"
#include "runtime/FormatSettings.h"
#include "runtime/Numbers.h"
#include "runtime/RecordFile.h"
#include "runtime/Text.h"
#include "trips/rules/TripList.h"

#include <cmath>
#include <optional>
#include <string_view>

namespace summary {

using namespace trips;

namespace {
// Lower-case names in calendar order, so index plus one is the month number; MonthItems
// capitalises them for display and MonthPart compares against them after lower-casing.
const char *const kMonths[12] = {"gennaio", "febbraio", "marzo",     "aprile",  "maggio",   "giugno",
                                 "luglio",  "agosto",   "settembre", "ottobre", "novembre", "dicembre"};
} // namespace

// Zero-padded to two digits, so "7" is never an item, only "07".
QStringList DayItems()
{
    QStringList out;
    for (int d = 1; d <= 31; ++d)
        out.append(QStringLiteral("%1").arg(d, 2, 10, QLatin1Char('0')));
    return out;
}

QStringList MonthItems()
{
    QStringList out;
    for (const char *m : kMonths) {
        QString name = QString::fromLatin1(m);
        // Only the first letter is raised: "gennaio" becomes "Gennaio".
        name[0] = name[0].toUpper();
        out.append(name);
    }
    return out;
}

bool IsDayItem(const QString &text)
{
    // Rebuilds the 31 items on every call; " 07 " matches after trimming, "7" does not.
    return DayItems().contains(rt::Trim(text));
}

QString MonthPart(const QString &text)
{
    // "Marzo " lowers to "marzo", matches index 2 and gives "/03/".
    const QString name = rt::Trim(rt::LowerAZ(text));
    for (int i = 0; i < 12; ++i) {
        if (name == QLatin1String(kMonths[i]))
            return QStringLiteral("/%1/").arg(i + 1, 2, 10, QLatin1Char('0'));
    }
    return QString();
}

QString ComposeRangeDate(const QString &day, const QString &month, const QString &year)
{
    const QString part = MonthPart(month);
    // An unknown month gives an empty result without looking at the day or the year.
    if (part.isEmpty())
        return QString();
    // Day "07", month "marzo" and a year give "07/03/" followed by that year; the day text itself
    // is not checked here.
    return rt::Trim(day) + part + rt::Trim(year);
}

RangeCheck CheckRange(const RangeQuery &query)
{
    RangeCheck check;
    // Fills the shared check and returns a copy, so start and end keep whatever was composed
    // before the failing step.
    const auto fail = [&check](RangeCheck::Failure failure, const QString &message, bool warning, QueryField focus) {
        check.failure = failure;
        check.message = message;
        check.warning = warning;
        check.focus = focus;
        return check;
    };
    // The year names the archive in the program folder: four digits and nothing else, so that no
    // pasted text can name a file elsewhere.
    if (!IsYearText(query.year))
        return fail(RangeCheck::Year, QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."),
                    true, QueryField::Anno);
    // The table holds references into query and is walked in the order the user is sent back
    // through the fields; the first blank one wins.
    const struct {
        const QString &text;
        RangeCheck::Failure failure;
        QueryField field;
        const char *message;
    } required[] = {
        {query.startDay, RangeCheck::StartDay, QueryField::GiornoInizio,
         "Attenzione: indicare il giorno di inizio intervallo selezionandolo dall'elenco a cascata."},
        {query.startMonth, RangeCheck::StartMonth, QueryField::MeseInizio,
         "Attenzione: indicare il mese di inizio intervallo selezionandolo dall'elenco a cascata."},
        {query.endDay, RangeCheck::EndDay, QueryField::GiornoFine,
         "Attenzione: indicare il giorno di fine intervallo selezionandolo dall'elenco a cascata."},
        {query.endMonth, RangeCheck::EndMonth, QueryField::MeseFine,
         "Attenzione: indicare il mese di fine intervallo selezionandolo dall'elenco a cascata."},
    };
    for (const auto &r : required)
        if (rt::Trim(r.text).isEmpty())
            return fail(r.failure, QString::fromUtf8(r.message), true, r.field);

    // A composed date that does not exist (31 February) names itself and the end it is.
    const auto noSuchDate = [&fail](const QString &date, const char *which, RangeCheck::Failure failure,
                                    QueryField field) {
        return fail(failure,
                    QStringLiteral("Attenzione: la data ") + rt::Trim(date) + QStringLiteral(" di ")
                        + QLatin1String(which)
                        + QStringLiteral(" intervallo non esiste.\n\r\n\rPer poter visualizzare il riepilogo è "
                                         "necessario indicare una data valida."),
                    false, field);
    };
    // The end's own startYear and endYear texts are used, not query.year.
    check.start = ComposeRangeDate(query.startDay, query.startMonth, query.startYear);
    if (!rt::IsDate(check.start))
        return noSuchDate(check.start, "inizio", RangeCheck::StartDate, QueryField::GiornoInizio);
    check.end = ComposeRangeDate(query.endDay, query.endMonth, query.endYear);
    if (!rt::IsDate(check.end))
        return noSuchDate(check.end, "fine", RangeCheck::EndDate, QueryField::GiornoFine);
    // Trimmed copies are used only to build the order message.
    const QString start = rt::Trim(check.start);
    const QString end = rt::Trim(check.end);
    // Compared as dates, so a start equal to the end passes.
    if (rt::StrToDate(check.start) > rt::StrToDate(check.end))
        return fail(RangeCheck::Order,
                    QStringLiteral("Attenzione: la data di fine intervallo (") + end
                        + QStringLiteral(") non può essere anteriore a quella di inizio intervallo (") + start
                        + QStringLiteral(").\n\r\n\rPer poter visualizzare il riepilogo è necessario indicare un "
                                         "intervallo di tempo valido."),
                    false, QueryField::None);
    return check;
}

char *WriteSummaryLine(const rt::RecordView &rec, char *out)
{
    // PutTripLineHead writes everything up to the litres; km is padded to 10 characters and the
    // cost goes out trimmed, as stored.
    forms::LineBuilder b(out);
    // "\x80" is the euro sign in Windows-1252.
    return PutTripLineHead(b, rec).put("  Km: ").pad(rec.raw(KmPercorsi), 10).put("  Costo: \x80 ")
        .put(rec.trimmed(ImportoTot)).end();
}

QString SummaryLine(const TSchedaViaggio &rec)
{
    char line[kTripLineRoom];
    // The length is the end pointer that WriteSummaryLine returns, minus the buffer start.
    return rt::FromCp1252(line, int(WriteSummaryLine(rec.view(), line) - line));
}

// Both settings are read once, so a format changed after construction is not seen. Any separator
// other than ',' or '.' sets 0, which turns off the fast decimal path.
FieldConversions::FieldConversions()
    : m_dayMonthYear(rt::ShortDateFormat() == QLatin1String("dd/mm/yyyy")),
      m_separator(rt::DecimalSeparator() == u',' ? ',' : rt::DecimalSeparator() == u'.' ? '.' : 0)
{
}

namespace {

bool Digit(char c) { return c >= '0' && c <= '9'; }

QString Text(std::string_view bytes) { return rt::FromCp1252(bytes.data(), int(bytes.size())); }

} // namespace

int FieldConversions::dateKey(std::string_view t) const
{
    // The fast path needs exactly ten bytes with slashes at positions 2 and 5 and digits
    // everywhere else, and only under the "dd/mm/yyyy" format.
    if (m_dayMonthYear && t.size() == 10 && t[2] == '/' && t[5] == '/' && Digit(t[0]) && Digit(t[1]) && Digit(t[3])
        && Digit(t[4]) && Digit(t[6]) && Digit(t[7]) && Digit(t[8]) && Digit(t[9])) {
        const int d = (t[0] - '0') * 10 + (t[1] - '0'), m = (t[3] - '0') * 10 + (t[4] - '0');
        const int y = (t[6] - '0') * 1000 + (t[7] - '0') * 100 + (t[8] - '0') * 10 + (t[9] - '0');
        // Day 31 of month 2, or year 0000, falls through to rt::StrToDate, which decides the
        // outcome as it does for any other text.
        if (y >= 1 && QDate::isValid(y, m, d))
            return y * 10000 + m * 100 + d;
    }
    // Converts through the general parser, then keys the QDate with the static overload.
    return dateKey(rt::StrToDate(Text(t))); // throws as it does
}

double FieldConversions::number(std::string_view t) const
{
    // Up to fifteen digits are a whole number below 2^53 and the divisor a power of ten that a
    // double holds exactly: one division rounds as the reading of the decimal text does.
    static constexpr double kTens[16] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const char *p = t.data(), *const end = p + t.size();
    // The sign is remembered and skipped; digits are accumulated without it.
    const bool negative = p != end && *p == '-';
    if (p != end && (*p == '-' || *p == '+'))
        ++p;
    quint64 whole = 0;
    const char *const wholeFrom = p;
    for (; p != end && Digit(*p); ++p)
        whole = whole * 10 + quint64(*p - '0');
    ptrdiff_t decimals = 0;
    // A separator counts only with a whole digit before it and a digit after it. ",5" or "5,"
    // leaves p short of end and goes to the general path.
    if (m_separator && p != wholeFrom && end - p >= 2 && *p == m_separator && Digit(p[1])) {
        const char *const from = ++p;
        for (; p != end && Digit(*p); ++p)
            whole = whole * 10 + quint64(*p - '0');
        decimals = p - from;
    }
    // Counts the digits on both sides of the separator: "12,50" gives 4.
    const ptrdiff_t digits = (p - wholeFrom) - (decimals ? 1 : 0);
    // Empty text, more than fifteen digits or any stray byte goes to rt::StrToFloat, which gives
    // its own result or ConvertError.
    if (digits == 0 || digits > 15 || p != end)
        return rt::StrToFloat(Text(t)); // throws as it does
    // For "-12,50", whole is 1250 and decimals is 2, so 1250/100 gives 12.5, then the sign makes
    // it -12.5.
    const double v = double(whole) / kTens[decimals];
    return negative ? -v : v;
}

// what() names only the card number; field and reason are kept for the Italian messages.
TripError::TripError(qint64 card, int field, Reason reason)
    : std::runtime_error("trip " + std::to_string(card) + " not taken"), card(card), field(field), reason(reason)
{
}

namespace {

// The trip where the summary stopped and why, as a clause of a sentence.
QString TripErrorClause(const TripError &e)
{
    const QString card = QString::number(e.card);
    // The field picks which sum is named. Any field other than LitriTot or KmPercorsi is named as
    // the sum of the amounts.
    if (e.reason == TripError::SumTooLarge) {
        const char *sum = e.field == LitriTot ? "la somma dei litri" : e.field == KmPercorsi ? "la somma dei km percorsi"
                                                                                          : "la somma degli importi";
        return QStringLiteral("con la scheda n. %1 dell'archivio %2 diventa troppo grande per essere calcolata")
            .arg(card, QLatin1String(sum));
    }
    // The fields as the trip card names them.
    const char *what = e.field == DataPartenza ? "la data di partenza"
                       : e.field == LitriTot   ? "il totale dei litri"
                       : e.field == KmPercorsi ? "il numero dei km percorsi"
                                               : "il totale degli importi";
    // DataPartenza, LitriTot and KmPercorsi have their own names; every other field is named as
    // the total of the amounts.
    return QStringLiteral("nella scheda n. %1 dell'archivio non è possibile leggere %2").arg(card, QLatin1String(what));
}

// What the user can do about it, as a paragraph of its own.
QString TripErrorAdvice(const TripError &e)
{
    // "\n\r\n\r" sets the advice apart as its own paragraph, as in the range messages.
    return QStringLiteral("\n\r\n\r")
         + (e.reason == TripError::SumTooLarge
                ? QStringLiteral("Controllare la scheda nel Registro Viaggi.")
                : QStringLiteral("Correggere la scheda nel Registro Viaggi per ottenere il riepilogo completo."));
}

const QString kNotPrintable = QStringLiteral("Operazione di stampa non applicabile: ");

} // namespace

QString TripErrorMessage(const TripError &e)
{
    // The clause is phrased to fit inside both this sentence and the print refusal.
    return QStringLiteral("Attenzione: ") + TripErrorClause(e) + QStringLiteral(", quindi il riepilogo si ferma a questa scheda.")
         + TripErrorAdvice(e);
}

QString CostTotalTooLargeMessage()
{
    return QStringLiteral("Attenzione: il totale dei costi carburante è troppo grande per essere mostrato come importo.");
}

QString NotPrintableMessage(const TripError &e)
{
    return kNotPrintable + QStringLiteral("il riepilogo è incompleto, perché ") + TripErrorClause(e) + u'.'
         + TripErrorAdvice(e);
}

QString NotPrintableArchiveMessage()
{
    return kNotPrintable + QStringLiteral("il riepilogo è incompleto, perché il sistema non permette di accedere all'archivio.");
}

QString NotPrintableCostTotalMessage()
{
    return kNotPrintable + QStringLiteral("il totale dei costi carburante è troppo grande per essere mostrato come importo.");
}

namespace {

// Adds the figure of field to sum. A text that is no number, and a sum beyond a double's range,
// stop the summary at this trip; sum keeps what it had.
void AddNumber(double &sum, const FieldConversions &convert, const rt::RecordView &rec, int field, qint64 card)
{
    // value stays 0 until conversion succeeds, and the catch turns the conversion failure into an
    // Unreadable TripError for this card and field.
    double value = 0;
    try {
        value = convert.number(rec.trimmed(field));
    } catch (const rt::ConvertError &) {
        throw TripError(card, field, TripError::Unreadable);
    }
    const double next = sum + value;
    // The new sum is checked before it is stored, so a sum that would overflow to infinity leaves
    // the old total in place.
    if (!std::isfinite(next))
        throw TripError(card, field, TripError::SumTooLarge);
    sum = next;
}

} // namespace

void ReadSummary(const QString &path, const QList<forms::KeyCriterion> &criteria, int count,
                 const QString &start, const QString &end, forms::ListLines &lines, SummaryTotals &totals)
{
    // The record size fixes how the file is cut into cards.
    rt::RecordFile file(path, kSchedaViaggioSize);
    file.open(rt::RecordFile::ReadAction);
    // Space is reserved for every record, matching or not.
    lines.reserve(file.count(), kTripLineRoom);
    const rt::RecordLayout &layout = SchedaViaggioLayout();
    const forms::KeyMatch matches(criteria, count);
    // The range is converted when the first record needs it: records rejected by their plate or
    // destination cost no date conversion.
    std::optional<int> from, to;
    const FieldConversions convert;
    while (!file.atEnd()) {
        const rt::RecordView rec = file.readView(layout);
        if (!matches(rec))
            continue;
        // The range is converted only once, on the first record that matches. If no record
        // matches, start and end are never parsed.
        if (!from) {
            from = FieldConversions::dateKey(rt::StrToDate(start));
            to = FieldConversions::dateKey(rt::StrToDate(end));
        }
        // Read after readView, so the first record gives 1.
        const qint64 card = file.position(); // the record just read, counted from 1
        int departure = 0;
        try {
            departure = convert.dateKey(rec.trimmed(DataPartenza));
        } catch (const rt::ConvertError &) {
            throw TripError(card, DataPartenza, TripError::Unreadable);
        }
        // Both ends are included: a departure equal to either key is listed.
        if (departure < *from || departure > *to)
            continue;
        // The line goes in before the sums. If a figure then fails, this trip's line is already
        // listed, and any figure added before the failing one is already in totals.
        lines.add(card, kTripLineRoom, [&rec](char *at) { return WriteSummaryLine(rec, at); });
        // Litres, km and cost are added in this order, and the first one that fails stops the
        // read.
        AddNumber(totals.litri, convert, rec, LitriTot, card);
        AddNumber(totals.km, convert, rec, KmPercorsi, card);
        AddNumber(totals.costi, convert, rec, ImportoTot, card);
    }
    file.close();
}

QStringList PrintTrailer(const QString &interval, const QString &litri, const QString &km, const QString &costi)
{
    // Captions are padded to 35 characters so the values line up in one column.
    const auto caption = [](const char *text) { return QString::fromUtf8(text).leftJustified(35, u' '); };
    // The dashed rule, then the interval and the three totals; only the cost gets the euro sign.
    return {QStringLiteral("- - - - - - - - - - - - - - - -"),
            caption("INTERVALLO SELEZIONATO:") + rt::Trim(interval),
            caption("TOTALE LITRI CARBURANTE:") + rt::Trim(litri),
            caption("KM PERCORSI:") + rt::Trim(km),
            caption("TOTALE COSTI CARBURANTE:") + QStringLiteral("€ ") + rt::Trim(costi)};
}

} // namespace summary
