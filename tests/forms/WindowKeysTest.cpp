// Buttons, Escape, Return chains, pick lists and the card number, window by window.
#include "../trips/ServiziFixture.h"
#include "FlottaFixture.h"

#include "app/CambiaPassword.h"
#include "shared/Guida.h"
#include "app/Info.h"
#include "app/Password.h"
#include "app/Splash.h"
#include "fleet/AllegaCartella.h"
#include "fleet/CodFisc.h"
#include "fleet/Disponibili.h"
#include "fleet/PartitaIVA.h"
#include "fleet/TrovaFlotta.h"
#include "summary/MenuRiepCosti.h"
#include "summary/RiepCosti.h"
#include "trips/Calendario.h"
#include "trips/InCorso.h"
#include "trips/Istruzioni.h"
#include "trips/MenuServizi.h"
#include "trips/StampaIstruttore.h"
#include "trips/TrovaServizi.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <QWindow>
#include <functional>
#include <memory>

namespace {

// Shows a window and makes it the active one, as the user sees it.
bool ShowActive(QWidget *w)
{
    w->show();
    w->activateWindow();
    return QTest::qWaitForWindowActive(w);
}

// Turns the mouse wheel over the middle of w, one notch each way, as the window system delivers
// it: to w's window, marked spontaneous, so that Qt finds the widget under the pointer (the edit
// of a pick list), passes the turn on to its parents and gives the focus to a widget that takes
// it from the wheel.
void Wheel(QWidget *w)
{
    QWindow *window = w->window()->windowHandle();
    ASSERT_NE(window, nullptr);
    const QPointF at = QPointF(w->mapTo(w->window(), w->rect().center()));
    for (int delta : {120, -120, -120}) {
        QWheelEvent ev(at, window->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                       Qt::NoScrollPhase, false);
        // sendEvent would clear the mark: the application is handed the event as the window
        // system's events are.
        QSpontaneKeyEvent::setSpontaneous(&ev);
        QCoreApplication::instance()->notify(window, &ev);
    }
}

} // namespace

class WindowKeysTest : public AppTest {};

// Return and keypad Enter on a focused button do what a click does, in every window with
// buttons; a field's Return never presses one (no auto-default), and the focus shows on the
// button however it got there.
TEST_F(WindowKeysTest, ReturnPressesTheFocusedButtonInEveryWindow)
{
    const struct {
        const char *window;
        std::function<QWidget *()> make;
    } windows[] = {
        {"login", [] { return new TfrmPassword; }},
        {"change password", [] { return new TfrmCambiaPassword; }},
        {"help", [] { return new TfrmGuida; }},
        {"information", [] { return new TfrmInfo; }},
        {"splash", [] { return new TfrmSplash; }},
        {"tax code", [] { return new TfrmCodFisc; }},
        {"VAT number", [] { return new TfrmPartitaIva; }},
        {"attachments", [] { return new TfrmAllegaCartella; }},
        {"fleet search", [] { return new TfrmTrovaFlotta; }},
        {"available vehicles", [] { return new TfrmDisponibili; }},
        {"year chooser", [] { return new TfrmMenuServizi; }},
        {"trip card", [] { return new TfrmServizi; }},
        {"date picker", [] { return new TfrmCalendario; }},
        {"trip search", [] { return new TfrmTrovaServizi; }},
        {"trips in progress", [] { return new TfrmInCorso; }},
        {"trip print", [] { return new TfrmStampaIstruttore; }},
        {"instructions", [] { return new TfrmIstruzioni; }},
        {"summary query", [] { return new TfrmMenuRiepCosti; }},
        {"summary", [] { return new TfrmRiepCosti; }},
    };
    for (const auto &w : windows) {
        std::unique_ptr<QWidget> window(w.make());
        ASSERT_TRUE(ShowActive(window.get())) << w.window;
        const QList<QPushButton *> buttons = window->findChildren<QPushButton *>();
        EXPECT_FALSE(buttons.isEmpty()) << w.window;
        for (QPushButton *b : buttons) {
            SCOPED_TRACE(std::string(w.window) + ": " + qPrintable(b->text()));
            EXPECT_FALSE(b->autoDefault());
            EXPECT_FALSE(b->isDefault());
            if (!b->isVisible())
                continue;
            // Only the key is under test here: the button's own action stays out of it.
            b->setEnabled(true);
            QObject::disconnect(b, &QAbstractButton::clicked, nullptr, nullptr);
            QSignalSpy clicks(b, &QAbstractButton::clicked);

            b->clearFocus();
            const QImage plain = b->grab().toImage();
            b->setFocus(Qt::OtherFocusReason);
            ASSERT_TRUE(b->hasFocus());
            EXPECT_NE(b->grab().toImage(), plain) << "the focus does not show";

            QTest::keyClick(b, Qt::Key_Return);
            EXPECT_EQ(clicks.count(), 1);
            QTest::keyClick(b, Qt::Key_Enter, Qt::KeypadModifier);
            EXPECT_EQ(clicks.count(), 2);
            QTest::mouseClick(b, Qt::LeftButton);
            EXPECT_EQ(clicks.count(), 3);
        }
    }
}

// The help, information and splash windows and the date picker close through their own
// button only: Escape leaves them open.
TEST_F(WindowKeysTest, EscapeDoesNotCloseTheHelpInformationSplashAndDatePicker)
{
    const struct {
        const char *window;
        std::function<QDialog *()> make;
        const char *closeButton;
    } windows[] = {
        {"help", [] { return new TfrmGuida; }, "btnChiudi"},
        {"information", [] { return new TfrmInfo; }, "btnChiudi"},
        {"splash", [] { return new TfrmSplash; }, "btnChiudi"},
        {"date picker", [] { return new TfrmCalendario; }, "btnAnnulla"},
    };
    for (const auto &w : windows) {
        SCOPED_TRACE(w.window);
        std::unique_ptr<QDialog> dlg(w.make());
        ASSERT_TRUE(ShowActive(dlg.get()));
        QTest::keyClick(dlg->focusWidget() ? dlg->focusWidget() : dlg.get(), Qt::Key_Escape);
        QTest::keyClick(dlg.get(), Qt::Key_Escape);
        EXPECT_TRUE(dlg->isVisible());
        auto *close = dlg->findChild<QPushButton *>(QString::fromLatin1(w.closeButton));
        ASSERT_NE(close, nullptr);
        close->click();
        EXPECT_FALSE(dlg->isVisible());
    }
}

// A Return jump onto a button shows where the focus went, as Tab would.
TEST_F(WindowKeysTest, AReturnJumpOntoAButtonShowsTheFocus)
{
    TfrmMenuServizi chooser;
    ASSERT_TRUE(ShowActive(&chooser));
    QPushButton *apri = chooser.btnApriPreventivi;
    const QImage plain = apri->grab().toImage();
    chooser.txtAnnoPreventivi->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(chooser.txtAnnoPreventivi, Qt::Key_Return);
    ASSERT_TRUE(apri->hasFocus());
    EXPECT_NE(apri->grab().toImage(), plain);

    TfrmCodFisc cf;
    ASSERT_TRUE(ShowActive(&cf));
    QPushButton *controlla = cf.btnControlla;
    const QImage plainControlla = controlla->grab().toImage();
    QTest::keyClick(cf.txtCodFisc, Qt::Key_Enter, Qt::KeypadModifier);
    ASSERT_TRUE(controlla->hasFocus());
    EXPECT_NE(controlla->grab().toImage(), plainControlla);
}

// Every focus move of a Return chain selects the edit it lands on, as Tab does: what the user
// types replaces the default.
TEST_F(ServiziTest, AReturnJumpSelectsTheWholeText)
{
    ASSERT_EQ(ctl->txtImporto04->text(), QStringLiteral("0,00"));
    ctl->txtLitri04->setText(QStringLiteral("30"));
    ctl->txtLitri04->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(ctl->txtLitri04, Qt::Key_Return);
    ASSERT_TRUE(ctl->txtImporto04->hasFocus());
    QTest::keyClicks(ctl->txtImporto04, QStringLiteral("12"));
    QTest::keyClick(ctl->txtImporto04, Qt::Key_Tab);
    EXPECT_EQ(ctl->txtImporto04->text(), QStringLiteral("12,00"));

    ASSERT_EQ(ctl->txtKmRientro->text(), QStringLiteral("0"));
    ctl->txtKmPartenza->setText(QStringLiteral("12000"));
    ctl->txtKmPartenza->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(ctl->txtKmPartenza, Qt::Key_Enter, Qt::KeypadModifier);
    ASSERT_TRUE(ctl->txtKmRientro->hasFocus());
    QTest::keyClicks(ctl->txtKmRientro, QStringLiteral("12350"));
    EXPECT_EQ(ctl->txtKmRientro->text(), QStringLiteral("12350"));
    QTest::keyClick(ctl->txtKmRientro, Qt::Key_Return);
    QTest::keyClick(ctl->btnCalcolaKm, Qt::Key_Return);
    EXPECT_EQ(ctl->txtKmPercorsi->text(), QStringLiteral("350"));

    // The chain from the plate lands on the driver that the picker filled.
    ctl->txtConduttore->setText(QStringLiteral("Rossi Mario"));
    ctl->txtTarga->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(ctl->txtTarga, Qt::Key_Return);
    QTest::keyClicks(ctl->txtConduttore, QStringLiteral("Bianchi"));
    EXPECT_EQ(ctl->txtConduttore->text(), QStringLiteral("Bianchi"));
}

class PickListTest : public FlottaTest {};

TEST_F(PickListTest, AReturnJumpSelectsTheWholeText)
{
    writeArchive(1);
    ctl->cmdPrimo->click();
    ASSERT_EQ(ctl->txtModello->text(), QStringLiteral("Modello 1"));
    ctl->txtMarca->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(ctl->txtMarca, Qt::Key_Return);
    ASSERT_TRUE(ctl->txtModello->hasFocus());
    QTest::keyClicks(ctl->txtModello, QStringLiteral("Tipo"));
    EXPECT_EQ(ctl->txtModello->text(), QStringLiteral("Tipo"));
    // Onto a pick list too: Return from Colore lands on Alimentazione.
    card->setFieldText(fleet::Alimentazione, QStringLiteral("Benzina"));
    ctl->txtColore->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(ctl->txtColore, Qt::Key_Return);
    QTest::keyClicks(ctl->txtAlimentazione, QStringLiteral("GPL"));
    EXPECT_EQ(ctl->txtAlimentazione->currentText(), QStringLiteral("GPL"));
}

// The wheel over a pick list, and the arrow keys on a closed one, change nothing: neither
// free text nor a picked item, and the save stores what the user chose.
TEST_F(PickListTest, TheWheelAndArrowsLeaveAPickListAlone)
{
    fillMandatory();
    ctl->txtStato->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(ctl->txtStato, QStringLiteral("Buono ma graffiato"));
    card->setFieldText(fleet::Alimentazione, QStringLiteral("Diesel"));
    ctl->txtNote->setFocus(Qt::MouseFocusReason);

    for (QComboBox *pick : {ctl->txtVeicolo, ctl->txtAlimentazione, ctl->txtStato}) {
        Wheel(pick);
        // Nor does it take the focus: what the user types next still goes where it went.
        EXPECT_EQ(card->focusWidget(), ctl->txtNote) << qPrintable(pick->objectName());
    }
    Wheel(ctl->txtStato->lineEdit());
    // Focused and closed, the up and down keys step nothing either.
    ctl->txtAlimentazione->setFocus(Qt::MouseFocusReason);
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_PageUp})
        QTest::keyClick(ctl->txtAlimentazione, key);
    EXPECT_EQ(ctl->txtVeicolo->currentText(), QStringLiteral("Autovettura"));
    EXPECT_EQ(ctl->txtAlimentazione->currentText(), QStringLiteral("Diesel"));
    EXPECT_EQ(ctl->txtStato->currentText(), QStringLiteral("Buono ma graffiato"));

    ctl->cmdSalva->click();
    const fleet::TSchedaAutomezzo saved = readRecord(1);
    EXPECT_EQ(saved.text(fleet::Veicolo), QStringLiteral("Autovettura"));
    EXPECT_EQ(saved.text(fleet::Alimentazione), QStringLiteral("Diesel"));
    EXPECT_EQ(saved.text(fleet::Stato), QStringLiteral("Buono ma graffiato"));
}

TEST_F(WindowKeysTest, TheWheelLeavesTheSummaryQueryDatesAlone)
{
    TfrmMenuRiepCosti query;
    ASSERT_TRUE(ShowActive(&query));
    query.txtMeseInizio->setCurrentIndex(2);
    query.txtGiornoInizio->setCurrentIndex(14);
    query.txtAnno->setFocus();
    for (QComboBox *c : {query.txtGiornoInizio, query.txtMeseInizio, query.txtGiornoFine, query.txtMeseFine}) {
        Wheel(c);
        EXPECT_EQ(query.focusWidget(), query.txtAnno) << qPrintable(c->objectName());
    }
    EXPECT_EQ(query.txtMeseInizio->currentText(), QStringLiteral("Marzo"));
    EXPECT_EQ(query.txtGiornoInizio->currentText(), QStringLiteral("15"));
    EXPECT_EQ(query.txtMeseFine->currentText(), QString());
    EXPECT_EQ(query.txtGiornoFine->currentText(), QString());
}

// The card number shows seven digits whole, between its arrows, on both cards.
TEST_F(WindowKeysTest, TheCardNumberShowsSevenDigits)
{
    TfrmFlotta fleetCard;
    TfrmServizi tripCard;
    for (QWidget *card : {static_cast<QWidget *>(&fleetCard), static_cast<QWidget *>(&tripCard)}) {
        SCOPED_TRACE(card->metaObject()->className());
        auto *number = card->findChild<QLabel *>(QStringLiteral("lblPosizione"));
        ASSERT_NE(number, nullptr);
        number->setText(QStringLiteral("8888888"));
        EXPECT_LE(number->fontMetrics().horizontalAdvance(number->text()), number->contentsRect().width());
        for (const char *arrow : {"cmdIndietro", "cmdAvanti"}) {
            auto *b = card->findChild<QToolButton *>(QString::fromLatin1(arrow));
            ASSERT_NE(b, nullptr);
            EXPECT_FALSE(b->geometry().intersects(number->geometry())) << arrow;
        }
    }
}
