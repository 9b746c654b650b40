#include "fleet/rules/CodFisc.h"

namespace fleet {

//                                   0  1  2  3  4  5   6   7   8   9  :  ;  <  =  >  ?  @
const unsigned char kCFDispari[43] = {1, 0, 5, 7, 9, 13, 15, 17, 19, 21, 0, 0, 0, 0, 0, 0, 0,
//                                   A  B  C  D  E  F   G   H   I   J   K  L  M   N   O   P  Q  R  S   T
                                      1, 0, 5, 7, 9, 13, 15, 17, 19, 21, 2, 4, 18, 20, 11, 3, 6, 8, 12, 14,
//                                   U   V   W   X   Y   Z
                                      16, 10, 22, 25, 24, 23};

const unsigned char kCFPari[43] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 0, 0, 0, 0, 0, 0,
                                   0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                                   20, 21, 22, 23, 24, 25};

bool CheckCF(const QString &code)
{
    if (code.size() != 16)
        return false;
    int sum = 0;
    for (int i = 0; i < 15; ++i) {
        const char16_t c = code.at(i).unicode();
        if (c < u'0' || c > u'Z')
            return false; // outside the tables: not a code
        const int k = c - u'0';
        sum += (i % 2 == 0) ? kCFDispari[k] : kCFPari[k]; // position i + 1: odd when i is even
    }
    return code.at(15) == QChar(u'A' + sum % 26);
}

} // namespace fleet
