// What a field takes from the user, whatever way the text comes in, and how text set by the
// program shows: on the fields of the vehicle card and the trip card.
#include "FlottaFixture.h"
#include "CardControls.h"
#include "TextEntry.h"
#include "fleet/AllegaCartella.h"
#include "fleet/TrovaFlotta.h"
#include "fleet/rules/FleetList.h"
#include "forms/FieldRules.h"
#include "runtime/RecordFile.h"
#include "runtime/Text.h"
#include "trips/rules/SchedaViaggio.h"
#include "trips/Servizi.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <functional>

namespace {

using entry::Enter;
using entry::IsControl;
using entry::Path;
using entry::PathName;

// Where the caret is drawn in the edit.
QRect CaretRect(const QLineEdit *e) { return e->inputMethodQuery(Qt::ImCursorRectangle).toRect(); }

} // namespace

// Both cards, shown; the vehicle card is the active one.
class FieldInputTest : public FlottaTest {
protected:
    void SetUp() override
    {
        FlottaTest::SetUp();
        trip = std::make_unique<TfrmServizi>();
        trip->openYear(QStringLiteral("2026"));
        trip->show();
    }
    void TearDown() override
    {
        trip.reset();
        FlottaTest::TearDown();
    }
    std::unique_ptr<TfrmServizi> trip;
    // The trip card's controls, by the names they bear on it: tripCtl->txtTarga.
    struct {
        const FieldInputTest *fixture;
        const ServiziControls *operator->() const { return &Controls(fixture->trip); }
    } tripCtl{this};
};

// Every input kind along every way in: the text never passes the field's width and never holds
// a refused character. A text field takes what typing the same characters at the caret would
// give, a no-break space as a blank; a number field takes typed keys one by one and anything
// else whole or not at all, and the paste keys not at all.
TEST_F(FieldInputTest, EveryWayInKeepsWidthAndCharacters)
{
    const QChar softHyphen(0x00AD), noBreakSpace(0x00A0);
    const std::function<bool(QChar)> any = [&](QChar c) { return !IsControl(c) && c != softHyphen && c != noBreakSpace; };
    const std::function<bool(QChar)> digits = [](QChar c) { return c >= u'0' && c <= u'9'; };
    const std::function<bool(QChar)> amount = [](QChar c) { return (c >= u'0' && c <= u'9') || c == u','; };
    const struct {
        const char *kind;
        QWidget *keyTarget;
        QLineEdit *edit;
        int width;
        std::function<bool(QChar)> accepts;
        QString seed;
        bool number;
    } kinds[] = {
        {"plain text (Ora partenza)", tripCtl->txtOraPartenza, tripCtl->txtOraPartenza, 5, any, QStringLiteral("Z"),
         false},
        {"plain text (Codice fiscale)", ctl->txtCodFisc, ctl->txtCodFisc, 16, any, QStringLiteral("Z"), false},
        {"digits (Litri 01)", tripCtl->txtLitri01, tripCtl->txtLitri01, 5, digits, QStringLiteral("7"), true},
        {"digits (Km alla partenza)", tripCtl->txtKmPartenza, tripCtl->txtKmPartenza, 15, digits, QStringLiteral("7"),
         true},
        {"digits (Km al litro)", ctl->txtLitro, ctl->txtLitro, 30, digits, QStringLiteral("7"), true},
        {"amount (Importo 01)", tripCtl->txtImporto01, tripCtl->txtImporto01, 15, amount, QStringLiteral("7"), true},
        {"plate (Targa)", ctl->txtTarga, ctl->txtTarga, 30, any, QStringLiteral("Z"), false},
        {"pick list (Tipo veicolo)", ctl->txtVeicolo, ctl->txtVeicolo->lineEdit(), 50, any, QStringLiteral("Z"), false},
    };
    // Letters, blanks, separators, line breaks, a soft hyphen and a no-break space among digits;
    // longer than any width.
    const QString payload = (QStringLiteral("12.000,5 AB\t\n3-4") + softHyphen + u'5' + noBreakSpace).repeated(5);
    const Path paths[] = {Path::Typed,       Path::CtrlV, Path::ShiftInsert, Path::MenuPaste,
                          Path::MiddleClick, Path::Drop,  Path::InputMethod};

    for (const auto &k : kinds) {
        for (Path path : paths) {
            SCOPED_TRACE(std::string(k.kind) + ", " + PathName(path));
            k.keyTarget->setFocus(Qt::MouseFocusReason);
            forms::SetProgramText(k.edit, k.seed); // the caret stands at its start
            Enter(path, k.keyTarget, k.edit, payload);

            const QString text = k.edit->text();
            EXPECT_LE(text.size(), k.width) << qPrintable(text);
            QString refused;
            for (QChar c : text)
                if (!k.accepts(c))
                    refused += c;
            EXPECT_TRUE(refused.isEmpty()) << "refused characters in " << qPrintable(text);

            QString admitted;
            for (QChar c : payload) {
                const QChar entered = c == noBreakSpace ? QChar(u' ') : c;
                if (k.accepts(entered))
                    admitted += entered;
            }
            admitted.truncate(k.width - k.seed.size());
            if (path == Path::MiddleClick && !QGuiApplication::clipboard()->supportsSelection())
                admitted.clear();
            // The payload holds letters and signs: a number field takes none of it but by typing.
            if (k.number && path != Path::Typed)
                admitted.clear();
            EXPECT_EQ(text, admitted + k.seed);
            EXPECT_EQ(k.edit->cursorPosition(), admitted.size()) << "the caret follows what went in";
        }
    }
}

// A paste or drop that only partly fits keeps its start, inserted where the caret is; text
// that does not fit at all is refused, and an over-long text from the program may be shortened.
TEST_F(FieldInputTest, WhatDoesNotFitIsCutAtTheInsertionPoint)
{
    QLineEdit *cf = ctl->txtCodFisc;
    cf->setFocus();
    cf->setText(QStringLiteral("RSSMRA80A01"));
    cf->setCursorPosition(6);
    QGuiApplication::clipboard()->setText(QStringLiteral("XXXXXXXXXX"));
    QTest::keyClick(cf, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(cf->text(), QStringLiteral("RSSMRAXXXXX80A01"));
    EXPECT_EQ(cf->cursorPosition(), 11);
    QTest::keyClick(cf, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(cf->text(), QStringLiteral("RSSMRAXXXXX80A01"));

    // A selection is replaced: what it frees is room for the paste.
    cf->setSelection(0, 6);
    QGuiApplication::clipboard()->setText(QStringLiteral("ABCDEFGHIJ"));
    QTest::keyClick(cf, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(cf->text(), QStringLiteral("ABCDEFXXXXX80A01"));

    // Loaded longer than its width, the field shows it whole; it can be shortened or have a
    // part replaced by no more than that part.
    cf->setText(QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
    EXPECT_EQ(cf->text().size(), 20);
    cf->setSelection(0, 3);
    QGuiApplication::clipboard()->setText(QStringLiteral("1234"));
    QTest::keyClick(cf, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(cf->text(), QStringLiteral("123DEFGHIJKLMNOPQRST"));
    cf->end(false);
    QTest::keyClick(cf, Qt::Key_Backspace);
    QTest::keyClick(cf, Qt::Key_X);
    EXPECT_EQ(cf->text(), QStringLiteral("123DEFGHIJKLMNOPQRS"));

    // A number is never cut or stripped into another one: "12.000,5" pasted into Km alla
    // partenza and "1234567" into the five digits of Litri 01 go in not at all.
    QLineEdit *km = tripCtl->txtKmPartenza;
    km->setText(QString());
    QGuiApplication::clipboard()->setText(QStringLiteral("12.000,5"));
    km->paste();
    EXPECT_EQ(km->text(), QString());
    QLineEdit *litri = tripCtl->txtLitri01;
    litri->setText(QString());
    QGuiApplication::clipboard()->setText(QStringLiteral("1234567"));
    litri->paste();
    EXPECT_EQ(litri->text(), QString());
    // Nor does a paste that is refused take away the selection it would have replaced.
    litri->setText(QStringLiteral("45"));
    litri->selectAll();
    litri->paste();
    EXPECT_EQ(litri->text(), QStringLiteral("45"));
    EXPECT_EQ(litri->selectedText(), QStringLiteral("45"));
}

// Values set by the program read from their start: a loaded card, and its field that has the
// focus too; typing then goes on as usual.
TEST_F(FieldInputTest, TextSetByTheProgramShowsItsStart)
{
    const QString marca = QStringLiteral("Mercedes-Benz Veicoli Commerciali Italia");
    const QString telaio = QStringLiteral("WDB9066331S123456ABCDEFGHVVVZ");
    CardFixture::writeArchive(1, [&](fleet::TSchedaAutomezzo &r, int) {
        r.setText(fleet::Veicolo, QStringLiteral("Autovettura con allestimento speciale per disabili"));
        r.setText(fleet::Marca, marca);
        r.setText(fleet::Telaio, telaio);
    });
    ctl->txtMarca->setFocus();
    ctl->cmdPrimo->click();
    for (QLineEdit *e : {ctl->txtMarca, ctl->txtTelaio, ctl->txtVeicolo->lineEdit()}) {
        SCOPED_TRACE(qPrintable(e->objectName()));
        EXPECT_EQ(e->cursorPosition(), 0);
        // What shows is the start: the caret, before the text's first character, is at the left
        // edge and not scrolled out to the left.
        EXPECT_GT(CaretRect(e).left(), -e->fontMetrics().averageCharWidth());
        EXPECT_LT(CaretRect(e).left(), e->fontMetrics().averageCharWidth() * 2);
    }
    EXPECT_EQ(ctl->txtMarca->text(), marca);
    EXPECT_EQ(ctl->txtTelaio->text(), telaio);

    // Typing is not moved about: each key lands after the one before.
    ctl->txtModello->setFocus();
    QTest::keyClicks(ctl->txtModello, QStringLiteral("Sprinter"));
    EXPECT_EQ(ctl->txtModello->text(), QStringLiteral("Sprinter"));
    EXPECT_EQ(ctl->txtModello->cursorPosition(), 8);
    // The plate's upper-casing at each key release keeps the caret where the user is.
    ctl->txtTarga->setFocus();
    QTest::keyClicks(ctl->txtTarga, QStringLiteral("ab12"));
    EXPECT_EQ(ctl->txtTarga->text(), QStringLiteral("AB12"));
    EXPECT_EQ(ctl->txtTarga->cursorPosition(), 4);
}

namespace {

// A field the user fills, the widget its keys go to, and whether it is a plate (upper-cased).
struct EntryField {
    QString name;
    QWidget *keyTarget;
    QLineEdit *edit;
    bool plate;
};

} // namespace

// Every record-backed text field of both cards and the attachment descriptions take, by every
// way in, only the characters the archive holds and can be seen: the letters Windows-1252 lacks,
// an emoji and the soft hyphen go in not at all, a no-break space goes in as a blank, "€" and
// "è" go in; the saved records hold no "?".
TEST_F(FieldInputTest, ArchiveFieldsTakeOnlyWhatTheArchiveHolds)
{
    TfrmAllegaCartella attachments(card.get());
    // As the vehicle card opens it: applied, the references go back onto the card.
    attachments.setDestination([this](int slot, const QString &path, const QString &description) {
        QList{ctl->lblFile01, ctl->lblFile02, ctl->lblFile03}[slot]->setText(path);
        QList{ctl->lblDesc01, ctl->lblDesc02, ctl->lblDesc03}[slot]->setText(description);
    });
    attachments.show();

    QList<EntryField> fields;
    for (int f = 0; f <= fleet::Note; ++f) {
        QWidget *w = FieldWidget(card.get(), f);
        if (!w || w == ctl->txtLitro)
            continue;
        auto *combo = qobject_cast<QComboBox *>(w);
        fields.append({w->objectName(), w, combo ? combo->lineEdit() : static_cast<QLineEdit *>(w),
                       w == ctl->txtTarga || w == ctl->txtCodFisc});
    }
    for (int f = 0; f < trips::ViaggioInCorso; ++f) {
        QLineEdit *e = FieldEdit(trip.get(), f);
        const bool number = f == trips::TotViaggiatori || f == trips::KmPartenza || f == trips::KmRientro
                            || (f >= trips::FirstRifornimento && f < trips::LitriTot
                                && ((f - trips::FirstRifornimento) % trips::RifornimentoFieldCount == trips::Litri
                                    || (f - trips::FirstRifornimento) % trips::RifornimentoFieldCount == trips::Importo));
        if (!e->isReadOnly() && !number)
            fields.append({QStringLiteral("trip ") + e->objectName(), e, e, e == tripCtl->txtTarga});
    }
    for (QLineEdit *e : {attachments.txtDesc01, attachments.txtDesc02, attachments.txtDesc03})
        fields.append({QStringLiteral("attachment ") + e->objectName(), e, e, false});
    ASSERT_EQ(fields.size(), 29 + 21 + 3);

    const struct {
        QString entered, kept;
    } samples[] = {
        {QStringLiteral("Łódź"), QStringLiteral("ód")},
        {QString::fromUtf8("\xF0\x9F\x98\x80"), QString()},
        {QString(QChar(0x00AD)), QString()},
        {QString(QChar(0x00A0)), QStringLiteral(" ")},
        {QStringLiteral("€"), QStringLiteral("€")},
        {QStringLiteral("è"), QStringLiteral("è")},
    };
    const Path paths[] = {Path::Typed, Path::CtrlV, Path::ShiftInsert, Path::MenuPaste, Path::Drop, Path::InputMethod};
    for (const EntryField &f : fields) {
        for (Path path : paths) {
            SCOPED_TRACE(qPrintable(f.name + QStringLiteral(", ") + QLatin1String(PathName(path))));
            f.edit->setText(QString());
            QString expected;
            for (const auto &sample : samples) {
                f.edit->end(false);
                // A drop lands after the text, where the caret is for the other ways in.
                Enter(path, f.keyTarget, f.edit, sample.entered, f.edit->width() - 4);
                // A plate is trimmed as the text comes in: a blank at its end goes at once.
                expected = f.plate ? rt::UpperAZ(rt::Trim(expected + sample.kept)) : expected + sample.kept;
                EXPECT_EQ(f.edit->text(), expected) << qPrintable(sample.entered);
            }
        }
    }

    attachments.btnApplicaClick();
    card->cmdSalvaClick();
    trip->cmdSalvaClick();
    EXPECT_EQ(dialogs.shown.size(), 2);
    for (const auto &shown : dialogs.shown)
        EXPECT_EQ(shown.text, QStringLiteral("La scheda corrente è stata inserita in archivio."));

    // Every text stored is the one shown: no "?" anywhere in either record.
    EXPECT_FALSE(archiveBytes().contains('?'));
    QFile tripFile(file(QStringLiteral("2026.via")));
    ASSERT_TRUE(tripFile.open(QIODevice::ReadOnly));
    EXPECT_FALSE(tripFile.readAll().contains('?'));
    const fleet::TSchedaAutomezzo vehicle = readRecord(1);
    trips::TSchedaViaggio tripRecord;
    rt::RecordFile tripArchive(file(QStringLiteral("2026.via")), trips::kSchedaViaggioSize);
    tripArchive.open(rt::RecordFile::ReadAction);
    tripArchive.read(tripRecord);
    tripArchive.close();
    for (int f : {int(fleet::Marca), int(fleet::Modello), int(fleet::Note), int(fleet::Desc01), int(fleet::Desc03)})
        EXPECT_EQ(vehicle.text(f), QStringLiteral("ód €è")) << f;
    EXPECT_EQ(vehicle.text(fleet::Targa), QStringLiteral("óD€è"));
    EXPECT_EQ(tripRecord.text(trips::Luogo), QStringLiteral("ód €è"));
    EXPECT_EQ(tripRecord.text(trips::Targa), QStringLiteral("óD€è"));
}

// A pasted number goes in as it is or not at all. The paste keys do nothing in a number field,
// as its key filter discards every key but its own; the menu's "Incolla", a drop, the middle
// button and an input method insert a text only when each of its characters is one the field
// takes and it fits, so "1.5" never becomes 15 nor "-5" 5.
TEST_F(FieldInputTest, NumberFieldsTakeAPasteWholeOrNotAtAll)
{
    const struct {
        QLineEdit *edit;
        int width;
        bool comma;
        QString shown; // what a new card shows
    } fields[] = {
        {tripCtl->txtImporto02, 15, true, QStringLiteral("0,00")},
        {tripCtl->txtLitri02, 5, false, QStringLiteral("0")},
        {tripCtl->txtKmPartenza, 15, false, QStringLiteral("0")},
        {tripCtl->txtKmRientro, 15, false, QStringLiteral("0")},
    };
    const QString samples[] = {QStringLiteral("1.5"),   QStringLiteral("-5"),    QStringLiteral("1e3"),
                               QStringLiteral("12.350"), QStringLiteral(" 12 "), QStringLiteral("12,50"),
                               QStringLiteral("1234567"), QStringLiteral("1.5x")};
    const bool selection = QGuiApplication::clipboard()->supportsSelection();
    for (const auto &f : fields) {
        for (const QString &sample : samples) {
            SCOPED_TRACE(qPrintable(f.edit->objectName() + QStringLiteral(" <- \"") + sample + u'"'));
            bool takes = sample.size() <= f.width;
            for (QChar c : sample)
                takes = takes && ((c >= u'0' && c <= u'9') || (f.comma && c == u','));

            // Ctrl+V and Shift+Insert over the whole text, as Tab leaves it: nothing happens.
            forms::SetProgramText(f.edit, f.shown);
            f.edit->setFocus(Qt::TabFocusReason);
            f.edit->selectAll();
            QGuiApplication::clipboard()->setText(sample);
            QTest::keyClick(f.edit, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(f.edit, Qt::Key_Insert, Qt::ShiftModifier);
            EXPECT_EQ(f.edit->text(), f.shown) << "paste keys";
            EXPECT_EQ(f.edit->selectedText(), f.shown) << "paste keys";

            // "Incolla" over the whole text replaces it with the number, or leaves it all.
            Enter(Path::MenuPaste, f.edit, f.edit, sample);
            EXPECT_EQ(f.edit->text(), takes ? sample : f.shown) << "Incolla";

            // The other ways into an empty field.
            for (Path path : {Path::Drop, Path::InputMethod, Path::MiddleClick}) {
                if (path == Path::MiddleClick && !selection)
                    continue;
                forms::SetProgramText(f.edit, QString());
                Enter(path, f.edit, f.edit, sample);
                EXPECT_EQ(f.edit->text(), takes ? sample : QString()) << PathName(path);
            }
        }
    }
    // In the middle of a number too: "1.5x" clicked into "0,00" leaves "0,00".
    if (selection) {
        forms::SetProgramText(tripCtl->txtImporto02, QStringLiteral("0,00"));
        Enter(Path::MiddleClick, tripCtl->txtImporto02, tripCtl->txtImporto02, QStringLiteral("1.5x"), 1);
        EXPECT_EQ(tripCtl->txtImporto02->text(), QStringLiteral("0,00"));
    }
}

// A plate (and the tax code) takes its case, trimmed, as soon as the text comes in, by whatever
// way: a card saved straight after a paste with the mouse stores it upper-cased.
TEST_F(FieldInputTest, PlatesTakeTheirCaseAtOnceByEveryWayIn)
{
    const QString pasted = QStringLiteral("  ab12 cd ");
    const QString shown = QStringLiteral("AB12 CD");
    QList<Path> paths = {Path::MenuPaste, Path::Drop, Path::InputMethod};
    if (QGuiApplication::clipboard()->supportsSelection())
        paths.append(Path::MiddleClick);
    for (QLineEdit *plate : {ctl->txtTarga, ctl->txtCodFisc, tripCtl->txtTarga}) {
        for (Path path : paths) {
            SCOPED_TRACE(qPrintable(plate->objectName() + QStringLiteral(", ") + QLatin1String(PathName(path))));
            forms::SetProgramText(plate, QString());
            Enter(path, plate, plate, pasted);
            EXPECT_EQ(plate->text(), shown);
            EXPECT_EQ(plate->cursorPosition(), shown.size());
        }
        // Ctrl+V: before its key is released.
        forms::SetProgramText(plate, QString());
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyPress(plate, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(plate->text(), shown) << qPrintable(plate->objectName());
        QTest::keyRelease(plate, Qt::Key_V, Qt::ControlModifier);
    }
    // Loaded from the program, a plate keeps its case.
    tripCtl->txtTarga->setText(QStringLiteral("ab12cd"));
    EXPECT_EQ(tripCtl->txtTarga->text(), QStringLiteral("ab12cd"));

    // Pasted with the mouse and saved at once.
    card->setFieldText(fleet::Veicolo, QStringLiteral("Autovettura"));
    card->setFieldText(fleet::Marca, QStringLiteral("Fiat"));
    card->setFieldText(fleet::Modello, QStringLiteral("Panda"));
    forms::SetProgramText(ctl->txtTarga, QString());
    Enter(Path::Drop, ctl->txtTarga, ctl->txtTarga, pasted);
    card->cmdSalvaClick();
    EXPECT_EQ(readRecord(1).text(fleet::Targa), shown);
}

// A field filled by the program shows the start of its text also when it held that text
// already, which Qt does not report: a long text saved, duplicated and saved again reads from
// its start on both cards as the arrows go from one to the other; so does a vehicle picked
// twice into the trip card.
TEST_F(FieldInputTest, TheSameLongTextLoadedAgainShowsItsStart)
{
    const auto longText = [](const char *words, int width) {
        return QString::fromUtf8(words).repeated(width).left(width);
    };
    const auto showsStart = [](QLineEdit *e, const char *when) {
        EXPECT_EQ(e->cursorPosition(), 0) << qPrintable(e->objectName()) << " " << when;
        EXPECT_LT(CaretRect(e).left(), e->fontMetrics().averageCharWidth() * 2)
            << qPrintable(e->objectName()) << " " << when;
    };

    card->setFieldText(fleet::Veicolo, QStringLiteral("Autovettura"));
    card->setFieldText(fleet::Marca, QStringLiteral("Fiat"));
    card->setFieldText(fleet::Modello, QStringLiteral("Ducato"));
    card->setFieldText(fleet::Targa, QStringLiteral("AB123CD"));
    const struct {
        QLineEdit *edit;
        QString text;
    } vehicleFields[] = {
        {ctl->txtImpianti, longText("Gancio traino, climatizzatore, navigatore satellitare; ", 250)},
        {ctl->txtOfficina, longText("Libretto n. 123456 del 12/03/2019, certificato n. 789; ", 250)},
        {ctl->txtCompagnia, longText("Assicurazioni Generali Agenzia di Milano Centro ", 50)},
    };
    for (const auto &f : vehicleFields) {
        f.edit->setText(f.text);
        f.edit->end(false); // where typing leaves the caret
    }
    card->cmdSalvaClick();
    card->cmdDuplicaClick();
    card->cmdSalvaClick();
    ASSERT_EQ(ctl->lblPosizione->text(), QStringLiteral("2"));
    card->cmdPrimoClick();
    for (const auto &f : vehicleFields)
        showsStart(f.edit, "first card");
    for (const auto &f : vehicleFields)
        f.edit->end(false);
    card->cmdAvantiClick();
    for (const auto &f : vehicleFields) {
        EXPECT_EQ(f.edit->text(), f.text);
        showsStart(f.edit, "next card");
    }

    tripCtl->txtLuogo->setText(QStringLiteral("Milano"));
    const QString route = longText("Milano, Bologna, Firenze, Roma e ritorno per la costa; ", 250);
    tripCtl->txtItinerario->setText(route);
    tripCtl->txtItinerario->end(false);
    fleet::TSchedaAutomezzo vehicle;
    vehicle.setText(fleet::Marca, QStringLiteral("Mercedes-Benz Veicoli Commerciali"));
    vehicle.setText(fleet::Modello, QStringLiteral("Sprinter 316 CDI furgone tetto alto"));
    vehicle.setText(fleet::Targa, QStringLiteral("AB123CD"));
    for (int pick = 0; pick < 2; ++pick) {
        tripCtl->txtVeicolo->end(false);
        trip->loadVehicle(vehicle);
        showsStart(tripCtl->txtVeicolo, "vehicle picked");
    }
    trip->cmdSalvaClick();
    trip->cmdDuplicaClick();
    trip->cmdSalvaClick();
    ASSERT_EQ(tripCtl->lblPosizione->text(), QStringLiteral("2"));
    trip->cmdPrimoClick();
    tripCtl->txtItinerario->end(false);
    trip->cmdAvantiClick();
    for (QLineEdit *e : {tripCtl->txtItinerario, tripCtl->txtVeicolo})
        showsStart(e, "next trip");
}

// What the user pasted is found as it reads: a name copied with a soft hyphen in it and a
// no-break space is saved as "Mario Rossi", and the card's search finds it by "Rossi" and by
// "Mario Rossi" typed with a blank.
TEST_F(FieldInputTest, APastedNameIsFoundAsItReads)
{
    fillMandatory();
    QLineEdit *conducente = ctl->txtConducente;
    conducente->setFocus(Qt::MouseFocusReason);
    QGuiApplication::clipboard()->setText(QStringLiteral("Mario") + QChar(0x00A0) + QStringLiteral("Ros")
                                          + QChar(0x00AD) + QStringLiteral("si"));
    QTest::keyClick(conducente, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(conducente->text(), QStringLiteral("Mario Rossi"));
    card->cmdSalvaClick();
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.shown[0].text, QStringLiteral("La scheda corrente è stata inserita in archivio."));
    EXPECT_EQ(readRecord(1).text(fleet::Conducente), QStringLiteral("Mario Rossi"));

    for (const QString &key : {QStringLiteral("Rossi"), QStringLiteral("Mario Rossi")}) {
        SCOPED_TRACE(qPrintable(key));
        int found = -1;
        dialogs.onModal = [&](QWidget *w) {
            w->show();
            auto *criterion = w->findChild<QLineEdit *>(QStringLiteral("txtConducente"));
            criterion->setFocus(Qt::MouseFocusReason);
            QTest::keyClicks(criterion, key);
            QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("btnCerca")), Qt::LeftButton);
            found = static_cast<TfrmTrovaFlotta *>(w)->list().count();
            return 0;
        };
        card->cmdTrovaClick();
        EXPECT_EQ(found, 1);
    }
}
