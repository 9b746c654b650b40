#pragma once
// The trip card's controls by record field: the names they bear on the form.
#include <QString>

namespace trips {

// The trip card control that shows each field ("txtDataPartenza", ..., "txtImporto05",
// "chkInCorso", "lblFile01", ...); empty for an index out of range.
QString SchedaViaggioControlName(int field);

} // namespace trips
