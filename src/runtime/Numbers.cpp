/*
 * Converts between doubles and text under DecimalSeparator without using the process locale.
 * TryStrToFloat checks the text by hand and rewrites it in the C form that std::from_chars reads.
 * FloatToStr formats through std::to_chars at 15 significant digits and rebuilds either a plain or
 * an "E" text with the separator. AmountText chains StrToFloat, Rounder and FloatToStr.
 */
#include "Numbers.h"

#include "FormatSettings.h"
#include "Text.h"

#include <charconv>
#include <cmath>

namespace rt {

ConvertError::ConvertError(const QString &text)
    : std::runtime_error(("'" + text + "' non è un valore valido").toStdString())
{
}

bool TryStrToFloat(const QString &text, double &value)
{
    const QString s = Trim(text);
    const QChar sep = DecimalSeparator();
    // Normalised to the form std::from_chars reads: '-' only, '.' as separator. from_chars
    // ignores the process locale, which QApplication sets from the desktop's language.
    QByteArray c;
    qsizetype i = 0;
    const qsizetype n = s.size();
    // A "+" is checked but not copied, because from_chars does not accept a leading plus.
    if (i < n && (s[i] == u'+' || s[i] == u'-')) {
        if (s[i] == u'-')
            c.append('-');
        ++i;
    }
    int digits = 0;
    // For "0,0012" the digits are 0,0,0,1,2, so firstNonZero is 3 and intDigits is 1.
    int firstNonZero = -1; // index of the first significant digit among all digits
    const auto takeDigit = [&] {
        if (firstNonZero < 0 && s[i] != u'0')
            firstNonZero = digits;
        c.append(char(s[i++].unicode()));
        ++digits;
    };
    while (i < n && s[i].unicode() >= '0' && s[i].unicode() <= '9')
        takeDigit();
    const int intDigits = digits; // before the separator
    // Any other separator stops the scan and fails at the end check: "1.5" is rejected when the
    // separator is ",".
    if (i < n && s[i] == sep) {
        c.append('.');
        ++i;
        while (i < n && s[i].unicode() >= '0' && s[i].unicode() <= '9')
            takeDigit();
    }
    // "-" and "," alone are rejected, while ",5" is accepted.
    if (digits == 0)
        return false;
    long long exponent = 0;
    if (i < n && (s[i] == u'e' || s[i] == u'E')) {
        c.append('e');
        ++i;
        bool negative = false;
        if (i < n && (s[i] == u'+' || s[i] == u'-')) {
            negative = s[i] == u'-';
            c.append(char(s[i++].unicode()));
        }
        int expDigits = 0;
        while (i < n && s[i].unicode() >= '0' && s[i].unicode() <= '9') {
            // The stored exponent stops growing at about 100000 so it cannot overflow, but every
            // digit still goes to from_chars.
            if (exponent < 100000)
                exponent = exponent * 10 + (s[i].unicode() - '0');
            c.append(char(s[i++].unicode()));
            ++expDigits;
        }
        if (expDigits == 0)
            return false;
        if (negative)
            exponent = -exponent;
    }
    if (i != n)
        return false;
    double v = 0;
    const auto [end, ec] = std::from_chars(c.constData(), c.constData() + c.size(), v, std::chars_format::general);
    if (end != c.constData() + c.size())
        return false;
    if (ec == std::errc::result_out_of_range) {
        // Too small for a double reads as zero, as it always has; too large is not a number.
        const long long magnitude = exponent + (intDigits - firstNonZero - 1);
        if (firstNonZero >= 0 && magnitude >= 0)
            return false;
        // The sign of the input is kept on the zero.
        v = c.startsWith('-') ? -0.0 : 0.0;
    } else if (ec != std::errc()) {
        return false;
    }
    if (!std::isfinite(v))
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
    // No text is ever written for an infinity or a NaN: it would not read back as a number.
    if (!std::isfinite(value))
        throw ConvertError(QStringLiteral("%1").arg(value));
    // -0.0 also compares equal here and gives "0".
    if (value == 0)
        return QStringLiteral("0");

    // 15 significant digits, through to_chars: snprintf would follow the process locale.
    char buf[64];
    // Scientific form with 14 decimals gives 15 significant digits: 1234.5 becomes
    // "1.23450000000000e+03".
    const auto res = std::to_chars(buf, buf + sizeof buf - 1, std::fabs(value), std::chars_format::scientific, 14);
    *res.ptr = '\0';
    // buf: d.dddddddddddddde[+-]xx
    QString digits;
    const char *p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p != '.')
            digits.append(QChar(*p));
    const char *expText = p + 1;
    if (*expText == '+')
        ++expText;
    int exp = 0;
    std::from_chars(expText, res.ptr, exp);
    // The digits "123450000000000" shrink to "12345", with exp 3.
    while (digits.size() > 1 && digits.endsWith(u'0'))
        digits.chop(1);

    const QChar sep = DecimalSeparator();
    QString out = value < 0 ? QStringLiteral("-") : QString();
    double rounded = 0;
    // The test uses the value rounded to 15 digits: 0.0000099999999999999 rounds to 1e-05 and is
    // written plainly as "0,00001".
    std::from_chars(buf, res.ptr, rounded);
    // More than 15 integer digits or a tiny value switches to the E form: 1e15 gives "1E15", and
    // 1.5e-7 gives "1,5E-7".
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
        // Digits "12345" with exp 3 give "1234,5", and digits "12" with exp 4 are padded to
        // "12000".
        QString intPart = digits.left(exp + 1);
        while (intPart.size() < exp + 1)
            intPart.append(u'0');
        out += intPart;
        const QString frac = digits.mid(exp + 1);
        if (!frac.isEmpty())
            out += sep + frac;
    } else {
        // Digits "15" with exp -3 give "0," then "00" then "15", which is "0,0015".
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
    // A half is added, then the result is truncated: 1.23456 at 4 becomes 12345.6+0.5 = 12346.1,
    // which truncates to 12346 and gives 1.2346. X itself is left unchanged.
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
    // A single decimal gets a trailing zero: "12,5" becomes "12,50".
    if (last2.size() == 2 && last2[0] == sep && last2[1] >= u'0' && last2[1] <= u'9')
        t = Trim(t) + u'0';
    return t;
}

} // namespace rt
