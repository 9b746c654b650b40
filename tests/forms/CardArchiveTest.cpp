#include "TestEnv.h"
#include "forms/CardArchive.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>

using namespace forms;

namespace {
const rt::RecordLayout kTiny({{"A", 0, 3}}, 4);
} // namespace

class CardArchiveTest : public AppTest {};

TEST_F(CardArchiveTest, CardNumbersPastTwoToTheThirtyOne)
{
    // A sparse archive of 2^31 + 3 records of 4 bytes: 8 GiB that take almost no disk.
    const QString path = file(QStringLiteral("big.pro"));
    constexpr qint64 kRecords = (qint64(1) << 31) + 3;
    if (!MakeSparseFile(path, kRecords * 4))
        GTEST_SKIP() << "no room for a sparse file of 8 GiB here";
    QLabel lblPosizione;
    CardArchive archive(&lblPosizione, [&] { return path; }, 4);
    rt::Record rec(kTiny);

    // The card numbered 2^31 + 1 is saved over its own record, not appended as a new card.
    lblPosizione.setText(QStringLiteral("2147483649"));
    rec.setText(0, QStringLiteral("upd"));
    archive.save(rec);
    EXPECT_EQ(lblPosizione.text(), QStringLiteral("2147483649"));
    EXPECT_EQ(QFileInfo(path).size(), kRecords * 4);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));

    // The last card shows its number; the previous one is that card again.
    QString shown;
    archive.move(CardMove::Last, rec, [&] { shown = rec.text(0); });
    EXPECT_EQ(lblPosizione.text(), QString::number(kRecords));
    lblPosizione.setText(QStringLiteral("2147483650"));
    archive.move(CardMove::Previous, rec, [&] { shown = rec.text(0); });
    EXPECT_EQ(lblPosizione.text(), QStringLiteral("2147483649"));
    EXPECT_EQ(shown, QStringLiteral("upd"));
}
