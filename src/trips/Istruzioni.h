#pragma once
// The instructions on recording fuel, opened from the trip card's refuelling section.
#include "forms/ShowHandler.h"

#include <QDialog>
#include <QString>
#include <memory>

namespace Ui { class TfrmIstruzioni; }
class QLabel;
class QPushButton;

namespace trips {
// The instructions as formatted text: a red bold heading, the three steps and the rule.
QString IstruzioniHtml();
} // namespace trips

class TfrmIstruzioni : public forms::WithShowHandler<QDialog> {
    Q_OBJECT
public:
    explicit TfrmIstruzioni(QWidget *owner = nullptr);
    ~TfrmIstruzioni() override;

    // The controls the tests use, as they are named on the window.
    QLabel *imgCorpo;
    QPushButton *btnChiudi;

public slots:
    void btnChiudiClick();

private:
    std::unique_ptr<Ui::TfrmIstruzioni> ui;
};
