#pragma once
// The trip list line and the readings of a year's trip archive that the trip search and the list
// of trips in progress fill their lists with and load a chosen trip from. On QtCore alone.
#include "forms/rules/ListLines.h"
#include "trips/rules/SchedaViaggio.h"

#include <QString>
#include <functional>

namespace trips {

// "Dal: " date 10, "  Al: " date 10, destination 25, vehicle 25, "  Targa: " plate 10,
// "  Litri: " litres 5, "  Costo: € " amount 12, "  Km: " and the kilometres as they are
// (the line keeps the blanks before empty kilometres).
QString TripListLine(const TSchedaViaggio &rec);
// The same line as Windows-1252 bytes, written at out (room for kTripLineRoom bytes); its end.
char *WriteTripListLine(const rt::RecordView &rec, char *out);
constexpr qsizetype kTripLineRoom = 512;
// The columns the trip list line and the summary line share: dates, destination, vehicle,
// plate and litres, up to "  Litri: " and its five-character column.
forms::LineBuilder &PutTripLineHead(forms::LineBuilder &line, const rt::RecordView &rec);

// Reads the trip archive at path from the first record to the last, adding the line of every
// record that keep() accepts, with its number. On a failure the lines read so far stay in out,
// the archive is closed and the rt::ArchiveError goes on to the caller.
void ReadTripLines(const QString &path, const std::function<bool(const rt::RecordView &)> &keep,
                   forms::ListLines &out);

// Reads record number (1-based) afresh; rt::ArchiveError when it cannot.
TSchedaViaggio ReadTripRecord(const QString &path, qint64 number);

// A trip is in progress when its flag reads "Sì".
bool InProgress(const rt::RecordView &rec);

} // namespace trips
