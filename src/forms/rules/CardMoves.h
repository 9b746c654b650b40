#pragma once
// Which record a move of a card's navigation bar reads, from the archive's record count and the
// card's number. On QtCore alone.
#include <QString>

namespace forms {

// The commands of the navigation bar.
enum class CardMove { First, Previous, Next, Last };

// What a move does once the archive is open.
struct MoveChoice {
    enum Outcome {
        Read,             // read record `record`, 0 for the first
        Stay,             // nothing, and no message: the first or the last card is shown
        Empty,            // the empty archive message; the card stays as it was
        EmptyClearNumber, // the card loses its number, then the empty archive message
    };
    Outcome outcome = Stay;
    qint64 record = 0;
};

// count: the records in the archive; shown: the card's number as its label shows it, trimmed,
// empty for a card not in the archive yet. From such a card Next and Previous both go to the
// first record; Previous on card "1" stays, whatever the count.
MoveChoice ChooseRecord(CardMove move, qint64 count, const QString &shown);

} // namespace forms
