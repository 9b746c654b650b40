#pragma once
// The cases a register gives the list window tests that run for both registers: records as field
// texts, what a search or a find-next over them gives.
#include "RecordFixture.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace searchfix {

using Criteria = QMap<QString, QString>; // edit name -> typed text

struct Criterion {
    const char *edit;
    int field;
};

struct Column {
    int from, length;
};

// Partial-key cases over one small archive.
struct Matches {
    struct Case {
        const char *what;
        Criteria criteria;
        QStringList plates; // in list order
        int counted;        // criteria that take part
    };
    QList<listfix::Fields> records;
    QList<Case> cases;
};

// An archive and the plates of its full list, in list order.
struct Sorted {
    QList<listfix::Fields> records;
    QStringList plates;
};

// Find-next over the full list of an archive: typed finds the lines hits, one press each, then
// other finds line otherHit.
struct FindNext {
    QList<listfix::Fields> records;
    QString typed;
    QList<int> hits;
    QString other;
    int otherHit;
};

} // namespace searchfix
