#pragma once
// Fleet search and vehicle picker: ten partial keys, the list of matching cards, and the load of
// the chosen card into the window that the mode word in lblMemory names.
#include "forms/ListDialogs.h"

#include <memory>

namespace Ui {
class TfrmTrovaFlotta;
}

class TfrmTrovaFlotta : public forms::SearchListDialog {
    Q_OBJECT
public:
    explicit TfrmTrovaFlotta(QWidget *owner = nullptr);
    ~TfrmTrovaFlotta() override;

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
};
