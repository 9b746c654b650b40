/*
 * Fixes the byte layout of the vehicle card record and where the fleet archive lives. Each field
 * takes its length plus one byte, and the fields follow each other without gaps.
 */
#include "fleet/rules/SchedaAutomezzo.h"

#include "runtime/ProgramDir.h"

namespace fleet {

const rt::RecordLayout &SchedaAutomezzoLayout()
{
    // Each next offset is offset + length + 1: Marca at 51 + 50 + 1 gives Modello's 102, and
    // Desc03 ends at 3384 + 250 + 1 = 3635, the record size. Changing any length shifts every
    // later offset and that size.
    static const rt::RecordLayout layout({
        {"Veicolo", 0, 50}, {"Marca", 51, 50}, {"Modello", 102, 50}, {"Colore", 153, 50},
        {"Alimentazione", 204, 50}, {"Targa", 255, 30}, {"Impianti", 286, 250}, {"Telaio", 537, 50},
        {"Immatricolazione", 588, 30}, {"Cilindrata", 619, 30}, {"Cavalli", 650, 30}, {"DataAcq", 681, 30},
        {"PrezzoAcq", 712, 30}, {"Telepass", 743, 50}, {"Posti", 794, 30}, {"Peso", 825, 30},
        {"Viacard", 856, 50}, {"Litro", 907, 30}, {"Uso", 938, 50}, {"Pneumatici", 989, 120},
        {"Assi", 1110, 30}, {"Ambientale", 1141, 30}, {"Officina", 1172, 250}, {"Compagnia", 1423, 50},
        {"Incidenti", 1474, 250}, {"Stato", 1725, 30}, {"Conducente", 1756, 50}, {"CodFisc", 1807, 16},
        {"Recapito", 1824, 50}, {"Disponibile", 1875, 2}, {"Note", 1878, 250}, {"File01", 2129, 250},
        {"File02", 2380, 250}, {"File03", 2631, 250}, {"Desc01", 2882, 250}, {"Desc02", 3133, 250},
        {"Desc03", 3384, 250},
    }, kSchedaAutomezzoSize);
    return layout;
}

QString FleetArchivePath()
{
    // The archive sits in the program folder, next to the exported PDF.
    return rt::ProgramFile(QStringLiteral("Flotta_Automezzi.pro"));
}

} // namespace fleet
