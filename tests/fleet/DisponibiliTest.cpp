/*
 * Runs the shared MarkedListTest typed suite against the list of available vehicles.
 * FleetAvailable gives the suite the window type, its title and class name, the way to open it
 * from the vehicle card, and the data for the sorting and find-next cases.
 */
#include "TrovaFlottaFixture.h"
#include "MarkedListTest.h"

#include "fleet/Disponibili.h"

using namespace fixture;

namespace {

// The vehicles available, opened from the vehicle card.
struct FleetAvailable : FleetRegister {
    using Window = TfrmDisponibili;
    static constexpr const char *kTitle = "Riepilogo automezzi disponibili";
    static constexpr const char *kWindowClass = "TfrmDisponibili";

    // The list is opened through the card's command, as a user reaches it.
    static void OpenFromCard(TfrmFlotta *card) { card->cmdDisponibiliClick(); }

    // Only "Sì" lists a card; the list is sorted by its lines.
    static searchfix::Sorted Listing()
    {
        // A lower-case "si" does not count. Of the five cards only SI1 and SI2 are listed, with
        // the Alfa before the Fiat.
        Card odd = Vehicle("Opel", "Corsa", "OD1");
        odd[fleet::Disponibile] = QStringLiteral("si");
        return {{Vehicle("Fiat", "Punto", "SI1"), Vehicle("Fiat", "Panda", "NO1", "", "No"), Vehicle("Alfa", "Giulia", "SI2"),
                 odd, Vehicle("Iveco", "Daily", "EM1", "", "")},
                {"SI2", "SI1"}};
    }
    static searchfix::FindNext FindNext()
    {
        // Two cards share the conductor Rossi, which is searched in lower case, and only the
        // second card is an Iveco.
        return {{Vehicle("Fiat", "Punto", "AA1", "Rossi"), Vehicle("Iveco", "Daily", "BB2", "Rossi")},
                QStringLiteral("rossi"),
                {0, 1, 0},
                QStringLiteral("IVECO"),
                1};
    }
};

} // namespace

// Instantiates every MarkedListTest test with FleetAvailable under the prefix Disponibili.
INSTANTIATE_TYPED_TEST_SUITE_P(Disponibili, MarkedListTest, FleetAvailable);
