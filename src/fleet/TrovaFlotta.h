#pragma once
// Fleet search and vehicle picker: ten partial keys, the list of matching cards, and the load of
// the chosen card where its opener said.
#include "fleet/rules/SchedaAutomezzo.h"
#include "forms/ListDialogs.h"

#include <functional>
#include <memory>

namespace fleet {

// Where a vehicle chosen in the picker or among the available ones goes: the card read afresh and
// its number in the archive. Each opener gives its own; the lists know no window above them.
using VehicleDestination = std::function<void(const TSchedaAutomezzo &rec, qint64 number)>;

} // namespace fleet

namespace Ui {
class TfrmTrovaFlotta;
}

// Its opener gives it where a chosen vehicle goes.
class TfrmTrovaFlotta : public forms::SearchListDialog {
    Q_OBJECT
public:
    explicit TfrmTrovaFlotta(QWidget *owner = nullptr);
    ~TfrmTrovaFlotta() override;

    // Without one, a double-clicked line only closes the window.
    void setDestination(fleet::VehicleDestination destination) { m_destination = std::move(destination); }

    // The search key of the previous find-next; it outlives the window, for the whole run.
    static QString &LastSearchKey();
    static QString ReportTitle() { return QStringLiteral("Riepilogo parco automezzi"); }

public slots:
    void FormCreate();

protected:
    void readLines(const Keep &keep, forms::ListLines &lines) override;
    void loadRecord(qint64 number) override;

private:
    std::unique_ptr<Ui::TfrmTrovaFlotta> ui;
    fleet::VehicleDestination m_destination;
};
