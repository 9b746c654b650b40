/*
 * Checks the fixed-column line the fleet lists show for a card, byte for byte.
 */
#include "FleetRecords.h"
#include "fleet/rules/FleetList.h"

#include <gtest/gtest.h>

using namespace fixture;
using fleet::FleetListLine;

TEST(FleetListLine, ByteForByte)
{
    struct Case {
        const char *what;
        Card card;
        QString line;
    };
    // Each column is padded with blanks or cut to its width, and the colour never appears. Worked
    // cut: make and model share 30 characters, then two blanks; the plate keeps 12 characters, so
    // ZA000AA-LUNGATARGA shows as ZA000AA-LUNG. Only the notes, last, run to their end.
    const QList<Case> cases = {
        {"full card",
         {{fleet::Marca, "FIAT"}, {fleet::Modello, "Punto"}, {fleet::Targa, "AB123CD"},
          {fleet::Conducente, "Mario Rossi"}, {fleet::Recapito, "011 555 1234"}, {fleet::Note, "Revisione 2025"},
          {fleet::Colore, "Rosso"}},
         "FIAT Punto                      Targa: AB123CD       Mario Rossi                Tel. 011 555 1234     Revisione 2025"},
        {"empty make, no owner, contact or notes: leading blank, ends in two blanks",
         {{fleet::Modello, "Ducato"}, {fleet::Targa, "XY987ZZ"}},
         " Ducato                         Targa: XY987ZZ                                  Tel.                  "},
        {"over-long make and model, plate, owner and contact are cut to their columns",
         {{fleet::Marca, "Mercedes-Benz"}, {fleet::Modello, "Sprinter 316 CDI Furgone"},
          {fleet::Targa, "ZA000AA-LUNGATARGA"}, {fleet::Conducente, "Società Trasporti Alpini Riuniti S.p.A. di Torino"},
          {fleet::Recapito, "+39 011 1234567 int. 12"}},
         "Mercedes-Benz Sprinter 316 CDI  Targa: ZA000AA-LUNG  Società Trasporti Alpini   Tel. +39 011 1234567  "},
    };
    for (const Case &c : cases) {
        const QString line = FleetListLine(MakeRecord(c.card));
        EXPECT_EQ(line, c.line) << c.what;
    }
    // With no notes the line still has its full width of 102 characters.
    EXPECT_EQ(FleetListLine(MakeRecord(cases[1].card)).size(), 102);
}
