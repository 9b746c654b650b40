#pragma once
// The trip card record of a year's trip archive: 51 length-prefixed text fields, 3378 bytes.
#include "runtime/RecordFile.h"

#include <QString>

namespace trips {

constexpr int kSchedaViaggioSize = 3378;
constexpr int kRifornimenti = 5;

// Field indexes, in file order. The five refuelling groups (TRifornimento, 90 bytes each) lie
// between Merce and LitriTot: row k (0-based) starts at Rif(k, DataRif).
enum SchedaViaggioField {
    DataPartenza, OraPartenza, DataRientro, OraRientro, Luogo, Itinerario, Scopo, Veicolo, Targa,
    Conduttore, Supplementare, Persone, TotViaggiatori, Merce,
    FirstRifornimento,
    LitriTot = FirstRifornimento + 5 * kRifornimenti,
    ImportoTot, KmPartenza, KmRientro, KmPercorsi, ViaggioInCorso,
    File01, File02, File03, Desc01, Desc02, Desc03,
    SchedaViaggioFieldCount
};

// The fields of one refuelling, in group order.
enum RifornimentoField { DataRif, OraRif, Stazione, Litri, Importo, RifornimentoFieldCount };

// Index of a refuelling field of row k (0 to 4).
constexpr int Rif(int row, RifornimentoField f) { return FirstRifornimento + row * RifornimentoFieldCount + f; }

const rt::RecordLayout &SchedaViaggioLayout();

// How the trip card takes a field.
enum class FieldKind {
    Text,   // typed freely
    Date,   // chosen in the date picker: the departure, the return and each refuelling's date
    Digits, // a whole number: the travellers, both odometer readings and each refuelling's litres
    Amount, // a sum of money: each refuelling's cost
    Total,  // worked out by the card, never typed: LitriTot, ImportoTot, KmPercorsi
};
// Text for any field the card does not take through an edit (the flag, the attachments) and
// for an index out of range.
FieldKind SchedaViaggioFieldKind(int field);

// One trip card record, zeroed when made.
class TSchedaViaggio : public rt::Record {
public:
    TSchedaViaggio() : rt::Record(SchedaViaggioLayout()) {}
};

// The archive of a year: the program folder, the year text trimmed, and ".via".
QString YearArchivePath(const QString &yearText);

// A year text that may name an archive: exactly four digits 0 to 9. Anything else (a pasted
// "../x", blanks, letters) could name a file outside the program folder, or no year at all.
bool IsYearText(const QString &text);

} // namespace trips
