#pragma once
// Fleet records built from field texts and small fleet archives, on QtCore alone.
#include "RecordFixture.h"
#include "fleet/rules/SchedaAutomezzo.h"

namespace fixture {

using Card = listfix::Fields; // Disponibile "Sì"/"No" or any text

inline fleet::TSchedaAutomezzo MakeRecord(const Card &card)
{
    return listfix::MakeRecord<fleet::TSchedaAutomezzo>(card, fleet::Disponibile);
}

// Appends the cards to the fleet archive of the test's program folder.
inline void WriteFleet(const QList<Card> &cards)
{
    listfix::AppendRecords<fleet::TSchedaAutomezzo>(fleet::FleetArchivePath(), fleet::kSchedaAutomezzoSize, cards,
                                                    fleet::Disponibile);
}

inline Card Vehicle(const QString &make, const QString &model, const QString &plate,
                    const QString &owner = QString(), const QString &flag = QStringLiteral("Sì"))
{
    return {{fleet::Veicolo, QStringLiteral("Autovettura")}, {fleet::Marca, make}, {fleet::Modello, model},
            {fleet::Targa, plate}, {fleet::Conducente, owner}, {fleet::Disponibile, flag}};
}

} // namespace fixture
