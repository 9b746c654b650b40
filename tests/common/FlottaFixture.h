#pragma once
// A vehicle card shown and active on a fresh program folder.
#include "CardFixture.h"
#include "fleet/Flotta.h"
#include "fleet/FlottaControls.h"

class FlottaTest : public CardFixture<TfrmFlotta, fleet::TSchedaAutomezzo, fleet::kSchedaAutomezzoSize> {
protected:
    FlottaTest() : CardFixture(QStringLiteral("Flotta_Automezzi.pro")) {}

    // An archive of n cards: card k has make "Marca k" and plate "TG k".
    void writeArchive(int n)
    {
        CardFixture::writeArchive(n, [](fleet::TSchedaAutomezzo &r, int k) {
            r.setText(fleet::Veicolo, QStringLiteral("Autovettura"));
            r.setText(fleet::Marca, QStringLiteral("Marca %1").arg(k));
            r.setText(fleet::Modello, QStringLiteral("Modello %1").arg(k));
            r.setText(fleet::Targa, QStringLiteral("TG %1").arg(k));
            r.setText(fleet::File01, QStringLiteral("/doc/libretto%1.pdf").arg(k));
            r.setText(fleet::Desc01, QStringLiteral("Libretto %1").arg(k));
            r.setFlag(fleet::Disponibile, k % 2 == 1);
        });
    }
    // The four mandatory fields.
    void fillMandatory(const QString &marca = QStringLiteral("Fiat"))
    {
        card->setFieldText(fleet::Veicolo, QStringLiteral("Autovettura"));
        card->setFieldText(fleet::Marca, marca);
        card->setFieldText(fleet::Modello, QStringLiteral("Panda"));
        card->setFieldText(fleet::Targa, QStringLiteral("AB123CD"));
    }
};
