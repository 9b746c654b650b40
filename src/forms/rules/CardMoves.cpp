#include "forms/rules/CardMoves.h"

namespace forms {

MoveChoice ChooseRecord(CardMove move, qint64 count, const QString &shown)
{
    const auto read = [](qint64 record) { return MoveChoice{MoveChoice::Read, record}; };
    const MoveChoice stay{MoveChoice::Stay};
    const MoveChoice empty{MoveChoice::Empty};
    const qint64 n = shown.isEmpty() ? 0 : shown.toLongLong();
    switch (move) {
    case CardMove::First:
        return count == 0 ? empty : read(0);
    case CardMove::Last:
        return count == 0 ? empty : read(count - 1);
    case CardMove::Next:
        if (count == 0)
            return MoveChoice{MoveChoice::EmptyClearNumber};
        if (n >= count)
            return stay; // the last card is shown
        return read(n);  // record n + 1; a new card moves to record 1
    case CardMove::Previous:
        if (shown == QLatin1String("1"))
            return stay; // the first card is shown
        if (count == 0)
            return empty;
        if (shown.isEmpty())
            return read(0);
        return n >= 2 ? read(n - 2) : stay; // record n - 1
    }
    return stay;
}

} // namespace forms
