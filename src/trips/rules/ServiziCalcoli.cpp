#include "trips/rules/ServiziCalcoli.h"

#include "runtime/Numbers.h"
#include "runtime/Text.h"
#include "trips/rules/SchedaViaggio.h"

#include <cmath>

namespace trips {

namespace {
const QString kZero = QStringLiteral("0");
const QString kZeroAmount = QStringLiteral("0,00");

// An empty text counts as zero and is written back as the field's zero.
bool ReadNumber(QString &text, const QString &zero, double &value)
{
    if (rt::Trim(text).isEmpty())
        text = zero;
    return rt::TryStrToFloat(rt::Trim(text), value);
}

QString RowNumber(int field)
{
    return QStringLiteral("%1").arg((field - FirstRifornimento) / RifornimentoFieldCount + 1, 2, 10, QLatin1Char('0'));
}
} // namespace

KmTexts CalcolaKm(const QString &partenza, const QString &rientro)
{
    KmTexts out{partenza, rientro, QString()};
    double from = 0, to = 0;
    if (!ReadNumber(out.partenza, kZero, from))
        return {partenza, rientro, QString(), KmPartenza};
    if (!ReadNumber(out.rientro, kZero, to))
        return {partenza, rientro, QString(), KmRientro};
    // A difference beyond a double's range is no figure either.
    if (!std::isfinite(to - from))
        return {partenza, rientro, QString(), KmPercorsi};
    out.percorsi = rt::FloatToStr(to - from);
    return out;
}

RifTexts CalcolaRifornimenti(const RifTexts &in)
{
    // What a failed calculation gives: the texts as they were, and the field to blame.
    const auto fail = [&in](int field) {
        RifTexts bad = in;
        bad.badField = field;
        return bad;
    };
    RifTexts out = in;
    double litres = 0, amounts = 0;
    // Row by row, litres before amount: the first field that is not a number is the one the
    // user meets first on the card. The sums keep the row order all the same.
    for (int r = 0; r < kRifornimenti; ++r) {
        double v = 0;
        if (!ReadNumber(out.litri[size_t(r)], kZero, v))
            return fail(Rif(r, Litri));
        litres += v;
        if (!ReadNumber(out.importi[size_t(r)], kZeroAmount, v))
            return fail(Rif(r, Importo));
        amounts += v;
    }
    // A sum beyond a double's range is no figure: the card keeps what it shows.
    if (!std::isfinite(litres))
        return fail(LitriTot);
    if (!std::isfinite(amounts))
        return fail(ImportoTot);
    out.litriTot = rt::FloatToStr(litres);
    try {
        out.importoTot = rt::AmountText(rt::FloatToStr(amounts));
    } catch (const rt::ConvertError &) {
        return fail(ImportoTot); // rounded past the largest double
    }
    return out;
}

QString NotANumberWarning(int field)
{
    QString what;
    if (field == KmPartenza)
        what = QStringLiteral("i km alla partenza non sono");
    else if (field == KmRientro)
        what = QStringLiteral("i km al rientro non sono");
    else if ((field - FirstRifornimento) % RifornimentoFieldCount == Litri)
        what = QStringLiteral("i litri del rifornimento %1 non sono").arg(RowNumber(field));
    else
        what = QStringLiteral("l'importo del rifornimento %1 non è").arg(RowNumber(field));
    return QStringLiteral("Attenzione: %1 un numero valido.").arg(what);
}

namespace {
const char *FigureName(int field)
{
    return field == LitriTot ? "il totale dei litri" : field == ImportoTot ? "il totale degli importi" : "il numero dei km percorsi";
}
} // namespace

QString FigureTooLargeWarning(int field)
{
    return QStringLiteral("Attenzione: %1 è troppo grande per essere salvato in archivio come numero.")
        .arg(QLatin1String(FigureName(field)));
}

QString FigureWarning(int field, const QString &text)
{
    const QString stored = rt::Trim(text);
    double v = 0;
    if (!rt::TryStrToFloat(stored, v) || !std::isfinite(v))
        return FigureTooLargeWarning(field);
    // A number that is too long need not be large: a negative km total, or litres with decimals.
    const int width = SchedaViaggioLayout().field(field).width;
    if (stored.size() > width)
        return QStringLiteral("Attenzione: %1 è troppo lungo per essere salvato in archivio (al massimo %2 caratteri).")
            .arg(QLatin1String(FigureName(field)))
            .arg(width);
    return QString();
}

QString DigitsExitText(const QString &text)
{
    return rt::Trim(text).isEmpty() ? kZero : text;
}

QString AmountExitText(const QString &text)
{
    try {
        return rt::AmountText(text);
    } catch (const rt::ConvertError &) {
        return kZeroAmount;
    }
}

} // namespace trips
