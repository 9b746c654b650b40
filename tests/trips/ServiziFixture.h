#pragma once
// A trip card shown and active on a fresh program folder, working on the archive of 2026.
#include "TestEnv.h"
#include "runtime/RecordFile.h"
#include "trips/SchedaViaggio.h"
#include "trips/Servizi.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <memory>

class ServiziTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        card = std::make_unique<TfrmServizi>();
        frmServizi = card.get();
        card->lblFile->setText(trips::YearArchivePath(QStringLiteral("2026")));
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

    QString archive() const { return file(QStringLiteral("2026.via")); }
    QByteArray archiveBytes() const
    {
        QFile f(archive());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // An archive of n cards: card k goes to "Luogo k" with plate "TG k".
    void writeArchive(int n)
    {
        rt::RecordFile f(archive(), trips::kSchedaViaggioSize);
        f.open(rt::RecordFile::WriteAction);
        for (int k = 1; k <= n; ++k) {
            trips::TSchedaViaggio r;
            r.setText(trips::DataPartenza, QStringLiteral("0%1/03/2026").arg(k));
            r.setText(trips::Luogo, QStringLiteral("Luogo %1").arg(k));
            r.setText(trips::Veicolo, QStringLiteral("Fiat Panda"));
            r.setText(trips::Targa, QStringLiteral("TG %1").arg(k));
            r.setText(trips::File01, QStringLiteral("/doc/ddt%1.pdf").arg(k));
            r.setFlag(trips::ViaggioInCorso, k % 2 == 1);
            f.write(r);
        }
        f.close();
    }
    trips::TSchedaViaggio readRecord(int number) const
    {
        trips::TSchedaViaggio r;
        rt::RecordFile f(archive(), trips::kSchedaViaggioSize);
        f.open(rt::RecordFile::ReadAction);
        f.seek(number - 1);
        f.read(r);
        return r;
    }
    // The mandatory fields but the departure date, which a new card already has.
    void fillMandatory(const QString &luogo = QStringLiteral("Milano"))
    {
        card->txtVeicolo->setText(QStringLiteral("Fiat Panda"));
        card->txtLuogo->setText(luogo);
        card->txtTarga->setText(QStringLiteral("AB123CD"));
    }
    // Types keys into a field that has the focus, as the user does.
    void typeInto(QLineEdit *e, const QString &keys)
    {
        e->setFocus();
        for (QChar c : keys)
            QTest::keyClick(e, char(c.unicode()));
    }

    std::unique_ptr<TfrmServizi> card;
};
