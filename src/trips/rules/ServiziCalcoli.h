#pragma once
// The trip card's calculations on the texts of its fields: kilometres travelled, refuelling
// totals and the exit rules of the number fields. Plain functions, testable without a window.
#include <QString>
#include <array>

namespace trips {

// The three km fields as the "CALCOLA" button leaves them: an empty reading becomes "0";
// travelled = return - departure in the general number text (negative when the return reading
// is lower). A reading that is not a number changes nothing: badField names its record field
// (KmPartenza before KmRientro), or KmPercorsi for a difference beyond a double's range, and
// the texts are those given.
struct KmTexts {
    QString partenza, rientro, percorsi;
    int badField = -1;
};
KmTexts CalcolaKm(const QString &partenza, const QString &rientro);

// The refuelling grid as "CALCOLA  >>" leaves it: empty amounts become "0,00" and empty litres
// "0"; the litres total is the general number text of the sum, the amount total the amount
// text of the sum. A text that is not a number changes nothing: badField names the first
// such field in the card's order (row by row, litres before amount), or the total (LitriTot,
// ImportoTot) whose sum lies beyond a double's range, and the texts are those given.
struct RifTexts {
    std::array<QString, 5> litri, importi;
    QString litriTot, importoTot;
    int badField = -1;
};
RifTexts CalcolaRifornimenti(const RifTexts &in);

// The warning for a litres, amount or km field that is not a number, naming the field as the
// card does ("Attenzione: l'importo del rifornimento 02 non è un numero valido.").
QString NotANumberWarning(int field);

// Why a computed figure (LitriTot, ImportoTot, KmPercorsi) cannot be stored as it is shown, or an
// empty text when it can. A text that does not read back as a number is a figure too large to be
// written as one ("2E15,00"); a number longer than its record field, which would cut it, is too
// long, and the warning gives the field's width.
QString FigureWarning(int field, const QString &text);
// The warning for a total beyond any number (a sum past a double's range).
QString FigureTooLargeWarning(int field);

// Exit rule of a digits-only field: an empty or blank text becomes "0", any other stays as it is.
QString DigitsExitText(const QString &text);
// Exit rule of an amount field: the amount text rule; "0,00" for a text that is not a number.
QString AmountExitText(const QString &text);

} // namespace trips
