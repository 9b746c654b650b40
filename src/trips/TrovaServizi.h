#pragma once
// Trip search: ten partial keys over the trips of the year that the trip card works on, the list
// of matching trips, and the load of the chosen trip where its opener said.
#include "forms/ListDialogs.h"
#include "trips/TripList.h"

#include <memory>

namespace Ui {
class TfrmTrovaServizi;
}

// Its opener gives it the year archive and where a chosen trip goes.
class TfrmTrovaServizi : public forms::SearchListDialog {
    Q_OBJECT
public:
    explicit TfrmTrovaServizi(QWidget *owner = nullptr);
    ~TfrmTrovaServizi() override;

    // The year archive searched: the one the trip card works on.
    void setArchive(const QString &path) { m_archive = path; }
    // Without one, a double-clicked line only closes the window.
    void setDestination(trips::TripDestination destination) { m_destination = std::move(destination); }

    // The search key of the previous find-next; it outlives the window, for the whole run.
    static QString &LastSearchKey();
    static QString ReportTitle() { return QStringLiteral("Registro viaggi"); }

public slots:
    void FormCreate();

protected:
    void readLines(const Keep &keep, forms::ListLines &lines) override;
    void loadRecord(qint64 number) override;

private:
    std::unique_ptr<Ui::TfrmTrovaServizi> ui;
    QString m_archive;
    trips::TripDestination m_destination;
};
