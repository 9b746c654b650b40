#pragma once
// A card window shown and active on a fresh program folder, with its archive of fixed records.
#include "CardControls.h"
#include "TestEnv.h"
#include "runtime/RecordFile.h"

#include <QApplication>
#include <QFile>
#include <QTest>
#include <functional>
#include <memory>

template <class Card, class Rec, int RecordSize>
class CardFixture : public AppTest {
protected:
    explicit CardFixture(QString archiveName) : m_archiveName(std::move(archiveName)) {}

    void SetUp() override
    {
        AppTest::SetUp();
        card = std::make_unique<Card>();
        prepare();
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
    // What the card needs before it is shown.
    virtual void prepare() {}

    QString archive() const { return file(m_archiveName); }
    QByteArray archiveBytes() const
    {
        QFile f(archive());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // An archive of n records, record k (1-based) filled by fill.
    void writeArchive(int n, const std::function<void(Rec &, int k)> &fill)
    {
        rt::RecordFile f(archive(), RecordSize);
        f.open(rt::RecordFile::WriteAction);
        for (int k = 1; k <= n; ++k) {
            Rec r;
            fill(r, k);
            f.write(r);
        }
        f.close();
    }
    Rec readRecord(int number) const
    {
        Rec r;
        rt::RecordFile f(archive(), RecordSize);
        f.open(rt::RecordFile::ReadAction);
        f.seek(number - 1);
        f.read(r);
        return r;
    }

    std::unique_ptr<Card> card;
    // The card's controls, by the names they bear on it: ctl->txtTarga.
    struct {
        const CardFixture *fixture;
        const auto *operator->() const { return &Controls(fixture->card); }
    } ctl{this};

private:
    QString m_archiveName;
};
