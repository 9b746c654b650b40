/*
 * Checks that TripListLine turns a trip card into one fixed-width text line, character for
 * character. Each case builds a card from field texts through MakeTrip and compares the whole
 * line. The cases cover a full card, an empty card, and values that are trimmed or too long for
 * their columns. Two final checks pin the length of the fixed part and show that the kilometres
 * follow it.
 */
#include "TripRecords.h"
#include "trips/rules/TripList.h"

#include <gtest/gtest.h>

using namespace tripfix;
using trips::TripListLine;

TEST(TripListLine, ByteForByte)
{
    // One case holds a label used in failure messages, the card's field texts and the exact line
    // expected.
    struct Case {
        const char *what;
        // Fields left out of this map stay empty in the card, so the empty case shows only labels
        // and padding.
        Trip trip;
        QString line;
    };
    const QList<Case> cases = {
        {"full card; fields the line does not show change nothing",
         {{trips::DataPartenza, "03/02/2025"}, {trips::DataRientro, "05/02/2025"},
          {trips::Luogo, "Via Roma 12, Torino"}, {trips::Veicolo, "Fiat Ducato"}, {trips::Targa, "AB123CD"},
          {trips::LitriTot, "45,5"}, {trips::ImportoTot, "78,1234"}, {trips::KmPercorsi, "350"},
          {trips::Supplementare, "Gino"}, {trips::Scopo, "Consegna"}, {trips::ViaggioInCorso, "Sì"}},
         QStringLiteral("Dal: 03/02/2025  Al: 05/02/2025  Via Roma 12, Torino        Fiat Ducato                "
                        "Targa: AB123CD     Litri: 45,5   Costo: \u20AC 78,1234       Km: 350")},
        {"empty card: the line ends in the blanks before the kilometres",
         {},
         QStringLiteral("Dal:             Al:                                                                   "
                        "Targa:             Litri:        Costo: \u20AC               Km: ")},
        {"outer blanks trimmed, over-long values cut to their columns",
         {{trips::DataPartenza, "  1/2/2025 "}, {trips::Luogo, "Località Sant'Antonio di Padova, Italia"},
          {trips::Veicolo, "Mercedes-Benz Sprinter 316 CDI Furgone Lungo"}, {trips::Targa, "ZA000AA-LUNGATARGA"},
          {trips::LitriTot, "12345"}, {trips::ImportoTot, "123456789012,50"}, {trips::KmPercorsi, " 1234,5 "}},
         QStringLiteral("Dal: 1/2/2025    Al:             Località Sant'Antonio di   Mercedes-Benz Sprinter 31  "
                        "Targa: ZA000AA-LU  Litri: 12345  Costo: \u20AC 123456789012  Km: 1234,5")},
    };
    // Streaming c.what into the assertion names the failing case, because all three cases share
    // this one loop.
    for (const Case &c : cases)
        EXPECT_EQ(TripListLine(MakeTrip(c.trip)), c.line) << c.what;
    // The fixed part is 147 characters; the kilometres begin at character 148.
    EXPECT_EQ(TripListLine(MakeTrip({})).size(), 147);
    // Cutting the full card's line at 147 leaves exactly "350", so the kilometres are appended
    // last with no padding after them.
    EXPECT_EQ(TripListLine(MakeTrip(cases[0].trip)).mid(147), QStringLiteral("350"));
}
