// The vehicle picker and the attachment dialog opened from the trip card.
#include "ServiziFixture.h"

#include "fleet/AllegaCartella.h"
#include "fleet/rules/SchedaAutomezzo.h"
#include "runtime/RecordFile.h"
#include "fleet/TrovaFlotta.h"

#include <QPushButton>
#include <QToolButton>

using namespace trips;

TEST_F(ServiziTest, APickedVehicleFillsTheCardAndKeepsItsNumber)
{
    // With two records written and the last one shown, the card sits at position 2, so the picked
    // vehicle must land in record 2 and the save must overwrite it rather than append a third.
    writeArchive(2);
    ctl->cmdUltimo->click();
    {
        // The fleet file is opened for writing, filled and closed inside this block, and the block
        // ends before the picker is opened.
        rt::RecordFile fleetArchive(fleet::FleetArchivePath(), fleet::kSchedaAutomezzoSize);
        fleetArchive.open(rt::RecordFile::WriteAction);
        fleet::TSchedaAutomezzo v;
        v.setText(fleet::Marca, QStringLiteral("Iveco"));
        v.setText(fleet::Modello, QStringLiteral("Daily"));
        v.setText(fleet::Targa, QStringLiteral("ZZ999ZZ"));
        v.setText(fleet::Conducente, QStringLiteral("Rossi Mario"));
        for (int k = 0; k < 5; ++k)
            fleetArchive.write(v);
        fleetArchive.close();
    }
    QWidget *owner = nullptr;
    // The card's modal window is handed to this lambda; a null cast fails the test and returns
    // early instead of dereferencing.
    dialogs.onModal = [&](QWidget *w) {
        auto *picker = qobject_cast<TfrmTrovaFlotta *>(w);
        EXPECT_NE(picker, nullptr);
        if (!picker)
            return 0;
        // The picker's parent is recorded so the test can check that the card owns it.
        owner = w->parentWidget();
        // A double-clicked line of the picker: the fifth vehicle.
        picker->show();
        // The search fills the list, the fifth line is selected, and the double click on it hands
        // that vehicle to the card.
        picker->btnCercaClick();
        picker->list().setItemIndex(4);
        EXPECT_EQ(picker->list().record(4), 5);
        picker->lstRecordsDblClick();
        return 0;
    };
    ctl->impVeicolo->click();
    EXPECT_EQ(owner, card.get());
    EXPECT_EQ(ctl->txtVeicolo->text(), QStringLiteral("Iveco Daily"));
    EXPECT_EQ(ctl->txtTarga->text(), QStringLiteral("ZZ999ZZ"));
    EXPECT_EQ(ctl->txtConduttore->text(), QStringLiteral("Rossi Mario"));
    // The position label still reads 2 after the vehicle is loaded, so the save below overwrites
    // record 2.
    EXPECT_EQ(ctl->lblPosizione->text(), QStringLiteral("2"));
    ctl->cmdSalva->click();
    // Two records of 3378 bytes each means the save replaced record 2 in place; Luogo keeps the
    // text that writeArchive gave record 2.
    EXPECT_EQ(archiveBytes().size(), 2 * 3378);
    EXPECT_EQ(readRecord(2).text(Veicolo), QStringLiteral("Iveco Daily"));
    EXPECT_EQ(readRecord(2).text(Luogo), QStringLiteral("Luogo 2"));
}

// Only Veicolo, Targa and Conduttore change; Colore goes nowhere, and Luogo and the position label
// keep "prima" and "7".
TEST_F(ServiziTest, APickedVehicleWritesItsThreeFieldsWholeAndNothingElse)
{
    for (QLineEdit *e : {ctl->txtVeicolo, ctl->txtTarga, ctl->txtConduttore, ctl->txtLuogo})
        e->setText(QStringLiteral("prima"));
    ctl->lblPosizione->setText(QStringLiteral("7"));
    fleet::TSchedaAutomezzo v;
    v.setText(fleet::Marca, QStringLiteral("FIAT"));
    v.setText(fleet::Modello, QStringLiteral("Punto"));
    v.setText(fleet::Targa, QStringLiteral("AB123CD"));
    v.setText(fleet::Conducente, QStringLiteral("Mario Rossi"));
    v.setText(fleet::Colore, QStringLiteral("Rosso"));
    card->loadVehicle(v);
    EXPECT_EQ(ctl->txtVeicolo->text(), QStringLiteral("FIAT Punto"));
    EXPECT_EQ(ctl->txtTarga->text(), QStringLiteral("AB123CD"));
    EXPECT_EQ(ctl->txtConduttore->text(), QStringLiteral("Mario Rossi"));
    EXPECT_EQ(ctl->txtLuogo->text(), QStringLiteral("prima"));
    EXPECT_EQ(ctl->lblPosizione->text(), QStringLiteral("7"));

    // No make leaves a leading blank; a make and model longer than the field are shown whole.
    v.setText(fleet::Marca, QString());
    v.setText(fleet::Modello, QStringLiteral("Ducato"));
    card->loadVehicle(v);
    // Make and model are joined with one blank and not trimmed, so an empty make gives " Ducato".
    EXPECT_EQ(ctl->txtVeicolo->text(), QStringLiteral(" Ducato"));
    // The joined text is 50 + 1 + 50 = 101 characters and is shown whole, although the record
    // stores only 50 of them.
    const QString make(50, u'M'), model(50, u'm');
    v.setText(fleet::Marca, make);
    v.setText(fleet::Modello, model);
    card->loadVehicle(v);
    EXPECT_EQ(ctl->txtVeicolo->text(), make + u' ' + model);
}

// The dialog receives the card's attachment texts trimmed, and on apply its texts come back to the
// card's labels.
TEST_F(ServiziTest, AttachmentsGoToTheDialogTrimmedAndComeBackToTheCard)
{
    QStringList shown;
    dialogs.onModal = [&](QWidget *w) {
        auto *dlg = qobject_cast<TfrmAllegaCartella *>(w);
        EXPECT_NE(dlg, nullptr);
        if (!dlg)
            return 0;
        shown = {dlg->txtFile01->text(), dlg->txtDesc01->text(), dlg->txtFile02->text(),
                 dlg->txtDesc02->text(), dlg->txtFile03->text(), dlg->txtDesc03->text()};
        dlg->txtFile03->setText(QStringLiteral("/doc/fattura.pdf"));
        dlg->txtDesc03->setText(QStringLiteral("Fattura"));
        dlg->btnApplica->click();
        return 1;
    };
    ctl->cmdFile->click();
    // A new card passes six empty texts: three file paths and three descriptions.
    EXPECT_EQ(shown, (QStringList{{}, {}, {}, {}, {}, {}})) << "a new card has none";

    // Padded texts are set on the card's labels; the dialog sees them trimmed, and after the round
    // trip the card's own label is trimmed too.
    ctl->lblFile01->setText(QStringLiteral("  /doc/ddt.pdf "));
    ctl->lblDesc01->setText(QStringLiteral(" DDT"));
    ctl->cmdFile->click();
    EXPECT_EQ(shown.mid(0, 2), (QStringList{QStringLiteral("/doc/ddt.pdf"), QStringLiteral("DDT")}));
    EXPECT_EQ(ctl->lblFile01->text(), QStringLiteral("/doc/ddt.pdf"));
    EXPECT_EQ(ctl->lblFile03->text(), QStringLiteral("/doc/fattura.pdf"));
    EXPECT_EQ(ctl->lblDesc03->text(), QStringLiteral("Fattura"));

    // The mandatory fields are filled before the save, as in the other save tests, so that record
    // 1 is written.
    fillMandatory();
    ctl->cmdSalva->click();
    EXPECT_EQ(readRecord(1).text(File03), QStringLiteral("/doc/fattura.pdf"));
    EXPECT_EQ(readRecord(1).text(Desc01), QStringLiteral("DDT"));
}
