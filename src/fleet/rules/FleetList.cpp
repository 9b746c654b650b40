/*
 * Formats one fixed-width list line per fleet card as bytes in a caller's buffer, and reads the
 * archive into list lines with that same writer. FleetListLine decodes those bytes as Windows-1252
 * for a single card.
 */
#include "fleet/rules/FleetList.h"

#include "runtime/Text.h"

namespace fleet {

char *WriteFleetListLine(const rt::RecordView &rec, char *out)
{
    forms::LineBuilder b(out);
    // Make and model are joined, then share 30 characters: no make leaves a leading blank.
    char *const makeModel = b.end();
    // fit works on everything written since makeModel, so the 30 characters cover the make, the
    // blank and the model together.
    b.put(rec.trimmed(Marca)).put(" ").put(rec.trimmed(Modello)).fit(makeModel, 30);
    // The plate, owner and contact are padded from their raw text, untrimmed; only the notes are
    // trimmed.
    return b.put("  Targa: ").pad(rec.raw(Targa), 12).put("  ").pad(rec.raw(Conducente), 25)
        .put("  Tel. ").pad(rec.raw(Recapito), 15).put("  ").put(rec.trimmed(Note)).end();
}

QString FleetListLine(const TSchedaAutomezzo &rec)
{
    char line[kFleetLineRoom];
    // The length is the writer's end pointer minus the start of the buffer.
    return rt::FromCp1252(line, int(WriteFleetListLine(rec.view(), line) - line));
}

void ReadFleetLines(const QString &path, const std::function<bool(const rt::RecordView &)> &keep,
                    forms::ListLines &out)
{
    // The same writer and room are used here, so searched lines match FleetListLine.
    forms::ReadListLines(path, SchedaAutomezzoLayout(), kFleetLineRoom, keep, WriteFleetListLine, out);
}

TSchedaAutomezzo ReadFleetRecord(const QString &path, qint64 number)
{
    return rt::ReadRecordNumber<TSchedaAutomezzo>(path, number);
}

} // namespace fleet
