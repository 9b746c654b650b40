#pragma once
// Number texts under the process-wide decimal separator.
#include <QString>
#include <stdexcept>

namespace rt {

// A text that is not a number (or a date) where one was required.
class ConvertError : public std::runtime_error {
public:
    explicit ConvertError(const QString &text);
};

// Optional sign, digits, one decimal separator, optional exponent; outer blanks allowed.
// "." and thousands separators are rejected when the separator is ",". A value beyond a
// double's range ("1E400") is not a number; one too small for it reads as zero.
// None of the number rules depends on the process locale.
bool TryStrToFloat(const QString &text, double &value);
double StrToFloat(const QString &text); // throws ConvertError

// The general number text: at most 15 significant digits, the process-wide separator,
// no trailing zeros, and the "E" form past 15 integer digits or below 0,00001.
// Throws ConvertError for an infinity or a NaN: no such text is ever shown or stored.
QString FloatToStr(double value);

// Half up at Digits decimals; for a negative X the fraction is dropped toward zero
// after adding one half (-1,23456 at 4 gives -1,2345).
double Rounder(double &X, int Digits);

// The amount text rule: empty gives "0,00"; otherwise rounded at the fourth decimal
// and written with at least two decimals. Throws ConvertError when the text is not a number.
QString AmountText(const QString &text);

} // namespace rt
