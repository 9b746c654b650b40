#pragma once
// The fleet list line and the readings of the fleet archive that the fleet search and the list
// of available vehicles fill their lists with and load a chosen card from. On QtCore alone.
#include "fleet/rules/SchedaAutomezzo.h"
#include "forms/rules/ListLines.h"

#include <QString>
#include <functional>

namespace fleet {

// Make and model in 30 characters, "  Targa: ", plate 12, owner 25, "  Tel. ", contact 15,
// two blanks, then the notes as they are (the line keeps the blanks before empty notes).
QString FleetListLine(const TSchedaAutomezzo &rec);
// The same line as Windows-1252 bytes, written at out (room for kFleetLineRoom bytes); its end.
char *WriteFleetListLine(const rt::RecordView &rec, char *out);
constexpr qsizetype kFleetLineRoom = 101 + 9 + 30 + 2 + 50 + 7 + 50 + 2 + 250;

// Reads the fleet archive at path from the first record to the last, adding the line of every
// record that keep() accepts, with its number. On a failure the lines read so far stay in out,
// the archive is closed and the rt::ArchiveError goes on to the caller.
void ReadFleetLines(const QString &path, const std::function<bool(const rt::RecordView &)> &keep,
                    forms::ListLines &out);

// Reads record number (1-based) afresh; rt::ArchiveError when it cannot.
TSchedaAutomezzo ReadFleetRecord(const QString &path, qint64 number);

} // namespace fleet
