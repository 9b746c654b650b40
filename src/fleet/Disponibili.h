#pragma once
// The list of the vehicle cards marked as available; a double click loads one where its opener said.
#include "fleet/TrovaFlotta.h"
#include "forms/ListDialogs.h"

#include <memory>

namespace Ui {
class TfrmDisponibili;
}

class TfrmDisponibili : public forms::PlainListDialog {
    Q_OBJECT
public:
    explicit TfrmDisponibili(QWidget *owner = nullptr);
    ~TfrmDisponibili() override;

    // Without one, a double-clicked line only closes the window.
    void setDestination(fleet::VehicleDestination destination) { m_destination = std::move(destination); }

    // The search key of the previous find-next; it outlives the window, for the whole run.
    static QString &LastSearchKey();
    static QString ReportTitle() { return QStringLiteral("Riepilogo automezzi disponibili"); }

public slots:
    void FormCreate();

protected:
    void readLines(forms::ListLines &lines) override;
    void loadRecord(qint64 number) override;

private:
    std::unique_ptr<Ui::TfrmDisponibili> ui;
    fleet::VehicleDestination m_destination;
};
