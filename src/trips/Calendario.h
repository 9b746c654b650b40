#pragma once
// The date picker: a month calendar whose "Importa" writes the picked date into the trip card's
// date field that the mode word in lblMemory names.
#include "trips/rules/CalendarioDigitazione.h"

#include <QDialog>
#include <QString>
#include <memory>
#include <optional>

class QCalendarWidget;
class QKeyEvent;
class QLabel;

namespace Ui {
class TfrmCalendario;
}

class TfrmCalendario : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCalendario(QWidget *owner = nullptr);
    ~TfrmCalendario() override;

    // The mode word that the opener writes before showing the window.
    QLabel *lblMemory;
    QCalendarWidget *calAppuntamenti;

public slots:
    void FormCreate();
    void btnImportaDataClick();
    void btnAnnullaClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool TypingKey(QKeyEvent *key);
    void ShowTyping();
    void EndTyping();

    std::unique_ptr<Ui::TfrmCalendario> ui;
    // Digits typed into the calendar fill a date box by box, shown in a small label over it.
    std::optional<trips::TypedDate> m_typing;
    QDate m_typingStart;
    QLabel *m_typingLabel = nullptr;
};
