#pragma once
// A vehicle card shown and active on a fresh program folder.
#include "TestEnv.h"
#include "fleet/Flotta.h"
#include "runtime/RecordFile.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <memory>

class FlottaTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        card = std::make_unique<TfrmFlotta>();
        card->setWindowState(Qt::WindowNoState);
        card->resize(1016, 713);
        card->show();
        card->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(card.get()));
    }
    void TearDown() override
    {
        card.reset();
        AppTest::TearDown();
    }

    QString archive() const { return file(QStringLiteral("Flotta_Automezzi.pro")); }
    QByteArray archiveBytes() const
    {
        QFile f(archive());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // An archive of n cards: card k has make "Marca k" and plate "TG k".
    void writeArchive(int n)
    {
        rt::RecordFile f(archive(), fleet::kSchedaAutomezzoSize);
        f.open(rt::RecordFile::WriteAction);
        for (int k = 1; k <= n; ++k) {
            fleet::TSchedaAutomezzo r;
            r.setText(fleet::Veicolo, QStringLiteral("Autovettura"));
            r.setText(fleet::Marca, QStringLiteral("Marca %1").arg(k));
            r.setText(fleet::Modello, QStringLiteral("Modello %1").arg(k));
            r.setText(fleet::Targa, QStringLiteral("TG %1").arg(k));
            r.setText(fleet::File01, QStringLiteral("/doc/libretto%1.pdf").arg(k));
            r.setText(fleet::Desc01, QStringLiteral("Libretto %1").arg(k));
            r.setFlag(fleet::Disponibile, k % 2 == 1);
            f.write(r);
        }
        f.close();
    }
    fleet::TSchedaAutomezzo readRecord(int number) const
    {
        fleet::TSchedaAutomezzo r;
        rt::RecordFile f(archive(), fleet::kSchedaAutomezzoSize);
        f.open(rt::RecordFile::ReadAction);
        f.seek(number - 1);
        f.read(r);
        return r;
    }
    // The four mandatory fields.
    void fillMandatory(const QString &marca = QStringLiteral("Fiat"))
    {
        card->SetFieldText(fleet::Veicolo, QStringLiteral("Autovettura"));
        card->SetFieldText(fleet::Marca, marca);
        card->SetFieldText(fleet::Modello, QStringLiteral("Panda"));
        card->SetFieldText(fleet::Targa, QStringLiteral("AB123CD"));
    }

    std::unique_ptr<TfrmFlotta> card;
};
