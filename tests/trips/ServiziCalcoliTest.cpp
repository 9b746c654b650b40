// Kilometres travelled and refuelling totals, driven through the card's buttons and its save.
#include "ServiziFixture.h"
#include "CardControls.h"

#include "trips/rules/ServiziCalcoli.h"

#include <QFileInfo>
#include <QPushButton>
#include <QToolButton>

using namespace trips;

// Each case types the departure and return kilometres and presses the km CALCOLA button; the
// travelled figure is return minus departure, so 12000 to 12350 gives 350, the reverse gives -350,
// and "007" to "10" gives 3. A blank or all-space field is shown as "0" afterwards and counts as
// 0, so "  " to 12350 gives 12350.
TEST_F(ServiziTest, KilometresTravelled)
{
    // One row per case: the two texts typed, the two texts expected back in those fields, and the
    // travelled figure expected.
    struct Case {
        const char *from, *to, *expFrom, *expTo, *travelled;
    } cases[] = {
        {"", "", "0", "0", "0"},
        {"  ", "12350", "0", "12350", "12350"},
        {"12000", "12350", "12000", "12350", "350"},
        {"12350", "12000", "12350", "12000", "-350"},
        {"007", "10", "007", "10", "3"},         // a leading zero stays in its field
    };
    for (const Case &c : cases) {
        ctl->txtKmPartenza->setText(QString::fromLatin1(c.from));
        ctl->txtKmRientro->setText(QString::fromLatin1(c.to));
        // Seeding 999 makes a stale result visible: the expected figure can only appear if the
        // click wrote it, even in the all-empty case where it is 0.
        ctl->txtKmPercorsi->setText(QStringLiteral("999"));
        ctl->btnCalcolaKm->click();
        // The typed pair is streamed so a failing expectation names its case.
        EXPECT_EQ(ctl->txtKmPartenza->text(), QLatin1String(c.expFrom)) << c.from << " " << c.to;
        EXPECT_EQ(ctl->txtKmRientro->text(), QLatin1String(c.expTo)) << c.from << " " << c.to;
        EXPECT_EQ(ctl->txtKmPercorsi->text(), QLatin1String(c.travelled)) << c.from << " " << c.to;
    }
}

// Each case fills every refuelling row's litres and amount, presses the refuelling CALCOLA, and
// checks both totals and the rows afterwards. Litres are summed as whole figures (20 + 15 = 35,
// 60000 + 50000 = 110000). Amounts take a decimal comma and their total shows two decimals (10,5 +
// 20,25 = 30,75; 0,1 + 0,2 = 0,30), or four when a term has more (12,34567 gives 12,3457).
TEST_F(ServiziTest, RefuellingTotals)
{
    // Rows are read for r from 0 to kRifornimenti - 1, so that count must not exceed the five
    // entries each array holds.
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
        // Rif(r, Litri) and Rif(r, Importo) pick row r's two fields; FieldEdit maps that field to
        // its edit on the card.
        for (int r = 0; r < kRifornimenti; ++r) {
            FieldEdit(card.get(), Rif(r, Litri))->setText(QString::fromLatin1(c.litri[size_t(r)]));
            FieldEdit(card.get(), Rif(r, Importo))->setText(QString::fromLatin1(c.importi[size_t(r)]));
        }
        // The totals start as a new card left them, so a figure here different from "0" or "0,00"
        // can only come from this click.
        ctl->btnCalcolaRif->click();
        EXPECT_EQ(ctl->txtLitriTot->text(), QLatin1String(c.litriTot)) << c.importoTot;
        EXPECT_EQ(ctl->txtImportoTot->text(), QLatin1String(c.importoTot)) << c.importoTot;
        // CALCOLA writes the blanks it counted as zero but rewrites no typed text: "10,5" stays
        // "10,5" and "12,34567" stays whole in its row, while the total rounds it.
        for (int r = 0; r < kRifornimenti; ++r) {
            // Empty fields are filled in; the others keep their texts as typed.
            const QString litri = QString::fromLatin1(c.litri[size_t(r)]);
            const QString importo = QString::fromLatin1(c.importi[size_t(r)]);
            EXPECT_EQ(FieldEdit(card.get(), Rif(r, Litri))->text(), litri.isEmpty() ? QStringLiteral("0") : litri);
            EXPECT_EQ(FieldEdit(card.get(), Rif(r, Importo))->text(), importo.isEmpty() ? QStringLiteral("0,00") : importo);
        }
    }
}

// A field that is not a number stops CALCOLA and the save alike: every field stays as typed,
// the warning names the field, the focus goes to it, and the archive is not touched.
TEST_F(ServiziTest, AFieldThatIsNotANumberIsNamedAndNothingIsWritten)
{
    // Two cards exist so the card can sit on card 2 and a save would overwrite a real record; the
    // archive's bytes are kept and compared after every attempt.
    writeArchive(2);
    // Which field gets the bad text, which CALCOLA button checks that field's block, and the exact
    // warning expected for it.
    struct Target {
        QLineEdit *ServiziControls::*field;
        QPushButton *ServiziControls::*calcola;
        const char *warning;
    } targets[] = {
        {&ServiziControls::txtImporto02, &ServiziControls::btnCalcolaRif,
         "Attenzione: l'importo del rifornimento 02 non è un numero valido."},
        {&ServiziControls::txtLitri04, &ServiziControls::btnCalcolaRif,
         "Attenzione: i litri del rifornimento 04 non sono un numero valido."},
        {&ServiziControls::txtKmPartenza, &ServiziControls::btnCalcolaKm,
         "Attenzione: i km alla partenza non sono un numero valido."},
        {&ServiziControls::txtKmRientro, &ServiziControls::btnCalcolaKm,
         "Attenzione: i km al rientro non sono un numero valido."},
    };
    // Snapshot taken once: no refused save or calculation may change a single byte of the archive.
    const QByteArray before = archiveBytes();
    for (const Target &t : targets) {
        // Two commas, a decimal point instead of the comma, a point as a thousands mark, and
        // letters: each of these is refused the same way.
        for (const char *typed : {"1,2,3", "1.5", "12.350", "abc"}) {
            // Both ways in run for every field and text, since the save runs the same number
            // checks as CALCOLA.
            for (bool save : {false, true}) {
                ctl->txtLuogo->setFocus(); // the field left would run its exit rule
                ctl->cmdUltimo->click();   // card 2: a save would overwrite it
                // Valid figures in the other blocks mean a recompute would change the totals (40
                // litres, 12 of amount, 12350 km), so the unchanged snapshot below proves nothing
                // was computed.
                ctl->txtLitri01->setText(QStringLiteral("40"));
                ctl->txtImporto01->setText(QStringLiteral("12"));
                ctl->txtLitri05->clear(); // empty counts as 0, yet is not filled in either
                ctl->txtKmRientro->setText(QStringLiteral("12350"));
                // The member pointer picks the target edit from the card's control set.
                QLineEdit *field = Controls(card).*t.field;
                field->setText(QString::fromLatin1(typed));
                // Every field before the ViaggioInCorso flag is recorded as shown, totals
                // included.
                QStringList shown;
                for (int f = 0; f < ViaggioInCorso; ++f)
                    shown << FieldEdit(card.get(), f)->text();
                // Cleared so the count below covers only this click's boxes.
                dialogs.shown.clear();

                if (save)
                    ctl->cmdSalva->click();
                else
                    (Controls(card).*t.calcola)->click();

                const std::string where =
                    field->objectName().toStdString() + " " + typed + (save ? " Salva" : " CALCOLA");
                // ASSERT, not EXPECT, so the kind and text checks below never read a box left from
                // an earlier step.
                ASSERT_EQ(dialogs.shown.size(), 1) << where;
                EXPECT_EQ(dialogs.lastKind(), QStringLiteral("warning")) << where;
                EXPECT_EQ(dialogs.lastText(), QString::fromUtf8(t.warning)) << where;
                EXPECT_EQ(card->focusWidget(), field) << where;
                for (int f = 0; f < ViaggioInCorso; ++f)
                    EXPECT_EQ(FieldEdit(card.get(), f)->text(), shown[f]) << where << " " << f;
                // The card is still on record 2: a refused save moves to no new position.
                EXPECT_EQ(ctl->lblPosizione->text(), QStringLiteral("2"));
                // Byte-for-byte equal, whether the refused click was CALCOLA or Salva.
                EXPECT_EQ(archiveBytes(), before) << where;
            }
        }
    }
}

// Four fields are wrong in the order typed (litres 03, amount 02, litres 02, km); the warning
// names litres 02 because the check runs in card order, row 02 before row 03 and litres before
// amount within a row.
TEST_F(ServiziTest, TheFirstFieldThatIsNotANumberInCardOrderIsNamed)
{
    ctl->txtLitri03->setText(QStringLiteral("x"));
    ctl->txtImporto02->setText(QStringLiteral("1,2,3"));
    ctl->txtLitri02->setText(QStringLiteral("y"));
    ctl->txtKmPartenza->setText(QStringLiteral("12.000"));
    // Left empty so the end of the test can show that a refused save fills in no blank.
    ctl->txtLitri05->clear();
    // Only the refuelling block is checked here; the bad km departure is not reached by this
    // button.
    ctl->btnCalcolaRif->click();
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Attenzione: i litri del rifornimento 02 non sono un numero valido."));
    EXPECT_EQ(card->focusWidget(), ctl->txtLitri02);

    // The save stops at the first warning: one box, the km block is not looked at.
    fillMandatory();
    dialogs.shown.clear();
    ctl->cmdSalva->click();
    // One box, though both the refuelling rows and the km departure are wrong.
    EXPECT_EQ(dialogs.shown.size(), 1);
    // Correcting the three bad refuelling fields leaves the km departure as the only wrong field
    // the save can name.
    ctl->txtLitri02->setText(QStringLiteral("3"));
    ctl->txtImporto02->setText(QStringLiteral("4"));
    ctl->txtLitri03->setText(QStringLiteral("5"));
    dialogs.shown.clear();
    ctl->cmdSalva->click();
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Attenzione: i km alla partenza non sono un numero valido."));
    EXPECT_TRUE(ctl->txtLitri05->text().isEmpty());
    EXPECT_EQ(ctl->txtLitriTot->text(), QStringLiteral("0")) << "nothing is recomputed either";
    EXPECT_EQ(card->focusWidget(), ctl->txtKmPartenza);
    // The fixture starts with no archive file, and no refused save creates one.
    EXPECT_FALSE(QFileInfo::exists(archive()));
}

// A computed figure that its record field would cut, or that does not read back as a number,
// is not saved; the warning says which of the two it is, and the card shows the figure whole.
TEST_F(ServiziTest, AFigureTheArchiveCannotHoldStopsTheSave)
{
    // One card, reloaded by cmdPrimo before each case so a save that got through would overwrite
    // record 1 and show in the byte comparison.
    writeArchive(1);
    // The six fields typed, the total box expected to hold the computed figure, the figure as
    // shown, and the warning after "Attenzione: ".
    struct Case {
        const char *litri1, *litri2, *importo1, *importo2, *kmFrom, *kmTo;
        QLineEdit *ServiziControls::*figure;
        const char *shown, *warning;
    } cases[] = {
        {"60000", "50000", "0", "0", "0", "0", &ServiziControls::txtLitriTot, "110000",
         "il totale dei litri è troppo lungo per essere salvato in archivio (al massimo 5 caratteri)."},
        {"1,2345", "1", "0", "0", "0", "0", &ServiziControls::txtLitriTot, "2,2345",
         "il totale dei litri è troppo lungo per essere salvato in archivio (al massimo 5 caratteri)."},
        {"0", "0", "999999999999,99", "1", "0", "0", &ServiziControls::txtImportoTot, "1000000000000,99",
         "il totale degli importi è troppo lungo per essere salvato in archivio (al massimo 15 caratteri)."},
        // Seven characters, but "2E15,00" is no number: too large to be written as one.
        {"0", "0", "999999999999999", "999999999999999", "0", "0", &ServiziControls::txtImportoTot, "2E15,00",
         "il totale degli importi è troppo grande per essere salvato in archivio come numero."},
        // Too long only because it is negative: far from large.
        {"0", "0", "0", "0", "999999999999999", "1", &ServiziControls::txtKmPercorsi, "-999999999999998",
         "il numero dei km percorsi è troppo lungo per essere salvato in archivio (al massimo 15 caratteri)."},
    };
    // Snapshot of the one-card archive, compared after every case.
    const QByteArray before = archiveBytes();
    for (const Case &c : cases) {
        ctl->cmdPrimo->click();
        // Mandatory fields are filled so the save reaches the figure check; the litres limit is
        // five characters, so 110000 and 2,2345 are refused, the first for its size and the second
        // only for its length.
        fillMandatory();
        ctl->txtLitri01->setText(QString::fromLatin1(c.litri1));
        ctl->txtLitri02->setText(QString::fromLatin1(c.litri2));
        ctl->txtImporto01->setText(QString::fromLatin1(c.importo1));
        ctl->txtImporto02->setText(QString::fromLatin1(c.importo2));
        ctl->txtKmPartenza->setText(QString::fromLatin1(c.kmFrom));
        ctl->txtKmRientro->setText(QString::fromLatin1(c.kmTo));
        dialogs.shown.clear();
        ctl->cmdSalva->click();
        // ASSERT so the kind and text below come from this case's single box.
        ASSERT_EQ(dialogs.shown.size(), 1) << c.shown;
        EXPECT_EQ(dialogs.lastKind(), QStringLiteral("warning"));
        EXPECT_EQ(dialogs.lastText(), QStringLiteral("Attenzione: ") + QString::fromUtf8(c.warning));
        // The refused figure stays in its box as computed, 1000000000000,99 or -999999999999998 in
        // full.
        EXPECT_EQ((Controls(card).*c.figure)->text(), QLatin1String(c.shown)) << "the card keeps the figure";
        EXPECT_EQ(archiveBytes(), before) << c.shown;
    }
    // Five figures of five digits still fit.
    ctl->cmdPrimo->click();
    // Card 1 as written already has its mandatory fields; five rows of 19999 make 99995, exactly
    // five characters, the longest litres total the record takes.
    for (int r = 0; r < kRifornimenti; ++r)
        FieldEdit(card.get(), Rif(r, Litri))->setText(QStringLiteral("19999"));
    ctl->cmdSalva->click();
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
    // The record reads back the total computed at save time, not a text typed by the test.
    EXPECT_EQ(readRecord(1).text(LitriTot), QStringLiteral("99995"));
}

// The widest figures the totals can reach from what the fields take are shown whole.
TEST_F(ServiziTest, TheTotalBoxesShowTheWidestFiguresWhole)
{
    // Five rows of 99999 give 499995; the amounts 999999999999999 + 123456789012345 give
    // 1123456789012344, shown as 1,12345678901234E15; km 0 - 999999999999999 gives
    // -999999999999999.
    for (int r = 0; r < kRifornimenti; ++r)
        FieldEdit(card.get(), Rif(r, Litri))->setText(QStringLiteral("99999"));
    ctl->txtImporto01->setText(QStringLiteral("999999999999999"));
    ctl->txtImporto02->setText(QStringLiteral("123456789012345"));
    ctl->txtKmPartenza->setText(QStringLiteral("999999999999999"));
    ctl->txtKmRientro->setText(QStringLiteral("0"));
    ctl->btnCalcolaRif->click();
    ctl->btnCalcolaKm->click();
    // CALCOLA shows these figures without the length warnings a save would raise.
    ASSERT_TRUE(dialogs.shown.isEmpty());
    EXPECT_EQ(ctl->txtLitriTot->text(), QStringLiteral("499995"));
    EXPECT_EQ(ctl->txtImportoTot->text(), QStringLiteral("1,12345678901234E15"));
    EXPECT_EQ(ctl->txtKmPercorsi->text(), QStringLiteral("-999999999999999"));
    // Each total box is checked on its own.
    for (QLineEdit *total : {ctl->txtLitriTot, ctl->txtImportoTot, ctl->txtKmPercorsi}) {
        // The caret's travel from the first character to the last is the whole text only
        // when the box need not scroll to show it (the scroll is set as the box paints).
        const auto caretAt = [total](int pos) {
            total->setCursorPosition(pos);
            total->grab();
            return total->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
        };
        // Caret at the start and at the end; if the box had to scroll, its scroll offset differs
        // between the two grabs and the gap stops matching the text's width.
        const int start = caretAt(0);
        const int end = caretAt(int(total->text().size()));
        // horizontalAdvance is the width of the whole text in the box's font, which the caret
        // travel equals only when nothing is scrolled out of view.
        EXPECT_EQ(end - start, total->fontMetrics().horizontalAdvance(total->text()))
            << total->objectName().toStdString();
    }
}

// Record 1 is written with an amount of 5,00 and a stored amount total of 99,00 that does not
// match it, so the two figures tell apart a stored total from a computed one.
TEST_F(ServiziTest, ALoadedCardShowsItsStoredTotalsUntilRecomputed)
{
    {
        // The inner block ends the file object's life before the card opens the archive.
        rt::RecordFile f(archive(), kSchedaViaggioSize);
        f.open(rt::RecordFile::WriteAction);
        TSchedaViaggio r;
        r.setText(Rif(0, Importo), QStringLiteral("5,00"));
        r.setText(ImportoTot, QStringLiteral("99,00"));
        f.write(r);
    }
    ctl->cmdPrimo->click();
    // Loading shows the stored total as it is, with no recompute.
    EXPECT_EQ(ctl->txtImportoTot->text(), QStringLiteral("99,00"));
    ctl->btnCalcolaRif->click();
    // CALCOLA replaces it with the sum of the rows.
    EXPECT_EQ(ctl->txtImportoTot->text(), QStringLiteral("5,00"));
}

// A total beyond a double's range stops the calculation as a field that is not a number does:
// the warning names the total, no field changes, no "INF" is ever shown.
TEST_F(ServiziTest, ATotalBeyondADoublesRangeStopsTheCalculation)
{
    // 9E307 + 9E307 = 1.8E308 is past the largest double (about 1.797E308); for km the departure
    // is -9E307, so return minus departure reaches the same sum.
    struct Case {
        // The two edits that get the large figures, the CALCOLA button of their block, and the
        // total's name as the warning starts it.
        QLineEdit *ServiziControls::*a, *ServiziControls::*b;
        QPushButton *ServiziControls::*calcola;
        const char *warning;
    } cases[] = {
        {&ServiziControls::txtLitri01, &ServiziControls::txtLitri02, &ServiziControls::btnCalcolaRif,
         "il totale dei litri"},
        {&ServiziControls::txtImporto01, &ServiziControls::txtImporto02, &ServiziControls::btnCalcolaRif,
         "il totale degli importi"},
        {&ServiziControls::txtKmRientro, &ServiziControls::txtKmPartenza, &ServiziControls::btnCalcolaKm,
         "il numero dei km percorsi"},
    };
    for (const Case &c : cases) {
        for (bool save : {false, true}) {
            // A fresh card each time, with mandatory fields filled, so only the overflowing total
            // can stop the save.
            card->cmdNuovoClick();
            fillMandatory();
            (Controls(card).*c.a)->setText(QStringLiteral("9E307"));
            (Controls(card).*c.b)->setText(c.calcola == &ServiziControls::btnCalcolaKm ? QStringLiteral("-9E307")
                                                                                 : QStringLiteral("9E307"));
            // Every field is recorded before the click and must come back unchanged, so no total
            // box ever shows an infinite figure.
            QStringList shown;
            for (int f = 0; f < ViaggioInCorso; ++f)
                shown << FieldEdit(card.get(), f)->text();
            dialogs.shown.clear();
            if (save)
                ctl->cmdSalva->click();
            else
                (Controls(card).*c.calcola)->click();
            ASSERT_EQ(dialogs.shown.size(), 1) << c.warning;
            EXPECT_EQ(dialogs.lastKind(), QStringLiteral("warning"));
            EXPECT_EQ(dialogs.lastText(), QStringLiteral("Attenzione: ") + QString::fromUtf8(c.warning)
                                              + QString::fromUtf8(" è troppo grande per essere salvato in archivio come numero."));
            for (int f = 0; f < ViaggioInCorso; ++f)
                EXPECT_EQ(FieldEdit(card.get(), f)->text(), shown[f]) << c.warning << " " << f;
        }
    }
    // No refused save created the archive.
    EXPECT_FALSE(QFileInfo::exists(archive()));
}
