#include "TrovaServiziFixture.h"
#include "MarkedListTest.h"

#include "trips/InCorso.h"

using namespace tripfix;

namespace {

// The trips in progress of the trip card's year, opened from the trip card.
struct TripsInProgress : TripRegister {
    using Window = TfrmInCorso;
    static constexpr const char *kTitle = "Riepilogo viaggi in corso";
    static constexpr const char *kWindowClass = "TfrmInCorso";

    static void OpenFromCard(TfrmServizi *card) { card->cmdInCorsoClick(); }

    // Only "Sì" lists a trip; the list is sorted by its lines, so by day of the month first.
    static searchfix::Sorted Listing()
    {
        return {{Travel("15/03/2025", "", "Roma", "SI1", "Sì"), Travel("01/03/2025", "", "Napoli", "NO1", "No"),
                 Travel("02/04/2025", "", "Bari", "SI2", "Sì"), Travel("01/01/2025", "", "Pisa", "EM1", ""),
                 Travel("01/01/2025", "", "Lucca", "OD1", "si"), Travel("09/09/2025", "", "Asti", "SI3", "Sì")},
                {"SI2", "SI3", "SI1"}};
    }
    // Wraps round, skipping the line without the key.
    static searchfix::FindNext FindNext()
    {
        return {{Travel("01/03/2025", "", "Roma", "AA1", "Sì"), Travel("02/03/2025", "", "Napoli", "BB2", "Sì"),
                 Travel("03/03/2025", "", "Roma Nord", "CC3", "Sì")},
                QStringLiteral("ROMA"),
                {0, 2, 0},
                QStringLiteral("napoli"),
                1};
    }
};

} // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(InCorso, MarkedListTest, TripsInProgress);
