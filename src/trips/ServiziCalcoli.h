#pragma once
// The trip card's calculations on the texts of its fields: kilometres travelled, refuelling
// totals and the exit rules of the number fields. Plain functions, testable without a window.
#include <QString>
#include <array>

namespace trips {

// The three km fields as the "CALCOLA" button leaves them: an empty reading becomes "0";
// travelled = return - departure in the general number text (negative when the return reading
// is lower). A reading that is not a number makes all three "0".
struct KmTexts {
    QString partenza, rientro, percorsi;
};
KmTexts CalcolaKm(const QString &partenza, const QString &rientro);

// The refuelling grid as "CALCOLA  >>" leaves it: empty amounts become "0,00" and empty litres
// "0"; the litres total is the general number text of the sum, the amount total the amount
// text of the sum. A text that is not a number resets every litres field and the litres total
// to "0", every amount and the amount total to "0,00".
struct RifTexts {
    std::array<QString, 5> litri, importi;
    QString litriTot, importoTot;
};
RifTexts CalcolaRifornimenti(const RifTexts &in);

// Exit rule of a digits-only field: an empty or blank text becomes "0", any other stays as it is.
QString DigitsExitText(const QString &text);
// Exit rule of an amount field: the amount text rule; "0,00" for a text that is not a number.
QString AmountExitText(const QString &text);

} // namespace trips
