#include "summary/SummaryRules.h"

#include "runtime/Dates.h"
#include "runtime/Numbers.h"
#include "runtime/RecordFile.h"
#include "runtime/Text.h"
#include "trips/TripList.h"

#include <cmath>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace summary {

using namespace trips;

namespace {
const char *const kMonths[12] = {"gennaio", "febbraio", "marzo",     "aprile",  "maggio",   "giugno",
                                 "luglio",  "agosto",   "settembre", "ottobre", "novembre", "dicembre"};
} // namespace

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
        name[0] = name[0].toUpper();
        out.append(name);
    }
    return out;
}

bool IsDayItem(const QString &text)
{
    return DayItems().contains(rt::Trim(text));
}

QString MonthPart(const QString &text)
{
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
    if (part.isEmpty())
        return QString();
    return rt::Trim(day) + part + rt::Trim(year);
}

char *WriteSummaryLine(const rt::RecordView &rec, char *out)
{
    forms::LineBuilder b(out);
    // "\x80" is the euro sign in Windows-1252.
    return PutTripLineHead(b, rec).put("  Km: ").pad(rec.raw(KmPercorsi), 10).put("  Costo: \x80 ")
        .put(rec.trimmed(ImportoTot)).end();
}

QString SummaryLine(const TSchedaViaggio &rec)
{
    char line[kTripLineRoom];
    return rt::FromCp1252(line, int(WriteSummaryLine(rec.view(), line) - line));
}

namespace {

// A conversion remembered by the text it was made from: the trips of a year repeat their
// departure dates and many of their figures. Past a few thousand texts the others are simply
// converted, so the memory stays small whatever the archive holds.
template <class T, T (*Convert)(const QString &)>
class Remembered {
public:
    T operator()(std::string_view text)
    {
        if (const auto known = m_known.find(text); known != m_known.end())
            return known->second;
        const T value = Convert(rt::FromCp1252(text.data(), int(text.size()))); // throws as Convert does
        if (m_known.size() < kMost)
            m_known.emplace(m_texts.emplace_back(text), value);
        return value;
    }

private:
    static constexpr size_t kMost = 4096;
    std::deque<std::string> m_texts; // the keys' bytes, which never move
    std::unordered_map<std::string_view, T> m_known;
};

// Adds the number in text, converted by convert, to sum; a sum beyond a double's range is no
// number, like the text that is not one, and leaves sum as it was.
template <class Convert>
void AddNumber(double &sum, Convert &convert, std::string_view text)
{
    const double next = sum + convert(text);
    if (!std::isfinite(next))
        throw rt::ConvertError(rt::FromCp1252(text.data(), int(text.size())));
    sum = next;
}

} // namespace

void ReadSummary(const QString &path, const QList<forms::KeyCriterion> &criteria, int count,
                 const QString &start, const QString &end, forms::ListLines &lines, SummaryTotals &totals)
{
    rt::RecordFile file(path, kSchedaViaggioSize);
    file.open(rt::RecordFile::ReadAction);
    lines.reserve(file.count(), kTripLineRoom);
    const rt::RecordLayout &layout = SchedaViaggioLayout();
    const forms::KeyMatch matches(criteria, count);
    // The range is converted when the first record needs it: records rejected by their plate or
    // destination cost no date conversion.
    std::optional<QDate> from, to;
    Remembered<QDate, rt::StrToDate> date;
    Remembered<double, rt::StrToFloat> litri, km, costi;
    while (!file.atEnd()) {
        const rt::RecordView rec = file.readView(layout);
        if (!matches(rec))
            continue;
        if (!from) {
            from = rt::StrToDate(start);
            to = rt::StrToDate(end);
        }
        const QDate departure = date(rec.trimmed(DataPartenza));
        if (departure < *from || departure > *to)
            continue;
        lines.add(file.position(), kTripLineRoom, [&rec](char *at) { return WriteSummaryLine(rec, at); });
        AddNumber(totals.litri, litri, rec.trimmed(LitriTot));
        AddNumber(totals.km, km, rec.trimmed(KmPercorsi));
        AddNumber(totals.costi, costi, rec.trimmed(ImportoTot));
    }
    file.close();
}

QStringList PrintTrailer(const QString &interval, const QString &litri, const QString &km, const QString &costi)
{
    const auto caption = [](const char *text) { return QString::fromUtf8(text).leftJustified(35, u' '); };
    return {QStringLiteral("- - - - - - - - - - - - - - - -"),
            caption("INTERVALLO SELEZIONATO:") + rt::Trim(interval),
            caption("TOTALE LITRI CARBURANTE:") + rt::Trim(litri),
            caption("KM PERCORSI:") + rt::Trim(km),
            caption("TOTALE COSTI CARBURANTE:") + QStringLiteral("€ ") + rt::Trim(costi)};
}

} // namespace summary
