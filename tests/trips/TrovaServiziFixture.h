#pragma once
// Small trip archives and a trip card to load them into, for the trip lists and the date picker.
#include "TestEnv.h"
#include "trips/SchedaViaggio.h"
#include "runtime/RecordFile.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMap>
#include <QTest>
#include <QWidget>
#include <memory>
#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace tripfix {

using Trip = QMap<int, QString>; // field index -> text; ViaggioInCorso "Sì"/"No" or any text

inline trips::TSchedaViaggio MakeTrip(const Trip &trip)
{
    trips::TSchedaViaggio rec;
    for (auto it = trip.begin(); it != trip.end(); ++it) {
        if (it.key() == trips::ViaggioInCorso && (it.value() == QStringLiteral("Sì") || it.value() == QStringLiteral("No")))
            rec.setFlag(it.key(), it.value() == QStringLiteral("Sì"));
        else
            rec.setText(it.key(), it.value());
    }
    return rec;
}

inline QString YearPath() { return trips::YearArchivePath(QStringLiteral("2025")); }

// Appends the trips to the 2025 archive of the test's program folder.
inline void WriteTrips(const QList<Trip> &list)
{
    rt::RecordFile f(YearPath(), trips::kSchedaViaggioSize);
    f.open(rt::RecordFile::WriteAction);
    f.seek(f.count());
    for (const Trip &t : list)
        f.write(MakeTrip(t));
    f.close();
}

inline Trip Travel(const QString &from, const QString &to, const QString &place, const QString &plate,
                   const QString &inProgress = QStringLiteral("No"))
{
    return {{trips::DataPartenza, from}, {trips::DataRientro, to}, {trips::Luogo, place},
            {trips::Veicolo, QStringLiteral("Fiat Ducato")}, {trips::Targa, plate},
            {trips::ViaggioInCorso, inProgress}};
}

// Stands in for the long-lived trip card: every control of a trip field by its name, each preset
// to "prima", the position label and the archive label pointing at the 2025 archive.
class TripCardStandIn : public QWidget {
public:
    TripCardStandIn()
    {
        setObjectName(QStringLiteral("frmServizi"));
        for (int f = 0; f < trips::SchedaViaggioFieldCount; ++f) {
            const QString name = trips::SchedaViaggioControlName(f);
            if (f == trips::ViaggioInCorso) {
                auto *c = new QCheckBox(this);
                c->setObjectName(name);
            } else if (name.startsWith(QLatin1String("lbl"))) {
                auto *l = new QLabel(QStringLiteral("prima"), this);
                l->setObjectName(name);
            } else {
                auto *e = new QLineEdit(QStringLiteral("prima"), this);
                e->setObjectName(name);
            }
        }
        auto *pos = new QLabel(this);
        pos->setObjectName(QStringLiteral("lblPosizione"));
        auto *file = new QLabel(QStringLiteral("  ") + YearPath() + QStringLiteral(" "), this);
        file->setObjectName(QStringLiteral("lblFile"));
    }
    QString text(const QString &name) const
    {
        QWidget *w = findChild<QWidget *>(name);
        if (auto *e = qobject_cast<QLineEdit *>(w))
            return e->text();
        if (auto *l = qobject_cast<QLabel *>(w))
            return l->text();
        return QStringLiteral("<missing %1>").arg(name);
    }
    QString field(int f) const { return text(trips::SchedaViaggioControlName(f)); }
    QLineEdit *edit(const QString &name) const { return findChild<QLineEdit *>(name); }
    QCheckBox *chk() const { return findChild<QCheckBox *>(QStringLiteral("chkInCorso")); }
};

// Double-clicks line row of a shown list window's lstRecords.
inline void DoubleClickRow(QListView *view, int row)
{
    view->doItemsLayout();
    const QRect r = view->visualRect(view->model()->index(row, 0));
    const QPoint at(r.left() + 20, r.center().y());
    // As a real double click: the first press selects the line.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

} // namespace tripfix
