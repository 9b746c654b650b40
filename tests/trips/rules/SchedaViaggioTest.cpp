#include "trips/rules/SchedaViaggio.h"

#include <gtest/gtest.h>

using namespace trips;

TEST(SchedaViaggio, LayoutOffsetsAndControls)
{
    const rt::RecordLayout &l = SchedaViaggioLayout();
    EXPECT_EQ(l.fieldCount(), 51);
    EXPECT_EQ(l.recordSize(), 3378);
    // Each refuelling group is 90 bytes, starting at 1349, 1439, 1529, 1619 and 1709.
    for (int k = 0; k < kRifornimenti; ++k) {
        EXPECT_EQ(l.field(Rif(k, DataRif)).offset, 1349 + 90 * k);
        EXPECT_EQ(l.field(Rif(k, Importo)).offset + 16, 1349 + 90 * (k + 1));
    }
    EXPECT_EQ(l.field(Desc03).offset + 1 + l.field(Desc03).width, 3378);
    EXPECT_EQ(l.field(LitriTot).offset, 1799);
    EXPECT_EQ(l.field(ViaggioInCorso).offset, 1869);
    EXPECT_EQ(SchedaViaggioControlName(Rif(2, Stazione)), QStringLiteral("txtStazione03"));
    EXPECT_EQ(SchedaViaggioControlName(ViaggioInCorso), QStringLiteral("chkInCorso"));
    EXPECT_EQ(SchedaViaggioControlName(Desc02), QStringLiteral("lblDesc02"));
    EXPECT_EQ(SchedaViaggioControlName(KmPercorsi), QStringLiteral("txtKmPercorsi"));
}
