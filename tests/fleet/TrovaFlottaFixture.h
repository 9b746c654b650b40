#pragma once
// Small fleet archives and stand-ins for the windows that a chosen vehicle is loaded into.
#include "TestEnv.h"
#include "fleet/Flotta.h"
#include "fleet/SchedaAutomezzo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMap>
#include <QTest>
#include <QWidget>
#include <memory>
#include <ostream>

// Readable QString values in failure reports.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace fixture {

using Card = QMap<int, QString>; // field index -> text; Disponibile "Sì"/"No" or any text

inline fleet::TSchedaAutomezzo MakeRecord(const Card &card)
{
    fleet::TSchedaAutomezzo rec;
    for (auto it = card.begin(); it != card.end(); ++it) {
        if (it.key() == fleet::Disponibile && (it.value() == QStringLiteral("Sì") || it.value() == QStringLiteral("No")))
            rec.setFlag(it.key(), it.value() == QStringLiteral("Sì"));
        else
            rec.setText(it.key(), it.value());
    }
    return rec;
}

// Appends the cards to the fleet archive of the test's program folder.
inline void WriteFleet(const QList<Card> &cards)
{
    rt::RecordFile f(fleet::FleetArchivePath(), fleet::kSchedaAutomezzoSize);
    f.open(rt::RecordFile::WriteAction);
    f.seek(f.count());
    for (const Card &c : cards)
        f.write(MakeRecord(c));
    f.close();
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
    QString text(const QString &name) const
    {
        QWidget *w = m_card->findChild<QWidget *>(name);
        if (auto *e = qobject_cast<QLineEdit *>(w))
            return e->text();
        if (auto *c = qobject_cast<QComboBox *>(w))
            return c->currentText();
        if (auto *l = qobject_cast<QLabel *>(w))
            return l->text();
        return QStringLiteral("<missing %1>").arg(name);
    }
    QCheckBox *chk() const { return m_card->chkDisponibile; }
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

} // namespace fixture
