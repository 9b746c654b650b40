#pragma once
// The attachment dialog: three file references with descriptions, handed back on "Applica e
// chiudi" to the card that opened it.
#include "forms/ShowHandler.h"

#include <QDialog>
#include <functional>
#include <memory>

namespace Ui { class TfrmAllegaCartella; }
class QLineEdit;
class QPushButton;
class QToolButton;

namespace fleet {

// Where the dialog hands the references back: each slot (0 to 2) with its path and description,
// trimmed. The card that opens the dialog gives it.
using AttachmentsDestination = std::function<void(int slot, const QString &path, const QString &description)>;

} // namespace fleet

class TfrmAllegaCartella : public forms::WithShowHandler<QDialog> {
    Q_OBJECT
public:
    explicit TfrmAllegaCartella(QWidget *owner = nullptr);
    ~TfrmAllegaCartella() override;

    // The controls the callers and the tests use, as they are named on the window.
    QLineEdit *txtFile01, *txtFile02, *txtFile03, *txtDesc01, *txtDesc02, *txtDesc03;
    QPushButton *btnSfoglia01, *btnSfoglia02, *btnSfoglia03, *btnApri01, *btnApri02, *btnApri03;
    QToolButton *imgCancella01, *imgCancella02, *imgCancella03;
    QPushButton *btnApplica, *btnAnnulla;

    // Without one, "Applica e chiudi" does nothing and the dialog stays open.
    void setDestination(fleet::AttachmentsDestination destination) { m_destination = std::move(destination); }

public slots:
    void btnSfoglia01Click() { sfoglia(0); }
    void btnSfoglia02Click() { sfoglia(1); }
    void btnSfoglia03Click() { sfoglia(2); }
    void btnApri01Click() { apri(0); }
    void btnApri02Click() { apri(1); }
    void btnApri03Click() { apri(2); }
    void imgCancella01Click() { cancella(0); }
    void imgCancella02Click() { cancella(1); }
    void imgCancella03Click() { cancella(2); }
    void txtFile01Change() { pathChanged(0); }
    void txtFile02Change() { pathChanged(1); }
    void txtFile03Change() { pathChanged(2); }
    void btnApplicaClick();
    void btnAnnullaClick();

protected:
    // Escape and the window manager's close act as "Annulla".
    void reject() override;

private:
    QLineEdit *path(int slot) const;
    QLineEdit *desc(int slot) const;
    QPushButton *apriButton(int slot) const;
    void sfoglia(int slot);
    void apri(int slot);
    void cancella(int slot);
    void pathChanged(int slot);
    std::unique_ptr<Ui::TfrmAllegaCartella> ui;
    fleet::AttachmentsDestination m_destination;
};
