// The input rules, highlights, hints and help text of the vehicle card.
#include "FlottaFixture.h"

#include "app/Avvio.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QToolButton>

namespace {

// The 30 fields in the order Return walks them.
const char *const kReturnOrder[] = {
    "txtVeicolo", "txtMarca", "txtModello", "txtColore", "txtAlimentazione", "txtTarga", "txtImpianti", "txtTelaio",
    "txtImmatricolazione", "txtCilindrata", "txtCavalli", "txtDataAcq", "txtPrezzoAcq", "txtTelepass", "txtPosti",
    "txtPeso", "txtViacard", "txtLitro", "txtUso", "txtPneumatici", "txtAssi", "txtAmbientale", "txtOfficina",
    "txtCompagnia", "txtIncidenti", "txtStato", "txtConducente", "txtCodFisc", "txtRecapito", "txtNote"};

QString FocusName()
{
    QWidget *w = QApplication::focusWidget();
    return w ? w->objectName() : QString();
}

} // namespace

class FlottaInputTest : public FlottaTest {
protected:
    QWidget *field(const char *name) const { return card->findChild<QWidget *>(QString::fromLatin1(name)); }
    QWidget *eff(const char *name) const
    {
        return card->findChild<QWidget *>(QStringLiteral("eff") + QString::fromLatin1(name).mid(3));
    }
    QStringList visibleHighlights() const
    {
        QStringList names;
        for (const char *n : kReturnOrder)
            if (eff(n)->isVisible())
                names.append(eff(n)->objectName());
        return names;
    }
    // Moves the pointer over a control as the window system would.
    void hover(QWidget *w)
    {
        QTest::mouseMove(card->windowHandle(), w->mapTo(card.get(), w->rect().center()));
        QApplication::processEvents();
    }
};

TEST_F(FlottaInputTest, ReturnWalksTheThirtyFieldsAndWraps)
{
    ASSERT_EQ(FocusName(), QStringLiteral("txtVeicolo"));
    for (int i = 1; i <= 30; ++i) {
        // Return from the numeric keypad and with modifiers counts too.
        const Qt::Key key = i % 3 == 0 ? Qt::Key_Enter : Qt::Key_Return;
        const Qt::KeyboardModifiers mods = i % 5 == 0 ? Qt::ShiftModifier : Qt::NoModifier;
        QTest::keyClick(QApplication::focusWidget(), key, mods);
        EXPECT_EQ(FocusName(), QString::fromLatin1(kReturnOrder[i % 30])) << "after Return number " << i;
        EXPECT_EQ(visibleHighlights(), QStringList{eff(kReturnOrder[i % 30])->objectName()});
    }
    EXPECT_TRUE(dialogs.shown.isEmpty()); // Return pressed no command
}

TEST_F(FlottaInputTest, TabFollowsTheFieldsThenTheCheckBox)
{
    ctl->txtRecapito->setFocus();
    QTest::keyClick(ctl->txtRecapito, Qt::Key_Tab);
    EXPECT_EQ(FocusName(), QStringLiteral("txtNote"));
    QTest::keyClick(ctl->txtNote, Qt::Key_Tab);
    EXPECT_EQ(FocusName(), QStringLiteral("chkDisponibile"));
    EXPECT_TRUE(visibleHighlights().isEmpty());
    QTest::keyClick(ctl->chkDisponibile, Qt::Key_Return); // Return never leads anywhere from here
    EXPECT_EQ(FocusName(), QStringLiteral("chkDisponibile"));
}

TEST_F(FlottaInputTest, KmPerLitreTakesDigitsOnly)
{
    ctl->txtLitro->setFocus();
    QTest::keyClicks(ctl->txtLitro, QStringLiteral("12,5"));
    EXPECT_EQ(ctl->txtLitro->text(), QStringLiteral("125"));
    QTest::keyClicks(ctl->txtLitro, QStringLiteral("a. -"));
    QTest::keyClick(ctl->txtLitro, Qt::Key_Home);
    QTest::keyClick(ctl->txtLitro, Qt::Key_Up);
    QTest::keyClicks(ctl->txtLitro, QStringLiteral("0"));
    EXPECT_EQ(ctl->txtLitro->text(), QStringLiteral("1250"));
    QTest::keyClick(ctl->txtLitro, Qt::Key_Left);
    QTest::keyClick(ctl->txtLitro, Qt::Key_Backspace);
    QTest::keyClick(ctl->txtLitro, Qt::Key_Delete);
    EXPECT_EQ(ctl->txtLitro->text(), QStringLiteral("12"));
    QTest::keyClick(ctl->txtLitro, Qt::Key_Return);
    EXPECT_EQ(FocusName(), QStringLiteral("txtUso"));
}

// On leaving "Km al litro:" a text that is not all digits becomes "0"; an empty one stays empty.
TEST_F(FlottaInputTest, KmPerLitreDigitsRuleOnLeaving)
{
    const struct {
        const char *before, *after;
    } cases[] = {{"1,5", "0"}, {"1.5", "0"}, {"", ""}, {"125", "125"}, {" 12", "0"}, {"12 ", "0"}, {"-3", "0"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.before);
        ctl->txtLitro->setFocus();
        ctl->txtLitro->setText(QString::fromLatin1(c.before)); // as pasted with the mouse
        QTest::keyClick(ctl->txtLitro, Qt::Key_Tab);
        EXPECT_EQ(ctl->txtLitro->text(), QString::fromLatin1(c.after));
        EXPECT_FALSE(eff("txtLitro")->isVisible());
    }
    // A loaded value is shown as stored until the field is entered and left.
    ctl->txtLitro->setText(QStringLiteral("12,5"));
    EXPECT_EQ(ctl->txtLitro->text(), QStringLiteral("12,5"));
}

TEST_F(FlottaInputTest, PlateAndTaxCodeAreUpperCasedAndTrimmedWhileTyped)
{
    ctl->txtTarga->setFocus();
    QTest::keyClicks(ctl->txtTarga, QStringLiteral("ab 12"));
    EXPECT_EQ(ctl->txtTarga->text(), QStringLiteral("AB12"));
    QTest::sendKeyEvent(QTest::Press, ctl->txtTarga, Qt::Key_Egrave, QStringLiteral("è"), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, ctl->txtTarga, Qt::Key_Egrave, QStringLiteral("è"), Qt::NoModifier);
    EXPECT_EQ(ctl->txtTarga->text(), QStringLiteral("AB12è")); // only a-z change case
    // A blank can go between characters already there; the caret stays where it was.
    ctl->txtTarga->setCursorPosition(2);
    QTest::keyClick(ctl->txtTarga, Qt::Key_Space);
    QTest::keyClicks(ctl->txtTarga, QStringLiteral("x"));
    EXPECT_EQ(ctl->txtTarga->text(), QStringLiteral("AB X12è"));

    EXPECT_EQ(ctl->txtTarga->cursorPosition(), 4);
    // A blank typed before the text is trimmed away: the text is shorter, the caret goes to the end.
    ctl->txtTarga->setCursorPosition(0);
    QTest::keyClick(ctl->txtTarga, Qt::Key_Space);
    EXPECT_EQ(ctl->txtTarga->text(), QStringLiteral("AB X12è"));
    EXPECT_EQ(ctl->txtTarga->cursorPosition(), 7);

    ctl->txtCodFisc->setFocus();
    QTest::keyClicks(ctl->txtCodFisc, QStringLiteral(" rss mra"));
    EXPECT_EQ(ctl->txtCodFisc->text(), QStringLiteral("RSSMRA"));

    // Set by code, the case stays until a key is released in the field.
    ctl->txtTarga->setText(QStringLiteral("ab12"));
    EXPECT_EQ(ctl->txtTarga->text(), QStringLiteral("ab12"));
    ctl->txtTarga->setFocus();
    QTest::keyClick(ctl->txtTarga, Qt::Key_End);
    EXPECT_EQ(ctl->txtTarga->text(), QStringLiteral("AB12"));
}

// The maximum length limits typing only.
TEST_F(FlottaInputTest, MaximumLengthLimitsTypingOnly)
{
    ctl->txtCodFisc->setFocus();
    QTest::keyClicks(ctl->txtCodFisc, QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
    EXPECT_EQ(ctl->txtCodFisc->text(), QStringLiteral("ABCDEFGHIJKLMNOP"));
    ctl->txtCodFisc->setText(QStringLiteral("12345678901234567890"));
    EXPECT_EQ(ctl->txtCodFisc->text().size(), 20);
    ctl->txtCodFisc->end(false);
    QTest::keyClick(ctl->txtCodFisc, Qt::Key_Backspace); // an over-long text can be shortened
    EXPECT_EQ(ctl->txtCodFisc->text().size(), 19);
    QTest::keyClicks(ctl->txtCodFisc, QStringLiteral("X"));
    EXPECT_EQ(ctl->txtCodFisc->text().size(), 19);

    ctl->txtVeicolo->setFocus();
    QTest::keyClicks(ctl->txtVeicolo, QStringLiteral("x").repeated(55));
    EXPECT_EQ(ctl->txtVeicolo->currentText().size(), 50);

    // Pasting with the keyboard takes what fits.
    ctl->txtTarga->setFocus();
    ctl->txtTarga->setText(QStringLiteral("A").repeated(25));
    ctl->txtTarga->end(false);
    QGuiApplication::clipboard()->setText(QStringLiteral("BCDEFGHIJK"));
    QTest::keyClick(ctl->txtTarga, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(ctl->txtTarga->text(), QStringLiteral("A").repeated(25) + QStringLiteral("BCDEF"));
}

TEST_F(FlottaInputTest, PickListsSuggestWithoutCompletingOrInserting)
{
    const struct {
        QComboBox *combo;
        QStringList items;
    } lists[] = {
        {ctl->txtVeicolo,
         {"Autobus", "Autocarro", "Autovettura", "Camper", "Ciclomotore", "Furgoncino", "Furgone", "Imbarcazione",
          "Mezzo agricolo", "Motocarro", "Motociclo", "Motoscafo", "Natante", "Rimorchio", "Roulotte", "Scooter",
          "Trattore", "Veicolo edile", "Yacht"}},
        {ctl->txtAlimentazione, {"Benzina", "Diesel", "Elettricità", "GPL", "Ibrida", "Metano"}},
        {ctl->txtStato, {"Ottimo", "Buono", "Discreto", "Utilizzabile", "Precario", "Da rottamare"}},
    };
    for (const auto &l : lists) {
        SCOPED_TRACE(qPrintable(l.combo->objectName()));
        EXPECT_TRUE(l.combo->isEditable());
        EXPECT_EQ(l.combo->completer(), nullptr);
        QStringList items;
        for (int i = 0; i < l.combo->count(); ++i)
            items.append(l.combo->itemText(i));
        EXPECT_EQ(items, l.items);
        EXPECT_EQ(l.combo->currentIndex(), -1);
        // Typing the start of an item completes nothing; Return inserts nothing and moves on.
        l.combo->setFocus();
        QTest::keyClicks(l.combo, QStringLiteral("Au"));
        EXPECT_EQ(l.combo->currentText(), QStringLiteral("Au"));
        QTest::keyClick(l.combo, Qt::Key_Return);
        EXPECT_EQ(l.combo->count(), l.items.size());
        EXPECT_NE(QApplication::focusWidget(), l.combo);
    }
}

// Exactly one highlight is visible, the one of the field that has the focus; none on the check box.
TEST_F(FlottaInputTest, OneHighlightFollowsTheFocus)
{
    EXPECT_EQ(visibleHighlights(), QStringList{QStringLiteral("effVeicolo")});
    for (const char *name : {"txtMarca", "txtStato", "txtLitro", "txtCodFisc", "txtVeicolo", "txtNote"}) {
        QWidget *w = field(name);
        auto *combo = qobject_cast<QComboBox *>(w);
        QTest::mouseClick(combo ? static_cast<QWidget *>(combo->lineEdit()) : w, Qt::LeftButton);
        EXPECT_EQ(FocusName(), QString::fromLatin1(name));
        EXPECT_EQ(visibleHighlights(), QStringList{eff(name)->objectName()});
    }
    QTest::mouseClick(ctl->chkDisponibile, Qt::LeftButton);
    EXPECT_TRUE(visibleHighlights().isEmpty());
    // A message box over the card does not move the frame.
    ctl->txtMarca->setFocus();
    card->cmdSalvaClick();
    EXPECT_EQ(FocusName(), QStringLiteral("txtVeicolo"));
    EXPECT_EQ(visibleHighlights(), QStringList{QStringLiteral("effVeicolo")});
}

// Opened from the start menu, the card shows one frame, on "Tipo veicolo:", whatever field had
// the focus when it was last closed; the frame stays right once the card is active.
TEST_F(FlottaInputTest, OneHighlightWhenOpenedFromTheStartMenu)
{
    TfrmAvvio menu;
    TfrmAvvio *const savedMenu = frmAvvio;
    TfrmFlotta *const savedCard = frmFlotta;
    frmAvvio = &menu;
    frmFlotta = card.get();
    QObject::connect(card.get(), &TfrmFlotta::closed, &menu, &QWidget::show);
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        QTest::mouseClick(ctl->txtNote, Qt::LeftButton);
        ASSERT_EQ(visibleHighlights(), QStringList{QStringLiteral("effNote")});
        ctl->cmdEsci->click();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&menu));
        menu.imgAutomezziClick();
        EXPECT_EQ(visibleHighlights(), QStringList{QStringLiteral("effVeicolo")});
        ASSERT_TRUE(QTest::qWaitForWindowActive(card.get()));
        EXPECT_EQ(FocusName(), QStringLiteral("txtVeicolo"));
        EXPECT_EQ(visibleHighlights(), QStringList{QStringLiteral("effVeicolo")});
    }
    frmAvvio = savedMenu;
    frmFlotta = savedCard;
}

// Qt sends no focus events to a window that is not active, as when a message box has just
// closed: the frame still moves with the focus, and "Km al litro:" left that way gets its rule.
TEST_F(FlottaInputTest, HighlightFollowsFocusMovedWhileTheCardIsInactive)
{
    QTest::mouseClick(ctl->txtLitro, Qt::LeftButton);
    ctl->txtLitro->setText(QStringLiteral("1,5")); // pasted
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_EQ(visibleHighlights(), QStringList{QStringLiteral("effLitro")}); // another window over it: no change
    EXPECT_EQ(ctl->txtLitro->text(), QStringLiteral("1,5"));

    card->cmdSalvaClick(); // the vehicle type is missing: the warning, then the focus
    EXPECT_EQ(dialogs.lastKind(), QStringLiteral("warning"));
    EXPECT_EQ(visibleHighlights(), QStringList{QStringLiteral("effVeicolo")});
    EXPECT_EQ(ctl->txtLitro->text(), QStringLiteral("0"));

    // A move made while inactive shows once the card is active again.
    ctl->txtMarca->setFocus();
    card->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(card.get()));
    EXPECT_EQ(FocusName(), QStringLiteral("txtMarca"));
    EXPECT_EQ(visibleHighlights(), QStringList{QStringLiteral("effMarca")});
}

// Each frame lies behind its field and is 4 units larger on every side (3 on the right of txtCavalli).
TEST_F(FlottaInputTest, HighlightFramesSurroundTheirFields)
{
    for (const char *name : kReturnOrder) {
        SCOPED_TRACE(name);
        QWidget *f = field(name);
        QWidget *e = eff(name);
        ASSERT_EQ(e->parentWidget(), f->parentWidget());
        const int right = QString::fromLatin1(name) == QStringLiteral("txtCavalli") ? 3 : 4;
        EXPECT_EQ(e->geometry(), f->geometry().adjusted(-4, -4, right, 4));
        const QObjectList siblings = f->parentWidget()->children();
        EXPECT_LT(siblings.indexOf(e), siblings.indexOf(f));
    }
}

TEST_F(FlottaInputTest, StatusLineHints)
{
    EXPECT_EQ(ctl->panInfo->text(), QStringLiteral("Pronto per archiviare una nuova scheda..."));
    const struct {
        QWidget *control;
        const char *hint;
    } hints[] = {
        {ctl->cmdNuovo, "Prepara la schermata per la registrazione di una nuova scheda."},
        {ctl->cmdDuplica, "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."},
        {ctl->cmdAllega, "Allega file alla scheda corrente."},
        {ctl->cmdSalva, "Salva la scheda corrente in archivio."},
        {ctl->cmdTrova, "Trova una scheda in archivio."},
        {ctl->cmdAnteprima, "Visualizza l'anteprima di stampa."},
        {ctl->cmdStampa, "Stampa la scheda corrente."},
        {ctl->cmdPDF, "Esporta la scheda in formato PDF."},
        {ctl->cmdDisponibili, "Visualizza il riepilogo dei veicoli attualmente disponibili."},
        {ctl->cmdEsporta, "Esporta le schede in archivio in un file di Microsoft Excel."},
        {ctl->cmdGuida, "Visualizza la pagina della guida sensibile al contesto."},
        {ctl->cmdEsci, "Esci da questa schermata di lavoro."},
        {ctl->cmdPrimo, "Visualizza la prima scheda in archivio."},
        {ctl->cmdIndietro, "Visualizza la scheda precedente in archivio."},
        {ctl->cmdAvanti, "Visualizza la scheda successiva in archivio."},
        {ctl->cmdUltimo, "Visualizza l'ultima scheda in archivio."},
        {ctl->btnCodFisc, "Controlla il codice fiscale."},
        {ctl->chkDisponibile, "Spunta questa casella per annotare che il veicolo è attualmente disponibile."},
    };
    for (const auto &h : hints) {
        hover(h.control);
        EXPECT_EQ(ctl->panInfo->text(), QString::fromUtf8(h.hint)) << qPrintable(h.control->objectName());
    }
    // The input fields leave the hint; a section background or a field's label clears it.
    hover(ctl->cmdSalva);
    hover(ctl->txtMarca);
    hover(ctl->txtVeicolo);
    EXPECT_EQ(ctl->panInfo->text(), QStringLiteral("Salva la scheda corrente in archivio."));
    QWidget *title = card->findChild<QWidget *>(QStringLiteral("titMarca"));
    hover(title);
    EXPECT_EQ(ctl->panInfo->text(), QString());
    hover(ctl->cmdEsci);
    hover(ctl->lblPosizione);
    EXPECT_EQ(ctl->panInfo->text(), QString());
}

TEST_F(FlottaInputTest, HelpTextHasNineParagraphs)
{
    EXPECT_EQ(TfrmFlotta::helpTitle(), QStringLiteral("Applicazione Parco Automezzi."));
    const QString text = TfrmFlotta::helpText();
    const QStringList paragraphs = text.split(QStringLiteral("\r\n\r\n"));
    ASSERT_EQ(paragraphs.size(), 9);
    for (const QString &p : paragraphs) {
        EXPECT_FALSE(p.trimmed().isEmpty());
        EXPECT_FALSE(p.contains(QLatin1Char('\n')));
        EXPECT_EQ(p, p.trimmed());
    }
    EXPECT_TRUE(paragraphs[3].contains(QStringLiteral("obbligatori")));
}
