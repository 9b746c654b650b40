#include "trips/rules/SchedaViaggio.h"

#include <QHash>
#include <gtest/gtest.h>

using namespace trips;

TEST(SchedaViaggio, LayoutOffsets)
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
}

// Every field of the record, by the name the archive gives it: a refuelling group that slips by
// one field would give a row's litres the amount's rule, or its time the date picker.
TEST(SchedaViaggio, HowTheCardTakesEachField)
{
    const QHash<QString, FieldKind> taken = {
        {"DataPartenza", FieldKind::Date},     {"DataRientro", FieldKind::Date},
        {"DataRif01", FieldKind::Date},        {"DataRif02", FieldKind::Date},
        {"DataRif03", FieldKind::Date},        {"DataRif04", FieldKind::Date},
        {"DataRif05", FieldKind::Date},        {"TotViaggiatori", FieldKind::Digits},
        {"KmPartenza", FieldKind::Digits},     {"KmRientro", FieldKind::Digits},
        {"Litri01", FieldKind::Digits},        {"Litri02", FieldKind::Digits},
        {"Litri03", FieldKind::Digits},        {"Litri04", FieldKind::Digits},
        {"Litri05", FieldKind::Digits},        {"Importo01", FieldKind::Amount},
        {"Importo02", FieldKind::Amount},      {"Importo03", FieldKind::Amount},
        {"Importo04", FieldKind::Amount},      {"Importo05", FieldKind::Amount},
        {"LitriTot", FieldKind::Total},        {"ImportoTot", FieldKind::Total},
        {"KmPercorsi", FieldKind::Total},
    };
    // Every other field is typed freely: the times, the stations, the texts, the flag, the attachments.
    const rt::RecordLayout &l = SchedaViaggioLayout();
    for (int f = 0; f < SchedaViaggioFieldCount; ++f) {
        const QString name = QString::fromLatin1(l.field(f).name);
        EXPECT_EQ(SchedaViaggioFieldKind(f), taken.value(name, FieldKind::Text)) << name.toStdString();
    }
    for (const int outside : {-1, int(SchedaViaggioFieldCount)})
        EXPECT_EQ(SchedaViaggioFieldKind(outside), FieldKind::Text) << outside;
}
