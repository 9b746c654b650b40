/*
 * Checks that the vehicle card exposes each record field's control and each toolbar button under a
 * fixed object name, found with findChild on the fixture's card. It also checks that the card's
 * title and its availability box carry the expected captions.
 */
#include "FlottaFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

// The card's layout is what other windows address by name.
TEST_F(FlottaTest, ControlsCarryTheirNames)
{
    for (int f = 0; f < fleet::SchedaFieldCount; ++f)
        EXPECT_NE(card->findChild<QWidget *>(QString::fromLatin1(fleet::SchedaControlName(f))), nullptr)
            << fleet::SchedaControlName(f);
    for (const char *name : {"cmdNuovo", "cmdDuplica", "cmdAllega", "cmdSalva", "cmdTrova", "cmdAnteprima", "cmdStampa",
                             "cmdPDF", "cmdDisponibili", "cmdEsporta", "cmdGuida", "cmdEsci", "cmdPrimo", "cmdIndietro",
                             "cmdAvanti", "cmdUltimo", "btnCodFisc"}) {
        auto *b = card->findChild<QToolButton *>(QString::fromLatin1(name));
        ASSERT_NE(b, nullptr) << name;
        // Buttons must never take keyboard focus, so clicking one leaves focus on the field being
        // edited.
        EXPECT_EQ(b->focusPolicy(), Qt::NoFocus) << name;
    }
    EXPECT_EQ(card->windowTitle(), QStringLiteral(" Tragora - Parco Automezzi"));
    EXPECT_EQ(ctl->chkDisponibile->text(), QStringLiteral("Veicolo disponibile"));
}
