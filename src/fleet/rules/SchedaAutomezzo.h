#pragma once
// The vehicle card record of the fleet archive: 37 length-prefixed text fields, 3635 bytes.
#include "runtime/RecordFile.h"

#include <QString>

namespace fleet {

constexpr int kSchedaAutomezzoSize = 3635;

// Field indexes, in file order.
enum SchedaField {
    Veicolo, Marca, Modello, Colore, Alimentazione, Targa, Impianti, Telaio, Immatricolazione,
    Cilindrata, Cavalli, DataAcq, PrezzoAcq, Telepass, Posti, Peso, Viacard, Litro, Uso,
    Pneumatici, Assi, Ambientale, Officina, Compagnia, Incidenti, Stato, Conducente, CodFisc,
    Recapito, Disponibile, Note, File01, File02, File03, Desc01, Desc02, Desc03,
    SchedaFieldCount
};

const rt::RecordLayout &SchedaAutomezzoLayout();

// One vehicle card record, zeroed when made.
class TSchedaAutomezzo : public rt::Record {
public:
    TSchedaAutomezzo() : rt::Record(SchedaAutomezzoLayout()) {}
};

// "Flotta_Automezzi.pro" in the program folder.
QString FleetArchivePath();

} // namespace fleet
