// The fleet archive at byte level, as written by the vehicle card.
#include "FlottaFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace {

struct Column {
    const char *name;
    int offset, width;
    const char *control;
};
// The record as other programs and older files know it.
const Column kColumns[] = {
    {"Veicolo", 0, 50, "txtVeicolo"}, {"Marca", 51, 50, "txtMarca"}, {"Modello", 102, 50, "txtModello"},
    {"Colore", 153, 50, "txtColore"}, {"Alimentazione", 204, 50, "txtAlimentazione"}, {"Targa", 255, 30, "txtTarga"},
    {"Impianti", 286, 250, "txtImpianti"}, {"Telaio", 537, 50, "txtTelaio"},
    {"Immatricolazione", 588, 30, "txtImmatricolazione"}, {"Cilindrata", 619, 30, "txtCilindrata"},
    {"Cavalli", 650, 30, "txtCavalli"}, {"DataAcq", 681, 30, "txtDataAcq"}, {"PrezzoAcq", 712, 30, "txtPrezzoAcq"},
    {"Telepass", 743, 50, "txtTelepass"}, {"Posti", 794, 30, "txtPosti"}, {"Peso", 825, 30, "txtPeso"},
    {"Viacard", 856, 50, "txtViacard"}, {"Litro", 907, 30, "txtLitro"}, {"Uso", 938, 50, "txtUso"},
    {"Pneumatici", 989, 120, "txtPneumatici"}, {"Assi", 1110, 30, "txtAssi"}, {"Ambientale", 1141, 30, "txtAmbientale"},
    {"Officina", 1172, 250, "txtOfficina"}, {"Compagnia", 1423, 50, "txtCompagnia"},
    {"Incidenti", 1474, 250, "txtIncidenti"}, {"Stato", 1725, 30, "txtStato"}, {"Conducente", 1756, 50, "txtConducente"},
    {"CodFisc", 1807, 16, "txtCodFisc"}, {"Recapito", 1824, 50, "txtRecapito"},
    {"Disponibile", 1875, 2, "chkDisponibile"}, {"Note", 1878, 250, "txtNote"}, {"File01", 2129, 250, "lblFile01"},
    {"File02", 2380, 250, "lblFile02"}, {"File03", 2631, 250, "lblFile03"}, {"Desc01", 2882, 250, "lblDesc01"},
    {"Desc02", 3133, 250, "lblDesc02"}, {"Desc03", 3384, 250, "lblDesc03"},
};

// True when every byte after each field's counted text, and after the last field, is zero.
::testing::AssertionResult TailsAreZero(const QByteArray &rec)
{
    for (const Column &c : kColumns) {
        const int len = static_cast<unsigned char>(rec[c.offset]);
        for (int i = c.offset + 1 + len; i < c.offset + 1 + c.width; ++i)
            if (rec[i] != '\0')
                return ::testing::AssertionFailure() << "leftover byte in " << c.name << " at " << i;
    }
    return ::testing::AssertionSuccess();
}

} // namespace

// Every field lands at its offset, written from its own control.
TEST_F(FlottaTest, CardToRecordPutsEachFieldAtItsOffset)
{
    ASSERT_EQ(fleet::SchedaFieldCount, 37);
    EXPECT_EQ(fleet::kSchedaAutomezzoSize, 3635);
    for (int f = 0; f < fleet::SchedaFieldCount; ++f) {
        EXPECT_STREQ(fleet::SchedaControlName(f), kColumns[f].control);
        if (f != fleet::Disponibile)
            card->setFieldText(f, QStringLiteral("v%1").arg(f));
    }
    ctl->chkDisponibile->setChecked(true);
    const QByteArray rec = fleet::CardToRecord(card.get()).bytes();
    ASSERT_EQ(rec.size(), 3635);
    for (int f = 0; f < fleet::SchedaFieldCount; ++f) {
        const Column &c = kColumns[f];
        SCOPED_TRACE(c.name);
        const QByteArray want = f == fleet::Disponibile ? QByteArray("S\xEC") : QStringLiteral("v%1").arg(f).toLatin1();
        EXPECT_EQ(int(static_cast<unsigned char>(rec[c.offset])), want.size());
        EXPECT_EQ(rec.mid(c.offset + 1, want.size()), want);
    }
    EXPECT_EQ(kColumns[36].offset + 1 + kColumns[36].width, 3635);
}

TEST_F(FlottaTest, FlagIsStoredAsItsThreeBytes)
{
    ctl->chkDisponibile->setChecked(true);
    EXPECT_EQ(fleet::CardToRecord(card.get()).bytes().mid(1875, 3), QByteArray("\x02\x53\xEC", 3));
    ctl->chkDisponibile->setChecked(false);
    EXPECT_EQ(fleet::CardToRecord(card.get()).bytes().mid(1875, 3), QByteArray("\x02\x4E\x6F", 3));
}

// A text longer than its field is shown whole and stored cut, without a message.
TEST_F(FlottaTest, LongTextIsShownWholeAndStoredCut)
{
    const QString sixty = QStringLiteral("ABCDEFGHIJ").repeated(6);
    fillMandatory(sixty);
    EXPECT_EQ(ctl->txtMarca->text(), sixty);
    card->cmdSalvaClick();
    const QByteArray rec = archiveBytes();
    EXPECT_EQ(int(static_cast<unsigned char>(rec[51])), 50);
    EXPECT_EQ(rec.mid(52, 50), sixty.left(50).toLatin1());
    EXPECT_EQ(ctl->txtMarca->text(), sixty);
    EXPECT_EQ(dialogs.lastKind(), QStringLiteral("information"));

    // A cut just after a blank keeps that blank.
    ctl->txtMarca->setText(QStringLiteral("x").repeated(49) + QStringLiteral(" coda"));
    card->cmdSalvaClick();
    EXPECT_EQ(archiveBytes().mid(51, 51), QByteArray("\x32") + QByteArray(49, 'x') + ' ');
}

TEST_F(FlottaTest, AccentedLettersTakeOneByteAndComeBack)
{
    fillMandatory(QStringLiteral("Città è €"));
    card->cmdSalvaClick();
    EXPECT_EQ(archiveBytes().mid(51, 10), QByteArray("\x09" "Citt\xE0 \xE8 \x80", 10));
    card->cmdNuovoClick();
    card->cmdPrimoClick();
    EXPECT_EQ(ctl->txtMarca->text(), QStringLiteral("Città è €"));
}

// Each saved record starts from zeros: after a long value is replaced by a short one, or a card
// follows another, no byte of the earlier text stays in the file.
TEST_F(FlottaTest, SavedRecordsCarryNoLeftovers)
{
    fillMandatory(QStringLiteral("Una marca dal nome molto lungo"));
    ctl->txtNote->setText(QStringLiteral("Proprietario precedente: Mario Rossi, via Roma 1"));
    ctl->lblFile01->setText(QStringLiteral("/home/ufficio/documenti/libretto.pdf"));
    card->cmdSalvaClick();
    ctl->txtMarca->setText(QStringLiteral("Bo"));
    ctl->txtNote->setText(QStringLiteral("Nuovo"));
    ctl->lblFile01->clear();
    card->cmdSalvaClick();
    card->cmdNuovoClick();
    fillMandatory(QStringLiteral("X"));
    card->cmdSalvaClick();

    const QByteArray bytes = archiveBytes();
    ASSERT_EQ(bytes.size(), 2 * 3635);
    EXPECT_TRUE(TailsAreZero(bytes.left(3635)));
    EXPECT_TRUE(TailsAreZero(bytes.mid(3635)));
    EXPECT_FALSE(bytes.contains("Rossi"));
    EXPECT_FALSE(bytes.contains("libretto"));
}

// Record to card and back gives the same bytes: what the search and list windows load is saved unchanged.
TEST_F(FlottaTest, RecordToCardAndBackRoundTrips)
{
    fleet::TSchedaAutomezzo rec;
    for (int f = 0; f < fleet::SchedaFieldCount; ++f)
        rec.setText(f, QStringLiteral("Valore %1 à").arg(f).left(kColumns[f].width));
    rec.setFlag(fleet::Disponibile, true);
    fleet::RecordToCard(rec, card.get());
    EXPECT_EQ(ctl->lblPosizione->text(), QString()); // the caller sets the number
    EXPECT_EQ(ctl->lblDesc03->text(), QStringLiteral("Valore 36 à"));
    EXPECT_EQ(fleet::CardToRecord(card.get()).bytes(), rec.bytes());
}
