#pragma once
// List lines made from texts, numbered 1 up in the order given.
#include "forms/rules/ListLines.h"

#include <QStringList>

inline forms::ListLines Lines(const QStringList &texts)
{
    forms::ListLines out;
    int n = 0;
    for (const QString &t : texts)
        out.add(t, ++n);
    return out;
}
