/*
 * Defines the trip card record's byte layout and how the card takes each field, along with the
 * year archive's name. Each entry spans its width plus one byte, so every offset is the previous
 * offset plus the previous width plus one. Desc03 at 3127 with width 250 ends at 3378,
 * kSchedaViaggioSize. An offset or a width can therefore only change together with every offset
 * after it.
 */
#include "trips/rules/SchedaViaggio.h"

#include "runtime/ProgramDir.h"
#include "runtime/Text.h"

namespace trips {

const rt::RecordLayout &SchedaViaggioLayout()
{
    // A function-local static, built on first call and shared by every TSchedaViaggio, whose
    // constructor asks for it.
    static const rt::RecordLayout layout({
        {"DataPartenza", 0, 10}, {"OraPartenza", 11, 5}, {"DataRientro", 17, 10}, {"OraRientro", 28, 5},
        {"Luogo", 34, 120}, {"Itinerario", 155, 250}, {"Scopo", 406, 250}, {"Veicolo", 657, 50},
        {"Targa", 708, 30}, {"Conduttore", 739, 50}, {"Supplementare", 790, 50}, {"Persone", 841, 250},
        {"TotViaggiatori", 1092, 5}, {"Merce", 1098, 250},
        {"DataRif01", 1349, 10}, {"OraRif01", 1360, 5}, {"Stazione01", 1366, 50}, {"Litri01", 1417, 5}, {"Importo01", 1423, 15},
        {"DataRif02", 1439, 10}, {"OraRif02", 1450, 5}, {"Stazione02", 1456, 50}, {"Litri02", 1507, 5}, {"Importo02", 1513, 15},
        {"DataRif03", 1529, 10}, {"OraRif03", 1540, 5}, {"Stazione03", 1546, 50}, {"Litri03", 1597, 5}, {"Importo03", 1603, 15},
        {"DataRif04", 1619, 10}, {"OraRif04", 1630, 5}, {"Stazione04", 1636, 50}, {"Litri04", 1687, 5}, {"Importo04", 1693, 15},
        {"DataRif05", 1709, 10}, {"OraRif05", 1720, 5}, {"Stazione05", 1726, 50}, {"Litri05", 1777, 5}, {"Importo05", 1783, 15},
        {"LitriTot", 1799, 5}, {"ImportoTot", 1805, 15}, {"KmPartenza", 1821, 15}, {"KmRientro", 1837, 15},
        {"KmPercorsi", 1853, 15}, {"ViaggioInCorso", 1869, 2}, {"File01", 1872, 250}, {"File02", 2123, 250},
        {"File03", 2374, 250}, {"Desc01", 2625, 250}, {"Desc02", 2876, 250}, {"Desc03", 3127, 250},
    }, kSchedaViaggioSize);
    return layout;
}

FieldKind SchedaViaggioFieldKind(int field)
{
    switch (field) {
    case DataPartenza:
    case DataRientro:
        return FieldKind::Date;
    case TotViaggiatori:
    case KmPartenza:
    case KmRientro:
        return FieldKind::Digits;
    case LitriTot:
    case ImportoTot:
    case KmPercorsi:
        return FieldKind::Total;
    default:
        break;
    }
    // Fields from FirstRifornimento up to LitriTot are the 25 refuelling fields, and the remainder
    // gives the column: Rif(2, Importo) = 14 + 10 + 4 = 28, and (28 - 14) % 5 = 4 is Importo.
    // OraRif and Stazione fall through to Text.
    if (field >= FirstRifornimento && field < LitriTot) {
        switch ((field - FirstRifornimento) % RifornimentoFieldCount) {
        case DataRif:
            return FieldKind::Date;
        case Litri:
            return FieldKind::Digits;
        case Importo:
            return FieldKind::Amount;
        default:
            break;
        }
    }
    return FieldKind::Text;
}

bool IsYearText(const QString &text)
{
    // The length is checked untrimmed, so " 2024" fails here even though YearArchivePath would
    // trim it.
    return text.size() == 4 && rt::IsStrANumber(text);
}

QString YearArchivePath(const QString &yearText)
{
    // Example: " 2024 " gives the file 2024.via in the program folder.
    return rt::ProgramFile(rt::Trim(yearText) + QStringLiteral(".via"));
}

} // namespace trips
