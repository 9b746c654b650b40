#include "Numbers.h"

#include "FormatSettings.h"
#include "Text.h"

#include <cmath>
#include <cstdio>

namespace rt {

ConvertError::ConvertError(const QString &text)
    : std::runtime_error(("'" + text + "' non è un valore valido").toStdString())
{
}

bool TryStrToFloat(const QString &text, double &value)
{
    const QString s = Trim(text);
    const QChar sep = DecimalSeparator();
    QByteArray c; // normalised for strtod in the C locale
    qsizetype i = 0;
    const qsizetype n = s.size();
    if (i < n && (s[i] == u'+' || s[i] == u'-'))
        c.append(char(s[i++].unicode()));
    int digits = 0;
    while (i < n && s[i].isDigit() && s[i].unicode() < 128) {
        c.append(char(s[i++].unicode()));
        ++digits;
    }
    if (i < n && s[i] == sep) {
        c.append('.');
        ++i;
        while (i < n && s[i].unicode() >= '0' && s[i].unicode() <= '9') {
            c.append(char(s[i++].unicode()));
            ++digits;
        }
    }
    if (digits == 0)
        return false;
    if (i < n && (s[i] == u'e' || s[i] == u'E')) {
        c.append('e');
        ++i;
        if (i < n && (s[i] == u'+' || s[i] == u'-'))
            c.append(char(s[i++].unicode()));
        int expDigits = 0;
        while (i < n && s[i].unicode() >= '0' && s[i].unicode() <= '9') {
            c.append(char(s[i++].unicode()));
            ++expDigits;
        }
        if (expDigits == 0)
            return false;
    }
    if (i != n)
        return false;
    char *end = nullptr;
    const double v = std::strtod(c.constData(), &end);
    if (end == nullptr || *end != '\0' || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

double StrToFloat(const QString &text)
{
    double v = 0;
    if (!TryStrToFloat(text, v))
        throw ConvertError(text);
    return v;
}

QString FloatToStr(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (value == 0)
        return QStringLiteral("0");

    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
    // buf: d.dddddddddddddde[+-]xx
    QString digits;
    const char *p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p != '.')
            digits.append(QChar(*p));
    const int exp = std::atoi(p + 1);
    while (digits.size() > 1 && digits.endsWith(u'0'))
        digits.chop(1);

    const QChar sep = DecimalSeparator();
    QString out = value < 0 ? QStringLiteral("-") : QString();
    const double rounded = std::fabs(std::strtod(buf, nullptr));
    if (exp + 1 > 15 || rounded < 0.00001) {
        out += digits.left(1);
        if (digits.size() > 1)
            out += sep + digits.mid(1);
        out += u'E';
        if (exp < 0)
            out += u'-';
        out += QString::number(std::abs(exp));
        return out;
    }
    if (exp >= 0) {
        QString intPart = digits.left(exp + 1);
        while (intPart.size() < exp + 1)
            intPart.append(u'0');
        out += intPart;
        const QString frac = digits.mid(exp + 1);
        if (!frac.isEmpty())
            out += sep + frac;
    } else {
        out += u'0';
        out += sep;
        out += QString(-exp - 1, u'0');
        out += digits;
    }
    return out;
}

double Rounder(double &X, int Digits)
{
    long double factor = 1;
    for (int i = 0; i < Digits; ++i)
        factor *= 10;
    const long double scaled = static_cast<long double>(X) * factor + 0.5L;
    return static_cast<double>(std::trunc(scaled) / factor);
}

QString AmountText(const QString &text)
{
    if (Trim(text).isEmpty())
        return QStringLiteral("0,00");
    double v = StrToFloat(text);
    QString t = FloatToStr(Rounder(v, 4));
    const QChar sep = DecimalSeparator();
    if (!t.contains(sep))
        t += sep + QStringLiteral("00");
    const QString last2 = RightStr(t, 2);
    if (last2.size() == 2 && last2[0] == sep && last2[1] >= u'0' && last2[1] <= u'9')
        t = Trim(t) + u'0';
    return t;
}

} // namespace rt
