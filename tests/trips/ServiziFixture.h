#pragma once
// A trip card shown and active on a fresh program folder, working on the archive of 2026.
#include "CardFixture.h"
#include "trips/rules/SchedaViaggio.h"
#include "trips/Servizi.h"
#include "trips/ServiziControls.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

class ServiziTest : public CardFixture<TfrmServizi, trips::TSchedaViaggio, trips::kSchedaViaggioSize> {
protected:
    ServiziTest() : CardFixture(QStringLiteral("2026.via")) {}

    void prepare() override
    {
        card->openYear(QStringLiteral("2026"));
    }

    // An archive of n cards: card k goes to "Luogo k" with plate "TG k".
    void writeArchive(int n)
    {
        CardFixture::writeArchive(n, [](trips::TSchedaViaggio &r, int k) {
            r.setText(trips::DataPartenza, QStringLiteral("0%1/03/2026").arg(k));
            r.setText(trips::Luogo, QStringLiteral("Luogo %1").arg(k));
            r.setText(trips::Veicolo, QStringLiteral("Fiat Panda"));
            r.setText(trips::Targa, QStringLiteral("TG %1").arg(k));
            r.setText(trips::File01, QStringLiteral("/doc/ddt%1.pdf").arg(k));
            r.setFlag(trips::ViaggioInCorso, k % 2 == 1);
        });
    }
    // The mandatory fields but the departure date, which a new card already has.
    void fillMandatory(const QString &luogo = QStringLiteral("Milano"))
    {
        ctl->txtVeicolo->setText(QStringLiteral("Fiat Panda"));
        ctl->txtLuogo->setText(luogo);
        ctl->txtTarga->setText(QStringLiteral("AB123CD"));
    }
    // Types keys into a field that has the focus, as the user does.
    void typeInto(QLineEdit *e, const QString &keys)
    {
        e->setFocus();
        for (QChar c : keys)
            QTest::keyClick(e, char(c.unicode()));
    }
};
