#pragma once
// Small fleet archives and stand-ins for the windows that a chosen vehicle is loaded into.
#include "ListWindowFixture.h"
#include "CardControls.h"
#include "ListCases.h"
#include "fleet/Flotta.h"
#include "fleet/TrovaFlotta.h"
#include "fleet/rules/FleetList.h"
#include "rules/FleetRecords.h"

#include <QCheckBox>

namespace fixture {

using listfix::DoubleClickRow;

// The long-lived vehicle card, with a name helper to read any of its controls.
class CardStandIn {
public:
    CardStandIn() : m_card(std::make_unique<TfrmFlotta>()) {}
    // What the card hands the lists it opens: a chosen vehicle goes onto it.
    fleet::VehicleDestination destination() const
    {
        TfrmFlotta *card = m_card.get();
        return [card](const fleet::TSchedaAutomezzo &rec, qint64 number) { fleet::LoadIntoVehicleCard(card, rec, number); };
    }
    QString text(const QString &name) const { return listfix::ControlText(m_card.get(), name); }
    QString field(int f) const { return m_card->fieldText(f); }
    QString position() const { return text(QStringLiteral("lblPosizione")); }
    QCheckBox *chk() const { return Controls(m_card).chkDisponibile; }
    TfrmFlotta *card() const { return m_card.get(); }

private:
    std::unique_ptr<TfrmFlotta> m_card;
};

// A window with the named edit fields, each preset to "prima".
class EditsStandIn : public QWidget {
public:
    EditsStandIn(const QString &objectName, const QStringList &edits)
    {
        setObjectName(objectName);
        for (const QString &n : edits) {
            auto *e = new QLineEdit(QStringLiteral("prima"), this);
            e->setObjectName(n);
        }
    }
    QString text(const QString &name) const { return findChild<QLineEdit *>(name)->text(); }
};

// The fleet archive and the vehicle card, as the tests of the list windows over both registers
// see them; the fleet search and the vehicles available add what is theirs.
struct FleetRegister {
    static constexpr int kFieldCount = fleet::SchedaFieldCount;
    static constexpr int kPlateField = fleet::Targa;
    static constexpr int kFlagField = fleet::Disponibile;
    static constexpr int kHiddenField = fleet::Colore; // not on the list line
    static constexpr searchfix::Column kPlate{39, 12};

    // Cards that differ only in plate and flag give lines that differ only in plate.
    static Card Record(const QString &plate, const QString &flag = QStringLiteral("Sì"))
    {
        return Vehicle(QStringLiteral("Fiat"), QStringLiteral("Doblo"), plate, QStringLiteral("Rossi"), flag);
    }
    static QString Line(const Card &card) { return fleet::FleetListLine(MakeRecord(card)); }
    static void Write(const QList<Card> &cards) { WriteFleet(cards); }
    static QString ArchivePath() { return fleet::FleetArchivePath(); }
    // The fleet search and the vehicles available, as the card opens them.
    template <class Window>
    void Open(Window &w)
    {
        w.setDestination(card.destination());
    }

    CardStandIn card;
};

} // namespace fixture
