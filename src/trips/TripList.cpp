#include "trips/TripList.h"

#include "fleet/FleetList.h"
#include "runtime/Text.h"
#include "trips/Servizi.h"

#include <QLabel>

namespace trips {

using forms::Pad;

QString TripLineHead(const TSchedaViaggio &rec)
{
    return QStringLiteral("Dal: ") + Pad(rec.text(DataPartenza), 10) + QStringLiteral("  Al: ")
         + Pad(rec.text(DataRientro), 10) + QStringLiteral("  ") + Pad(rec.text(Luogo), 25) + QStringLiteral("  ")
         + Pad(rec.text(Veicolo), 25) + QStringLiteral("  Targa: ") + Pad(rec.text(Targa), 10)
         + QStringLiteral("  Litri: ") + Pad(rec.text(LitriTot), 5);
}

QString TripListLine(const TSchedaViaggio &rec)
{
    return TripLineHead(rec) + QStringLiteral("  Costo: \u20AC ") + Pad(rec.text(ImportoTot), 12)
         + QStringLiteral("  Km: ") + rec.text(KmPercorsi);
}

void ReadTripLines(const QString &path, const std::function<bool(const TSchedaViaggio &)> &keep,
                   std::vector<forms::ListLine> &out)
{
    rt::RecordFile file(path, kSchedaViaggioSize);
    file.open(rt::RecordFile::ReadAction);
    TSchedaViaggio rec;
    while (!file.atEnd()) {
        file.read(rec);
        if (keep(rec))
            out.push_back({TripListLine(rec), file.position()});
    }
    file.close();
}

TSchedaViaggio ReadTripRecord(const QString &path, int number)
{
    rt::RecordFile file(path, kSchedaViaggioSize);
    file.open(rt::RecordFile::ReadAction);
    if (number < 1 || number > file.count())
        throw rt::ArchiveError(QStringLiteral("no record %1").arg(number));
    TSchedaViaggio rec;
    file.seek(number - 1);
    file.read(rec);
    file.close();
    return rec;
}

bool InProgress(const TSchedaViaggio &rec)
{
    return rec.text(ViaggioInCorso) == QStringLiteral("Sì");
}

QWidget *TripCard()
{
    if (frmServizi)
        return frmServizi;
    return fleet::FindLongLivedWindow("TfrmServizi", "frmServizi");
}

QString TripCardArchivePath()
{
    QWidget *card = TripCard();
    QLabel *file = card ? card->findChild<QLabel *>(QStringLiteral("lblFile")) : nullptr;
    return file ? rt::Trim(file->text()) : QString();
}

bool LoadIntoTripCard(const TSchedaViaggio &rec, int number)
{
    auto *card = qobject_cast<TfrmServizi *>(TripCard());
    if (!card)
        return false;
    LoadIntoCard(card, rec, number);
    return true;
}

} // namespace trips
