#pragma once
// The vehicle card's controls by record field: the names they bear on the form.

namespace fleet {

// The card control that shows each field ("txtVeicolo", ..., "chkDisponibile", "lblFile01", ...);
// empty for an index out of range.
const char *SchedaControlName(int field);

} // namespace fleet
