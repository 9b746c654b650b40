#pragma once
// Small trip archives and the trip card to load them into, for the trip lists and the date picker.
#include "ListWindowFixture.h"
#include "CardControls.h"
#include "ListCases.h"
#include "rules/TripRecords.h"
#include "trips/Servizi.h"
#include "trips/ServiziControls.h"
#include "trips/rules/TripList.h"

#include <QCheckBox>

namespace tripfix {

using listfix::DoubleClickRow;

// The long-lived trip card, not shown, with every field preset to "prima" and its archive label
// pointing at the 2025 archive (with blanks around, as every reader trims it).
class TripCardStandIn {
public:
    TripCardStandIn() : m_card(std::make_unique<TfrmServizi>())
    {
        for (int f = 0; f < trips::SchedaViaggioFieldCount; ++f)
            m_card->setFieldText(f, QStringLiteral("prima"));
        Controls(m_card).lblPosizione->clear();
        Controls(m_card).lblFile->setText(QStringLiteral("  ") + YearPath() + QStringLiteral(" "));
    }
    QString text(const QString &name) const { return listfix::ControlText(m_card.get(), name); }
    QString field(int f) const { return m_card->fieldText(f); }
    QString position() const { return text(QStringLiteral("lblPosizione")); }
    QLineEdit *edit(const QString &name) const { return m_card->findChild<QLineEdit *>(name); }
    QCheckBox *chk() const { return Controls(m_card).chkInCorso; }
    TfrmServizi *card() const { return m_card.get(); }
    // What the card hands the trip lists it opens: its year archive, and a chosen trip goes onto it.
    static QString archive() { return YearPath(); }
    trips::TripDestination destination() const
    {
        TfrmServizi *card = m_card.get();
        return [card](const trips::TSchedaViaggio &rec, qint64 number) { trips::LoadIntoCard(card, rec, number); };
    }

private:
    std::unique_ptr<TfrmServizi> m_card;
};

// The year archive and the trip card, as the tests of the list windows over both registers see
// them; the trip search and the trips in progress add what is theirs.
struct TripRegister {
    static constexpr int kFieldCount = trips::SchedaViaggioFieldCount;
    static constexpr int kPlateField = trips::Targa;
    static constexpr int kFlagField = trips::ViaggioInCorso;
    static constexpr int kHiddenField = trips::Scopo; // not on the list line
    static constexpr searchfix::Column kPlate{94, 10};

    // Trips that differ only in plate and flag give lines that differ only in plate.
    static Trip Record(const QString &plate, const QString &flag = QStringLiteral("Sì"))
    {
        return Travel(QStringLiteral("01/03/2025"), QString(), QStringLiteral("Roma"), plate, flag);
    }
    static QString Line(const Trip &trip) { return trips::TripListLine(MakeTrip(trip)); }
    static void Write(const QList<Trip> &list) { WriteTrips(list); }
    static QString ArchivePath() { return YearPath(); }
    // The trip search and the trips in progress, as the card opens them.
    template <class Window>
    void Open(Window &w)
    {
        w.setArchive(card.archive());
        w.setDestination(card.destination());
    }

    // Every field preset; the lists read the year it works on.
    TripCardStandIn card;
};

} // namespace tripfix
