#pragma once
// Small trip archives and the trip card to load them into, for the trip lists and the date picker.
#include "TestEnv.h"
#include "trips/SchedaViaggio.h"
#include "trips/Servizi.h"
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

// The long-lived trip card, not shown, with every field preset to "prima" and its archive label
// pointing at the 2025 archive (with blanks around, as every reader trims it).
class TripCardStandIn {
public:
    TripCardStandIn() : m_card(std::make_unique<TfrmServizi>())
    {
        frmServizi = m_card.get();
        for (int f = 0; f < trips::SchedaViaggioFieldCount; ++f)
            m_card->SetFieldText(f, QStringLiteral("prima"));
        m_card->lblPosizione->clear();
        m_card->lblFile->setText(QStringLiteral("  ") + YearPath() + QStringLiteral(" "));
    }
    QString text(const QString &name) const
    {
        QWidget *w = m_card->findChild<QWidget *>(name);
        if (auto *e = qobject_cast<QLineEdit *>(w))
            return e->text();
        if (auto *l = qobject_cast<QLabel *>(w))
            return l->text();
        return QStringLiteral("<missing %1>").arg(name);
    }
    QString field(int f) const { return m_card->FieldText(f); }
    QLineEdit *edit(const QString &name) const { return m_card->findChild<QLineEdit *>(name); }
    QCheckBox *chk() const { return m_card->chkInCorso; }
    TfrmServizi *card() const { return m_card.get(); }

private:
    std::unique_ptr<TfrmServizi> m_card;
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
