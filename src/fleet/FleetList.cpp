/*
 * Fixed-width list lines built from fleet records, and the routing of a chosen vehicle to a
 * waiting window. WriteFleetListLine writes one line as bytes into a caller's buffer of
 * kFleetLineRoom. ReadFleetLines uses it for each record that passes a filter, and FleetListLine
 * turns one line into a QString. LoadVehicle matches a mode word and writes the record into the
 * vehicle card, the trip card or the summary query. The last two windows are looked up among the
 * top-level windows, and their controls are set by object name.
 */
#include "fleet/FleetList.h"

#include "fleet/Flotta.h"
#include "forms/FieldRules.h"
#include "runtime/Text.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>
#include <cstring>

namespace fleet {

char *WriteFleetListLine(const rt::RecordView &rec, char *out)
{
    forms::LineBuilder b(out);
    // Make and model are joined, then share 30 characters: no make leaves a leading blank.
    char *const makeModel = b.end();
    // The joined text is fitted from the mark taken before it, so make, blank and model together
    // take exactly 30 characters. For example, "FIAT PANDA" is 10 characters long and is fitted to
    // 30.
    b.put(rec.trimmed(Marca)).put(" ").put(rec.trimmed(Modello)).fit(makeModel, 30);
    // The plate, driver and contact fields are used raw and padded to 12, 25 and 15, so the
    // columns line up from line to line. Only the note at the end is trimmed and left unpadded.
    return b.put("  Targa: ").pad(rec.raw(Targa), 12).put("  ").pad(rec.raw(Conducente), 25)
        .put("  Tel. ").pad(rec.raw(Recapito), 15).put("  ").put(rec.trimmed(Note)).end();
}

QString FleetListLine(const TSchedaAutomezzo &rec)
{
    char line[kFleetLineRoom];
    // The writer returns its end pointer, so the difference is the byte length of the line. The
    // line is decoded from the Windows-1252 code page.
    return rt::FromCp1252(line, int(WriteFleetListLine(rec.view(), line) - line));
}

void ReadFleetLines(const QString &path, const std::function<bool(const rt::RecordView &)> &keep,
                    forms::ListLines &out)
{
    // The same writer builds every line, so a list line always matches FleetListLine for the same
    // record.
    forms::ReadListLines(path, SchedaAutomezzoLayout(), kFleetLineRoom, keep, WriteFleetListLine, out);
}

TSchedaAutomezzo ReadFleetRecord(const QString &path, qint64 number)
{
    return rt::ReadRecordNumber<TSchedaAutomezzo>(path, number);
}

namespace {

// Sets the text of the named control as code does: the whole text, raising its change handling;
// an edit shows it from its start.
void SetControlText(QWidget *window, const char *name, const QString &text)
{
    // A missing control, or one of any type not listed, is silently left alone.
    QWidget *w = window->findChild<QWidget *>(QString::fromLatin1(name));
    if (auto *e = qobject_cast<QLineEdit *>(w))
        forms::SetProgramText(e, text);
    else if (auto *c = qobject_cast<QComboBox *>(w))
        c->setCurrentText(text);
    else if (auto *l = qobject_cast<QLabel *>(w))
        l->setText(text);
    else if (auto *p = qobject_cast<QPlainTextEdit *>(w))
        p->setPlainText(text);
    else if (auto *t = qobject_cast<QTextEdit *>(w))
        t->setPlainText(text);
}

} // namespace

QWidget *FindLongLivedWindow(const char *className, const char *objectName)
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        // The first top-level window that matches either its class name or its object name wins.
        if (std::strcmp(w->metaObject()->className(), className) == 0
            || w->objectName() == QLatin1String(objectName))
            return w;
    }
    return nullptr;
}

void LoadIntoVehicleCard(TfrmFlotta *card, const TSchedaAutomezzo &rec, qint64 number)
{
    // The card is filled first, and the number is written afterwards. Filling the card does not
    // touch lblPosizione.
    RecordToCard(rec, card);
    // Its next save overwrites this record.
    card->lblPosizione->setText(QString::number(number));
}

void LoadIntoTripCard(QWidget *trip, const TSchedaAutomezzo &rec)
{
    // Joined as they are: an empty make leaves a leading blank.
    SetControlText(trip, "txtVeicolo", rec.text(Marca) + u' ' + rec.text(Modello));
    SetControlText(trip, "txtTarga", rec.text(Targa));
    SetControlText(trip, "txtConduttore", rec.text(Conducente));
}

void LoadIntoSummaryQuery(QWidget *query, const TSchedaAutomezzo &rec)
{
    SetControlText(query, "txtCliente", rec.text(Targa));
}

bool LoadVehicle(const QString &mode, const TSchedaAutomezzo &rec, qint64 number)
{
    // Only surrounding blanks are forgiven. " servizi " matches, but "Servizi" falls through to
    // false.
    const QString word = rt::Trim(mode);
    if (word == QLatin1String("flotta")) {
        // The global card pointer is null while no vehicle card exists.
        if (!frmFlotta)
            return false;
        LoadIntoVehicleCard(frmFlotta, rec, number);
        return true;
    }
    if (word == QLatin1String("servizi")) {
        QWidget *trip = FindLongLivedWindow("TfrmServizi", "frmServizi");
        if (!trip)
            return false;
        LoadIntoTripCard(trip, rec);
        return true;
    }
    if (word == QLatin1String("riepcosti")) {
        QWidget *query = FindLongLivedWindow("TfrmMenuRiepCosti", "frmMenuRiepCosti");
        if (!query)
            return false;
        LoadIntoSummaryQuery(query, rec);
        return true;
    }
    return false;
}

} // namespace fleet
