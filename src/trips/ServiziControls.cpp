/*
 * Maps a trip record field to its card control name by prefixing the layout's field name with its
 * control kind.
 */
#include "trips/ServiziControls.h"

#include "trips/rules/SchedaViaggio.h"

namespace trips {

QString SchedaViaggioControlName(int field)
{
    if (field == ViaggioInCorso)
        return QStringLiteral("chkInCorso");
    // This test must come before the general range test, which also contains the attachment
    // fields.
    if (field >= File01 && field <= Desc03)
        return QStringLiteral("lbl") + QString::fromLatin1(SchedaViaggioLayout().field(field).name);
    if (field >= 0 && field < SchedaViaggioFieldCount)
        return QStringLiteral("txt") + QString::fromLatin1(SchedaViaggioLayout().field(field).name);
    return QString();
}

} // namespace trips
