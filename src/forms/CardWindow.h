#pragma once
// What the card windows share as windows: shown by the program they run their show handler and
// come to the front, closing runs their close handler, their panel stays in the middle; the
// focus watch behind their field highlights, the picture commands and the status line's look.
#include "dialogs/Dialogs.h"
#include "forms/FieldRules.h"
#include "forms/ShowHandler.h"
#include "runtime/Text.h"

#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

class QToolButton;

namespace forms {

// Keeps a field upper-case (a to z only) and trimmed at every key release and as soon as the
// user's text comes in any other way (pasted, dropped, from an input method); the caret stays
// where it was, or goes to the end when blanks were trimmed away. Text set by the program keeps
// its case.
void KeepUpperTrimmed(QLineEdit *edit);

// A picture command: its picture is "<iconDir>/<object name>.svg", flat, with a pointing hand;
// it takes no focus, so the field being edited keeps it and its exit rule has not run.
void SetupPictureCommand(QToolButton *b, const QString &iconDir);

// The look of the card's number and of the status line.
void StyleNumberAndStatus(QLabel *lblPosizione, QLabel *panInfo);

// The status-line hints of the commands whose texts are the same on every card, given the
// card's generated form (the controls bear the same names on both cards).
template <class Ui>
void SetCardCommandHints(Ui *form)
{
    const struct {
        QWidget *control;
        const char *hint;
    } hints[] = {
        {form->cmdSalva, "Salva la scheda corrente in archivio."},
        {form->cmdTrova, "Trova una scheda in archivio."},
        {form->cmdStampa, "Stampa la scheda corrente."},
        {form->cmdPrimo, "Visualizza la prima scheda in archivio."},
        {form->cmdIndietro, "Visualizza la scheda precedente in archivio."},
        {form->cmdAvanti, "Visualizza la scheda successiva in archivio."},
        {form->cmdUltimo, "Visualizza l'ultima scheda in archivio."},
        {form->cmdEsporta, "Esporta le schede in archivio in un file di Microsoft Excel."},
        {form->cmdGuida, "Visualizza la pagina della guida sensibile al contesto."},
        {form->cmdEsci, "Esci da questa schermata di lavoro."},
    };
    for (const auto &h : hints)
        SetHint(h.control, form->panInfo, QString::fromUtf8(h.hint));
}

// A card's hidden attachment references, as the attachment dialog takes them.
struct Attachments {
    QLabel *file01, *desc01, *file02, *desc02, *file03, *desc03;

    QLabel *file(int slot) const { return slot == 0 ? file01 : slot == 1 ? file02 : file03; }
    QLabel *desc(int slot) const { return slot == 0 ? desc01 : slot == 1 ? desc02 : desc03; }
};

// The attachment dialog over a card, given the card's references (trimmed) and the card's mode
// word; applying the dialog writes the references back into the card's labels.
template <class Dialog>
void ShowAttachments(QWidget *card, const QString &mode, const Attachments &a)
{
    Dialog dlg(card);
    dlg.lblMemory->setText(mode);
    dlg.setDestination([a](int slot, const QString &path, const QString &description) {
        a.file(slot)->setText(path);
        a.desc(slot)->setText(description);
    });
    dlg.txtFile01->setText(rt::Trim(a.file01->text()));
    dlg.txtDesc01->setText(rt::Trim(a.desc01->text()));
    dlg.txtFile02->setText(rt::Trim(a.file02->text()));
    dlg.txtDesc02->setText(rt::Trim(a.desc02->text()));
    dlg.txtFile03->setText(rt::Trim(a.file03->text()));
    dlg.txtDesc03->setText(rt::Trim(a.desc03->text()));
    dialogs::ShowModal(&dlg);
}

class CardWindow : public WithShowHandler<QWidget> {
    Q_OBJECT

public:
    ~CardWindow() override;

signals:
    // The card has closed; whoever opened it decides what the user sees next.
    void closed();

protected:
    explicit CardWindow(QWidget *parent);

    virtual void FormShow() = 0;
    virtual void FormClose() = 0;
    // The panel kept in the middle of the window.
    virtual QWidget *centredPanel() const = 0;
    // Follows the window's focus field: its highlight, and the exit rule of the field left.
    virtual void focusMoved() = 0;

    // focusMoved() at every focus change of w and, for the window, at its activation.
    void watchFocus(QWidget *w);
    // Qt sends no focus events to a window that is not active: a move made by code is followed at once.
    void focusField(QWidget *field);

    void closeEvent(QCloseEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    QList<QPointer<QObject>> m_focusHooks;
};

} // namespace forms
