#pragma once
// Year archives of trips built from the figures a summary reads, on QtCore alone.
#include "RecordFixture.h"
#include "runtime/RecordFile.h"
#include "trips/rules/SchedaViaggio.h"

#include <QList>
#include <QMap>
#include <QString>

namespace fixture {

using Trip = QMap<int, QString>; // field index -> text

// departure, return, destination, vehicle, plate, litres, km, cost
inline Trip MakeTrip(const QString &dep, const QString &ret, const QString &luogo, const QString &veicolo,
                     const QString &targa, const QString &litri, const QString &km, const QString &costo)
{
    return {{trips::DataPartenza, dep}, {trips::DataRientro, ret}, {trips::Luogo, luogo},
            {trips::Veicolo, veicolo},  {trips::Targa, targa},       {trips::LitriTot, litri},
            {trips::KmPercorsi, km},    {trips::ImportoTot, costo}};
}

inline trips::TSchedaViaggio MakeRecord(const Trip &t)
{
    trips::TSchedaViaggio rec;
    for (auto it = t.begin(); it != t.end(); ++it)
        rec.setText(it.key(), it.value());
    return rec;
}

// Appends the trips to the archive of the year in the test's program folder.
inline void WriteYear(const QString &year, const QList<Trip> &list)
{
    rt::RecordFile f(trips::YearArchivePath(year), trips::kSchedaViaggioSize);
    f.open(rt::RecordFile::WriteAction);
    f.seek(f.count());
    for (const Trip &t : list)
        f.write(MakeRecord(t));
    f.close();
}

} // namespace fixture
