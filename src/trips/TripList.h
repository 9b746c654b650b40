#pragma once
// What the trip card hands the windows that list the trips of its year.
#include "trips/rules/SchedaViaggio.h"

#include <functional>

namespace trips {

// Where a trip chosen in a list goes: the record read afresh and its number in the year archive.
// The trip card gives its own; the lists know no window above them.
using TripDestination = std::function<void(const TSchedaViaggio &rec, qint64 number)>;

} // namespace trips
