// Record to card and card to record: every field, its place in the file and the flag bytes.
#include "ServiziFixture.h"
#include "CardControls.h"


#include <QCheckBox>
#include <QLabel>

using namespace trips;

namespace {
// A distinct text for each field, as long as the field allows.
QString SampleText(int f)
{
    const int width = SchedaViaggioLayout().field(f).width;
    QString t = QStringLiteral("%1-").arg(f);
    while (t.size() < width)
        t += QChar(char16_t(u'a' + t.size() % 26));
    return t.left(width);
}
} // namespace

TEST_F(ServiziTest, FullCardIsStoredAtTheFieldOffsets)
{
    for (int f = 0; f < SchedaViaggioFieldCount; ++f)
        if (f != ViaggioInCorso)
            card->setFieldText(f, SampleText(f));
    ctl->chkInCorso->setChecked(true);

    const TSchedaViaggio rec = CardToRecord(card.get());
    const QByteArray bytes = rec.bytes();
    ASSERT_EQ(bytes.size(), 3378);
    for (int f = 0; f < SchedaViaggioFieldCount; ++f) {
        const rt::FieldDef &d = SchedaViaggioLayout().field(f);
        if (f == ViaggioInCorso)
            continue;
        const QByteArray text = SampleText(f).toLatin1();
        EXPECT_EQ(quint8(bytes[d.offset]), text.size()) << d.name;
        EXPECT_EQ(bytes.mid(d.offset + 1, text.size()), text) << d.name;
    }
    // A few fixed places: the departure date at 0, the fifth amount at 1783, Desc03 ending at 3377.
    EXPECT_EQ(bytes.mid(1, 2), QByteArray("0-"));
    EXPECT_EQ(bytes.mid(1784, 3), QByteArray("38-"));
    EXPECT_EQ(quint8(bytes[3127]), 250);
    EXPECT_EQ(bytes.mid(1869, 3), QByteArray("\x02\x53\xEC", 3));

    // And back: a fresh card shows every text and the flag.
    TfrmServizi other;
    RecordToCard(rec, &other);
    for (int f = 0; f < SchedaViaggioFieldCount; ++f) {
        if (f != ViaggioInCorso) {
            EXPECT_EQ(other.fieldText(f), SampleText(f)) << f;
        }
    }
    EXPECT_TRUE(Controls(other).chkInCorso->isChecked());
}

TEST_F(ServiziTest, InProgressFlagIsWrittenAsItsThreeBytes)
{
    ctl->chkInCorso->setChecked(false);
    EXPECT_EQ(CardToRecord(card.get()).bytes().mid(1869, 3), QByteArray("\x02\x4E\x6F", 3));
    ctl->chkInCorso->setChecked(true);
    EXPECT_EQ(CardToRecord(card.get()).bytes().mid(1869, 3), QByteArray("\x02\x53\xEC", 3));
}

TEST_F(ServiziTest, RecordToCardTrimsLeavesAnUnknownFlagAloneAndKeepsLongTexts)
{
    TSchedaViaggio rec;
    rec.bytes()[34] = 6; // Luogo stored with blanks around it
    rec.bytes().replace(35, 6, "  Roma");
    rec.setText(LitriTot, QStringLiteral("12345"));
    rec.setText(File02, QStringLiteral(" /doc/a.pdf "));
    // ViaggioInCorso left empty: neither "Sì" nor "No".
    ctl->chkInCorso->setChecked(true);
    RecordToCard(rec, card.get());
    EXPECT_EQ(ctl->txtLuogo->text(), QStringLiteral("Roma"));
    EXPECT_EQ(ctl->txtLitriTot->text(), QStringLiteral("12345"));
    EXPECT_EQ(ctl->lblFile02->text(), QStringLiteral("/doc/a.pdf"));
    EXPECT_TRUE(ctl->chkInCorso->isChecked());
    EXPECT_TRUE(ctl->lblPosizione->text().isEmpty()) << "the caller sets the number";

    // A make and model longer than 50 characters (as the vehicle picker may write) is shown
    // whole and stored cut to its width; the card itself is not changed by the conversion.
    const QString longName = QString(60, u'M');
    ctl->txtVeicolo->setText(longName);
    EXPECT_EQ(CardToRecord(card.get()).text(Veicolo), longName.left(50));
    EXPECT_EQ(ctl->txtVeicolo->text(), longName);
}

TEST_F(ServiziTest, ControlsCarryTheirNames)
{
    EXPECT_EQ(SchedaViaggioControlName(Rif(2, Stazione)), QStringLiteral("txtStazione03"));
    EXPECT_EQ(SchedaViaggioControlName(ViaggioInCorso), QStringLiteral("chkInCorso"));
    EXPECT_EQ(SchedaViaggioControlName(Desc02), QStringLiteral("lblDesc02"));
    EXPECT_EQ(SchedaViaggioControlName(KmPercorsi), QStringLiteral("txtKmPercorsi"));
    for (int f = 0; f < SchedaViaggioFieldCount; ++f)
        EXPECT_NE(card->findChild<QWidget *>(SchedaViaggioControlName(f)), nullptr) << f;
    for (const char *n : {"lblPosizione", "lblFile", "panInfo", "cmdNuovo", "cmdDuplica", "cmdSalva", "cmdTrova",
                          "cmdFile", "cmdStampa", "cmdPrimo", "cmdIndietro", "cmdAvanti", "cmdUltimo", "cmdEsporta",
                          "cmdInCorso", "cmdGuida", "cmdEsci", "impVeicolo", "icoInfo", "titInfo", "btnCalcolaRif",
                          "btnCalcolaKm", "panContainer"})
        EXPECT_NE(card->findChild<QWidget *>(QString::fromLatin1(n)), nullptr) << n;
    EXPECT_EQ(card->objectName(), QStringLiteral("frmServizi"));
    // The card works on the year archive it was given.
    EXPECT_EQ(card->archivePath(), trips::YearArchivePath(QStringLiteral("2026")));
}
