/*
 * Maps a vehicle card field index to the name of the form control that shows it. Any index outside
 * 0 to SchedaFieldCount - 1, negative ones included, gives an empty name instead of reading past
 * the table.
 */
#include "fleet/FlottaControls.h"

#include "fleet/rules/SchedaAutomezzo.h"

namespace fleet {

const char *SchedaControlName(int field)
{
    // The entries follow SchedaField order, one per field: Veicolo gives "txtVeicolo", Disponibile
    // gives "chkDisponibile" and Desc03, the last, gives "lblDesc03".
    static const char *names[SchedaFieldCount] = {
        "txtVeicolo", "txtMarca", "txtModello", "txtColore", "txtAlimentazione", "txtTarga", "txtImpianti",
        "txtTelaio", "txtImmatricolazione", "txtCilindrata", "txtCavalli", "txtDataAcq", "txtPrezzoAcq",
        "txtTelepass", "txtPosti", "txtPeso", "txtViacard", "txtLitro", "txtUso", "txtPneumatici", "txtAssi",
        "txtAmbientale", "txtOfficina", "txtCompagnia", "txtIncidenti", "txtStato", "txtConducente",
        "txtCodFisc", "txtRecapito", "chkDisponibile", "txtNote", "lblFile01", "lblFile02", "lblFile03",
        "lblDesc01", "lblDesc02", "lblDesc03"};
    return (field >= 0 && field < SchedaFieldCount) ? names[field] : "";
}

} // namespace fleet
