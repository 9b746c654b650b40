#pragma once
// The list of the trips of the year marked as in progress; a double click loads one where its
// opener said.
#include "forms/ListDialogs.h"
#include "trips/TripList.h"

#include <memory>

namespace Ui {
class TfrmInCorso;
}

class TfrmInCorso : public forms::PlainListDialog {
    Q_OBJECT
public:
    explicit TfrmInCorso(QWidget *owner = nullptr);
    ~TfrmInCorso() override;

    // The year archive listed: the one the trip card works on.
    void setArchive(const QString &path) { m_archive = path; }
    // Without one, a double-clicked line only closes the window.
    void setDestination(trips::TripDestination destination) { m_destination = std::move(destination); }

    // The search key of the previous find-next; it outlives the window, for the whole run.
    static QString &LastSearchKey();
    static QString ReportTitle() { return QStringLiteral("Riepilogo viaggi in corso"); }

public slots:
    void FormCreate();

protected:
    void readLines(forms::ListLines &lines) override;
    void loadRecord(qint64 number) override;

private:
    std::unique_ptr<Ui::TfrmInCorso> ui;
    QString m_archive;
    trips::TripDestination m_destination;
};
