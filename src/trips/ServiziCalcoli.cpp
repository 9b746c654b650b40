/*
 * Applies the trip card's arithmetic to the field texts: blank inputs become zero texts in the
 * returned copy, each text is trimmed and parsed with rt::TryStrToFloat, and any unreadable input
 * or result too large to hold gives the all-zero set rather than partial results.
 */
#include "trips/ServiziCalcoli.h"

#include "runtime/Numbers.h"
#include "runtime/Text.h"

#include <cmath>

namespace trips {

namespace {
const QString kZero = QStringLiteral("0");
const QString kZeroAmount = QStringLiteral("0,00");
} // namespace

// Non-blank readings stay untrimmed in the result; for example, 1200 and 1150 give -50 as the
// travelled text.
KmTexts CalcolaKm(const QString &partenza, const QString &rientro)
{
    KmTexts out{partenza, rientro, QString()};
    if (rt::Trim(out.partenza).isEmpty())
        out.partenza = kZero;
    if (rt::Trim(out.rientro).isEmpty())
        out.rientro = kZero;
    double from = 0, to = 0;
    // A difference beyond a double's range is no number either.
    if (!rt::TryStrToFloat(rt::Trim(out.partenza), from) || !rt::TryStrToFloat(rt::Trim(out.rientro), to)
        || !std::isfinite(to - from))
        return {kZero, kZero, kZero};
    out.percorsi = rt::FloatToStr(to - from);
    return out;
}

RifTexts CalcolaRifornimenti(const RifTexts &in)
{
    RifTexts out = in;
    RifTexts zeros;
    zeros.litri.fill(kZero);
    zeros.importi.fill(kZeroAmount);
    zeros.litriTot = kZero;
    zeros.importoTot = kZeroAmount;

    // Amounts are checked before litres, and the first bad text returns zeros, so the blank-filled
    // fields of out are dropped too.
    double amounts = 0;
    for (QString &t : out.importi) {
        if (rt::Trim(t).isEmpty())
            t = kZeroAmount;
        double v = 0;
        if (!rt::TryStrToFloat(rt::Trim(t), v))
            return zeros;
        amounts += v;
    }
    double litres = 0;
    for (QString &t : out.litri) {
        if (rt::Trim(t).isEmpty())
            t = kZero;
        double v = 0;
        if (!rt::TryStrToFloat(rt::Trim(t), v))
            return zeros;
        litres += v;
    }
    try {
        out.litriTot = rt::FloatToStr(litres);
        out.importoTot = rt::AmountText(rt::FloatToStr(amounts));
    } catch (const rt::ConvertError &) {
        return zeros; // a sum beyond a double's range is no number
    }
    return out;
}

QString DigitsExitText(const QString &text)
{
    return rt::Trim(text).isEmpty() ? kZero : text;
}

// rt::AmountText throws ConvertError on a text it cannot read, which becomes the zero amount.
QString AmountExitText(const QString &text)
{
    try {
        return rt::AmountText(text);
    } catch (const rt::ConvertError &) {
        return kZeroAmount;
    }
}

} // namespace trips
