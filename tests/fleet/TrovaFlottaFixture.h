#pragma once
// Small fleet archives and stand-ins for the windows that a chosen vehicle is loaded into.
#include "ListWindowFixture.h"
#include "CardControls.h"
#include "fleet/Flotta.h"
#include "fleet/SchedaAutomezzo.h"

#include <QCheckBox>

namespace fixture {

using listfix::DoubleClickRow;

using Card = listfix::Fields; // Disponibile "Sì"/"No" or any text

inline fleet::TSchedaAutomezzo MakeRecord(const Card &card)
{
    return listfix::MakeRecord<fleet::TSchedaAutomezzo>(card, fleet::Disponibile);
}

// Appends the cards to the fleet archive of the test's program folder.
inline void WriteFleet(const QList<Card> &cards)
{
    listfix::AppendRecords<fleet::TSchedaAutomezzo>(fleet::FleetArchivePath(), fleet::kSchedaAutomezzoSize, cards,
                                                    fleet::Disponibile);
}

inline Card Vehicle(const QString &make, const QString &model, const QString &plate,
                    const QString &owner = QString(), const QString &flag = QStringLiteral("Sì"))
{
    return {{fleet::Veicolo, QStringLiteral("Autovettura")}, {fleet::Marca, make}, {fleet::Modello, model},
            {fleet::Targa, plate}, {fleet::Conducente, owner}, {fleet::Disponibile, flag}};
}

// The long-lived vehicle card, with a name helper to read any of its controls.
class CardStandIn {
public:
    CardStandIn() : m_card(std::make_unique<TfrmFlotta>()) { frmFlotta = m_card.get(); }
    QString text(const QString &name) const { return listfix::ControlText(m_card.get(), name); }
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

} // namespace fixture
