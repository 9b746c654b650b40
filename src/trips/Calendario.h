#pragma once
// The date picker: a month calendar whose "Importa" hands the picked date to the date field of
// the trip card that opened it.
#include "trips/rules/CalendarioDigitazione.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QCalendarWidget;
class QKeyEvent;
class QLabel;

namespace Ui {
class TfrmCalendario;
}

namespace trips {

// Where the picked date goes, as "dd/mm/yyyy": the date field that opened the picker.
using DateDestination = std::function<void(const QString &date)>;

} // namespace trips

class TfrmCalendario : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCalendario(QWidget *owner = nullptr);
    ~TfrmCalendario() override;

    // Where the date goes, given by the opener. Without one, "Importa" writes nothing and the
    // picker stays open.
    void setDestination(trips::DateDestination destination) { m_destination = std::move(destination); }
    // The key that opened the picker from its date field: a digit is the first one of the date
    // typed, so that a date typed into the field is the date picked. Any other key only opened it.
    void openingKey(QKeyEvent *key);
    QCalendarWidget *calAppuntamenti;

public slots:
    void FormCreate();
    void btnImportaDataClick();
    void btnAnnullaClick();

private:
    // Typing a date: the keys, the focus leaving and the clicks of the calendar's view w.
    void hookTyping(QWidget *w);
    bool typingKey(QKeyEvent *key);
    void showTyping();
    void endTyping();

    std::unique_ptr<Ui::TfrmCalendario> ui;
    trips::DateDestination m_destination;
    // Digits typed into the calendar fill a date box by box, shown in a small label over it.
    std::optional<trips::TypedDate> m_typing;
    QDate m_typingStart;
    QLabel *m_typingLabel = nullptr;
    QList<QObject *> m_typingHooks;
};
