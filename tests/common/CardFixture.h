#pragma once
// A card window shown and active on a fresh program folder, with its archive of fixed records.
#include "CardControls.h"
#include "PlantedName.h"
#include "TestEnv.h"
#include "runtime/RecordFile.h"

#include <QApplication>
#include <QDir>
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

    // Card 2 of the archive written by writeTwoCards shown, its edit changed, and then something
    // that is no file (a FIFO, a socket, a folder) where the archive should be: every move and
    // the save end with the archive error box, the card keeps its number and its text; so does the
    // save of a new card filled by fillNew; what stands under the name stays as it was.
    void expectTheArchiveErrorWhereNoFileIs(const std::function<void()> &writeTwoCards, QLineEdit *edit,
                                            const std::function<void()> &fillNew)
    {
        for (const PlantedCase &c : kPlantedNoFile) {
            SCOPED_TRACE(c.what);
            writeTwoCards();
            ctl->cmdUltimo->click();
            ASSERT_EQ(ctl->lblPosizione->text(), QStringLiteral("2"));
            edit->setText(QStringLiteral("Cambiata"));
            ASSERT_TRUE(QFile::remove(archive()));
            {
                const PlantedName planted(archive(), c.kind);
                ASSERT_TRUE(planted.valid());
                for (QToolButton *cmd : {ctl->cmdSalva, ctl->cmdPrimo, ctl->cmdIndietro, ctl->cmdAvanti, ctl->cmdUltimo}) {
                    SCOPED_TRACE(cmd->objectName().toStdString());
                    dialogs.shown.clear();
                    cmd->click();
                    ASSERT_EQ(dialogs.shown.size(), 1);
                    EXPECT_EQ(dialogs.lastKind(), QStringLiteral("error"));
                    EXPECT_EQ(dialogs.lastText(), rt::ArchiveErrorMessage());
                    EXPECT_EQ(ctl->lblPosizione->text(), QStringLiteral("2"));
                    EXPECT_EQ(edit->text(), QStringLiteral("Cambiata"));
                }
                ctl->cmdNuovo->click();
                fillNew();
                dialogs.shown.clear();
                ctl->cmdSalva->click();
                ASSERT_EQ(dialogs.shown.size(), 1);
                EXPECT_EQ(dialogs.lastText(), rt::ArchiveErrorMessage());
                EXPECT_EQ(ctl->lblPosizione->text(), QString());
                EXPECT_EQ(planted.changes(), "");
            }
            QDir(archive()).removeRecursively();
            QFile::remove(archive());
        }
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
