// Kilometres travelled and refuelling totals, driven through the card's buttons and its save.
#include "ServiziFixture.h"

#include "trips/ServiziCalcoli.h"

#include <QPushButton>
#include <QToolButton>

using namespace trips;

TEST_F(ServiziTest, KilometresTravelled)
{
    struct Case {
        const char *from, *to, *expFrom, *expTo, *travelled;
    } cases[] = {
        {"", "", "0", "0", "0"},
        {"  ", "12350", "0", "12350", "12350"},
        {"12000", "12350", "12000", "12350", "350"},
        {"12350", "12000", "12350", "12000", "-350"},
        {"007", "10", "007", "10", "3"},         // a leading zero stays in its field
        {"12.000", "13000", "0", "0", "0"},      // not a number: all three reset
        {"100", "1,2,3", "0", "0", "0"},
    };
    for (const Case &c : cases) {
        card->txtKmPartenza->setText(QString::fromLatin1(c.from));
        card->txtKmRientro->setText(QString::fromLatin1(c.to));
        card->txtKmPercorsi->setText(QStringLiteral("999"));
        card->btnCalcolaKm->click();
        EXPECT_EQ(card->txtKmPartenza->text(), QLatin1String(c.expFrom)) << c.from << " " << c.to;
        EXPECT_EQ(card->txtKmRientro->text(), QLatin1String(c.expTo)) << c.from << " " << c.to;
        EXPECT_EQ(card->txtKmPercorsi->text(), QLatin1String(c.travelled)) << c.from << " " << c.to;
    }
}

TEST_F(ServiziTest, RefuellingTotals)
{
    struct Case {
        std::array<const char *, 5> litri, importi;
        const char *litriTot, *importoTot;
    } cases[] = {
        {{"", "", "", "", ""}, {"", "", "", "", ""}, "0", "0,00"},
        {{"20", "15", "0", "0", "0"}, {"10,5", "20,25", "0,00", "0,00", "0,00"}, "35", "30,75"},
        {{"0", "0", "0", "0", "0"}, {"0,1", "0,2", "", "", ""}, "0", "0,30"},
        {{"1", "0", "0", "0", "0"}, {"12,34567", "0", "0", "0", "0"}, "1", "12,3457"},
        {{"60000", "50000", "0", "0", "0"}, {"0,00", "0,00", "0,00", "0,00", "0,00"}, "110000", "0,00"},
    };
    for (const Case &c : cases) {
        for (int r = 0; r < kRifornimenti; ++r) {
            card->FieldEdit(Rif(r, Litri))->setText(QString::fromLatin1(c.litri[size_t(r)]));
            card->FieldEdit(Rif(r, Importo))->setText(QString::fromLatin1(c.importi[size_t(r)]));
        }
        card->btnCalcolaRif->click();
        EXPECT_EQ(card->txtLitriTot->text(), QLatin1String(c.litriTot)) << c.importoTot;
        EXPECT_EQ(card->txtImportoTot->text(), QLatin1String(c.importoTot)) << c.importoTot;
        for (int r = 0; r < kRifornimenti; ++r) {
            // Empty fields are filled in; the others keep their texts as typed.
            const QString litri = QString::fromLatin1(c.litri[size_t(r)]);
            const QString importo = QString::fromLatin1(c.importi[size_t(r)]);
            EXPECT_EQ(card->FieldEdit(Rif(r, Litri))->text(), litri.isEmpty() ? QStringLiteral("0") : litri);
            EXPECT_EQ(card->FieldEdit(Rif(r, Importo))->text(), importo.isEmpty() ? QStringLiteral("0,00") : importo);
        }
    }
}

TEST_F(ServiziTest, LitresTotalOfSixDigitsIsShownWholeAndStoredCut)
{
    fillMandatory();
    card->txtLitri01->setText(QStringLiteral("60000"));
    card->txtLitri02->setText(QStringLiteral("50000"));
    card->cmdSalva->click();
    EXPECT_EQ(card->txtLitriTot->text(), QStringLiteral("110000"));
    EXPECT_EQ(readRecord(1).text(LitriTot), QStringLiteral("11000"));
    card->cmdNuovo->click();
    card->cmdPrimo->click();
    EXPECT_EQ(card->txtLitriTot->text(), QStringLiteral("11000"));
}

TEST_F(ServiziTest, AnAmountThatIsNoNumberAtSaveZeroesTheWholeGrid)
{
    fillMandatory();
    card->txtDataRif01->setText(QStringLiteral("02/03/2026"));
    card->txtStazione01->setText(QStringLiteral("Q8 Lodi"));
    card->txtLitri01->setText(QStringLiteral("40"));
    card->txtImporto01->setText(QStringLiteral("70,00"));
    card->txtLitri02->setText(QStringLiteral("30"));
    // Typed into the field and still there: the save is a picture, so the field's exit has not run.
    card->txtImporto02->clear();
    typeInto(card->txtImporto02, QStringLiteral("1,2,3"));
    ASSERT_EQ(card->txtImporto02->text(), QStringLiteral("1,2,3"));
    card->cmdSalva->click();
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("La scheda corrente è stata inserita in archivio."));
    const TSchedaViaggio rec = readRecord(1);
    for (int r = 0; r < kRifornimenti; ++r) {
        EXPECT_EQ(card->FieldEdit(Rif(r, Litri))->text(), QStringLiteral("0"));
        EXPECT_EQ(card->FieldEdit(Rif(r, Importo))->text(), QStringLiteral("0,00"));
        EXPECT_EQ(rec.text(Rif(r, Litri)), QStringLiteral("0"));
        EXPECT_EQ(rec.text(Rif(r, Importo)), QStringLiteral("0,00"));
    }
    EXPECT_EQ(rec.text(LitriTot), QStringLiteral("0"));
    EXPECT_EQ(rec.text(ImportoTot), QStringLiteral("0,00"));
    // Dates and stations stay.
    EXPECT_EQ(rec.text(Rif(0, DataRif)), QStringLiteral("02/03/2026"));
    EXPECT_EQ(rec.text(Rif(0, Stazione)), QStringLiteral("Q8 Lodi"));
}

TEST_F(ServiziTest, ALoadedCardShowsItsStoredTotalsUntilRecomputed)
{
    {
        rt::RecordFile f(archive(), kSchedaViaggioSize);
        f.open(rt::RecordFile::WriteAction);
        TSchedaViaggio r;
        r.setText(Rif(0, Importo), QStringLiteral("5,00"));
        r.setText(ImportoTot, QStringLiteral("99,00"));
        f.write(r);
    }
    card->cmdPrimo->click();
    EXPECT_EQ(card->txtImportoTot->text(), QStringLiteral("99,00"));
    card->btnCalcolaRif->click();
    EXPECT_EQ(card->txtImportoTot->text(), QStringLiteral("5,00"));
}

TEST(ServiziCalcoli, ExitRulesOfNumberFields)
{
    struct Case {
        const char *typed, *amount, *digits;
    } cases[] = {
        {"", "0,00", "0"},         {"   ", "0,00", "0"},       {"12", "12,00", "12"},
        {"12,5", "12,50", "12,5"}, {"12,345", "12,345", "12,345"}, {"12,34567", "12,3457", "12,34567"},
        {"0", "0,00", "0"},        {"0,00004", "0,00", "0,00004"}, {"0,00005", "0,0001", "0,00005"},
        {"1,2,3", "0,00", "1,2,3"}, {"007", "7,00", "007"}, {"1E400", "0,00", "1E400"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(AmountExitText(QString::fromLatin1(c.typed)), QLatin1String(c.amount)) << c.typed;
        EXPECT_EQ(DigitsExitText(QString::fromLatin1(c.typed)), QLatin1String(c.digits)) << c.typed;
    }
}

TEST(ServiziCalcoli, AResultBeyondADoublesRangeIsNoNumber)
{
    // Treated as a field that is not a number: no "INF" in any field.
    const KmTexts noNumber = CalcolaKm(QStringLiteral("1,2,3"), QStringLiteral("0"));
    const KmTexts km = CalcolaKm(QStringLiteral("-9E307"), QStringLiteral("9E307"));
    EXPECT_EQ(km.partenza, noNumber.partenza);
    EXPECT_EQ(km.rientro, noNumber.rientro);
    EXPECT_EQ(km.percorsi, noNumber.percorsi);

    RifTexts bad;
    bad.litri = {"1,2,3", "0", "0", "0", "0"};
    bad.importi = {"0,00", "0,00", "0,00", "0,00", "0,00"};
    const RifTexts expected = CalcolaRifornimenti(bad);
    RifTexts litres = bad, amounts = bad;
    litres.litri = {"9E307", "9E307", "0", "0", "0"};
    amounts.litri = {"0", "0", "0", "0", "0"};
    amounts.importi = {"9E307", "9E307", "0,00", "0,00", "0,00"};
    for (const RifTexts &in : {litres, amounts}) {
        const RifTexts out = CalcolaRifornimenti(in);
        EXPECT_EQ(out.litri, expected.litri);
        EXPECT_EQ(out.importi, expected.importi);
        EXPECT_EQ(out.litriTot, expected.litriTot);
        EXPECT_EQ(out.importoTot, expected.importoTot);
    }
}
