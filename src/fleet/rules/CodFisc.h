#pragma once
// The check character of the tax code (codice fiscale). On QtCore alone.
#include <QString>

namespace fleet {

// Values of the characters "0" to "Z" (codes 48 to 90) at the odd and at the even positions
// of the first fifteen; the seven signs between "9" and "A" count 0.
extern const unsigned char kCFDispari[43];
extern const unsigned char kCFPari[43];

// True when the 16th character is the check letter of the first fifteen. Any other length,
// or a character outside "0" to "Z" among the first fifteen, is not a valid code.
bool CheckCF(const QString &code);

} // namespace fleet
