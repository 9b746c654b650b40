#pragma once
// Small trip archives and the trip card to load them into, for the trip lists and the date picker.
#include "ListWindowFixture.h"
#include "CardControls.h"
#include "rules/TripRecords.h"
#include "trips/Servizi.h"
#include "trips/ServiziControls.h"

#include <QCheckBox>

namespace tripfix {

using listfix::DoubleClickRow;

// The long-lived trip card, not shown, with every field preset to "prima" and its archive label
// pointing at the 2025 archive (with blanks around, as every reader trims it).
class TripCardStandIn {
public:
    TripCardStandIn() : m_card(std::make_unique<TfrmServizi>())
    {
        frmServizi = m_card.get();
        for (int f = 0; f < trips::SchedaViaggioFieldCount; ++f)
            m_card->setFieldText(f, QStringLiteral("prima"));
        Controls(m_card).lblPosizione->clear();
        m_card->lblFile->setText(QStringLiteral("  ") + YearPath() + QStringLiteral(" "));
    }
    QString text(const QString &name) const { return listfix::ControlText(m_card.get(), name); }
    QString field(int f) const { return m_card->fieldText(f); }
    QLineEdit *edit(const QString &name) const { return m_card->findChild<QLineEdit *>(name); }
    QCheckBox *chk() const { return Controls(m_card).chkInCorso; }
    TfrmServizi *card() const { return m_card.get(); }

private:
    std::unique_ptr<TfrmServizi> m_card;
};

} // namespace tripfix
