/*
 * Formats one trip archive record as a list line in Windows-1252 bytes. It also adapts the generic
 * list reader and record reader to the trip layout, for the windows that list and load trips.
 */
#include "trips/rules/TripList.h"

#include "runtime/Text.h"

namespace trips {

forms::LineBuilder &PutTripLineHead(forms::LineBuilder &line, const rt::RecordView &rec)
{
    // The columns and their widths are fixed here; WriteTripListLine continues the same builder
    // after the litres column.
    return line.put("Dal: ").pad(rec.raw(DataPartenza), 10).put("  Al: ").pad(rec.raw(DataRientro), 10)
        .put("  ").pad(rec.raw(Luogo), 25).put("  ").pad(rec.raw(Veicolo), 25)
        .put("  Targa: ").pad(rec.raw(Targa), 10).put("  Litri: ").pad(rec.raw(LitriTot), 5);
}

char *WriteTripListLine(const rt::RecordView &rec, char *out)
{
    forms::LineBuilder b(out);
    // "\x80" is the euro sign in Windows-1252.
    return PutTripLineHead(b, rec).put("  Costo: \x80 ").pad(rec.raw(ImportoTot), 12).put("  Km: ")
        .put(rec.trimmed(KmPercorsi)).end();
}

QString TripListLine(const TSchedaViaggio &rec)
{
    // A stack buffer of kTripLineRoom bytes; only the bytes up to the end that WriteTripListLine
    // returns are converted.
    char line[kTripLineRoom];
    return rt::FromCp1252(line, int(WriteTripListLine(rec.view(), line) - line));
}

void ReadTripLines(const QString &path, const std::function<bool(const rt::RecordView &)> &keep,
                   forms::ListLines &out)
{
    forms::ReadListLines(path, SchedaViaggioLayout(), kTripLineRoom, keep, WriteTripListLine, out);
}

TSchedaViaggio ReadTripRecord(const QString &path, qint64 number)
{
    return rt::ReadRecordNumber<TSchedaViaggio>(path, number);
}

bool InProgress(const rt::RecordView &rec)
{
    // A trip counts as in progress only when the flag reads exactly 1.
    return rec.flag(ViaggioInCorso) == 1;
}

} // namespace trips
