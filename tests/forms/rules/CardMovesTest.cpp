/*
 * Checks ChooseRecord, which turns a navigation move, the archive's record count and the card
 * number shown on screen into an outcome and, for a read, the zero-based record to read. Shown
 * numbers are one-based, so card n is record n-1, and an empty number stands for a new card.
 */
#include "forms/rules/CardMoves.h"

#include <gtest/gtest.h>

using namespace forms;

TEST(CardMoves, RecordEachMoveReads)
{
    using M = CardMove;
    using O = MoveChoice;
    const struct {
        const char *what;
        CardMove move;
        qint64 count;
        QString shown;
        MoveChoice::Outcome outcome;
        qint64 record;
    } cases[] = {
        {"first, empty archive", M::First, 0, "2", O::Empty, 0},
        {"first from a card in the middle", M::First, 3, "2", O::Read, 0},
        {"last, empty archive", M::Last, 0, "", O::Empty, 0},
        {"last from a new card", M::Last, 3, "", O::Read, 2},
        {"last on the last card reads it again", M::Last, 3, "3", O::Read, 2},
        {"next, empty archive: the number goes", M::Next, 0, "2", O::EmptyClearNumber, 0},
        {"next from a new card: card 1", M::Next, 3, "", O::Read, 0},
        {"next from card 1", M::Next, 3, "1", O::Read, 1},
        {"next on the last card", M::Next, 3, "3", O::Stay, 0},
        {"next past an archive that has shrunk", M::Next, 3, "7", O::Stay, 0},
        {"next past two to the thirty-first", M::Next, 3000000001, "3000000000", O::Read, 3000000000},
        {"previous on card 1, before the count", M::Previous, 0, "1", O::Stay, 0},
        {"previous, empty archive", M::Previous, 0, "2", O::Empty, 0},
        {"previous from a new card: card 1", M::Previous, 3, "", O::Read, 0},
        {"previous from card 2", M::Previous, 3, "2", O::Read, 0},
        {"previous from card 3", M::Previous, 3, "3", O::Read, 1},
        {"previous from a number that is no card", M::Previous, 3, "0", O::Stay, 0},
    };
    // For example, Previous from card 3 reads record 1, and Next from card 3000000000 reads record
    // 3000000000, which is past the 32-bit range, so counts and records are 64-bit.
    for (const auto &c : cases) {
        const MoveChoice choice = ChooseRecord(c.move, c.count, c.shown);
        EXPECT_EQ(choice.outcome, c.outcome) << c.what;
        // Only a Read carries a record, so the record is not checked for any other outcome.
        if (c.outcome == O::Read) {
            EXPECT_EQ(choice.record, c.record) << c.what;
        }
    }
}
