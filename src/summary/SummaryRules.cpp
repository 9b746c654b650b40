#include "summary/SummaryRules.h"

#include "runtime/Dates.h"
#include "runtime/Numbers.h"
#include "runtime/RecordFile.h"
#include "runtime/Text.h"
#include "trips/TripList.h"

#include <cmath>
#include <optional>

namespace summary {

using forms::Pad;
using namespace trips;

namespace {
const char *const kMonths[12] = {"gennaio", "febbraio", "marzo",     "aprile",  "maggio",   "giugno",
                                 "luglio",  "agosto",   "settembre", "ottobre", "novembre", "dicembre"};
// Adds the number in text to sum; a sum beyond a double's range is no number, like the text
// that is not one, and leaves sum as it was.
void AddNumber(double &sum, const QString &text)
{
    const double next = sum + rt::StrToFloat(text);
    if (!std::isfinite(next))
        throw rt::ConvertError(text);
    sum = next;
}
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

QString SummaryLine(const TSchedaViaggio &rec)
{
    return trips::TripLineHead(rec) + QStringLiteral("  Km: ") + Pad(rec.text(KmPercorsi), 10)
         + QStringLiteral("  Costo: € ") + rec.text(ImportoTot);
}

void ReadSummary(const QString &path, const QList<forms::KeyCriterion> &criteria, int count,
                 const QString &start, const QString &end, std::vector<forms::ListLine> &lines,
                 SummaryTotals &totals)
{
    rt::RecordFile file(path, kSchedaViaggioSize);
    file.open(rt::RecordFile::ReadAction);
    // The range is converted when the first record needs it: records rejected by their plate or
    // destination cost no date conversion.
    std::optional<QDate> from, to;
    TSchedaViaggio rec;
    while (!file.atEnd()) {
        file.read(rec);
        if (!forms::MatchesAll(rec, criteria, count))
            continue;
        if (!from) {
            from = rt::StrToDate(start);
            to = rt::StrToDate(end);
        }
        const QDate departure = rt::StrToDate(rec.text(DataPartenza));
        if (departure < *from || departure > *to)
            continue;
        lines.push_back({SummaryLine(rec), file.position()});
        AddNumber(totals.litri, rec.text(LitriTot));
        AddNumber(totals.km, rec.text(KmPercorsi));
        AddNumber(totals.costi, rec.text(ImportoTot));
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
