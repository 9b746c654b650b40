#pragma once
// The older reversible cipher of the stored password: two upper-case hexadecimal digits per
// character. Kept so that password files written in that form still open the program.
#include <QString>

class TCrypt {
public:
    // The hexadecimal form of a password (already in normal form); one 8-bit code per character.
    static QString Encripta(const QString &s);
    // The password whose hexadecimal form is given; a last unpaired digit is ignored.
    // Throws rt::ConvertError when a pair is not two hexadecimal digits.
    static QString Desencripta(const QString &s);
};
