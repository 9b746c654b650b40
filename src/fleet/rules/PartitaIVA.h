#pragma once
// The check digit of the VAT number (partita IVA) and the VAT offices. On QtCore alone.
#include <QString>

namespace fleet {

struct UfficioIva {
    const char *codice; // three digits
    const char *nome;   // UTF-8
};
constexpr int kUfficiIvaCount = 104;
extern const UfficioIva kUfficiIva[kUfficiIvaCount];

// The office of a three-digit code; empty when the code is not in the table.
QString NomeUfficioIva(const QString &codice);

// True when the text is eleven digits whose last is the check digit of the first ten.
bool CheckPIVA(const QString &number);

} // namespace fleet
