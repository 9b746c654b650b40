#pragma once
// What the card windows share as windows: shown by the program they run their show handler and
// come to the front, closing runs their close handler, their panel stays in the middle; the
// focus watch behind their field highlights, the picture commands and the status line's look.
#include "dialogs/Dialogs.h"
#include "forms/CardArchive.h"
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
#include <memory>

class QCheckBox;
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

    // The text the control of a record field shows, untrimmed; the flag field gives "Sì" or "No".
    virtual QString fieldText(int field) const = 0;
    // Sets the text of the control of a text field, whole (the typing limit does not cut it). The
    // flag field is not a text: record to card sets its check box.
    virtual void setFieldText(int field, const QString &text) = 0;

    // Record to card: every text field of rec gets its trimmed text, whole and without running any
    // input rule; "Sì" in the flag field ticks its check box, "No" clears it, any other text
    // leaves it as it was. The card's number is not touched.
    void recordToCard(const rt::Record &rec);
    // Record to card, then number (1-based) as the card's number, so that its next save
    // overwrites that record: what a search does with the record chosen.
    void loadRecord(const rt::Record &rec, qint64 number);
    // Card to record: rec (a new, zeroed record) gets the trimmed text of every field, cut to its
    // width, and "Sì" or "No" from the flag's check box. The bytes after each text stay zeros, so
    // no data of another card reaches the file. The card is not changed.
    void cardToRecord(rt::Record &rec) const;

signals:
    // The card has closed; whoever opened it decides what the user sees next.
    void closed();

protected:
    // What a card gives once its form is set up.
    struct CardDef {
        QLabel *number;                       // the card's number, empty for a card not in the archive yet
        std::function<QString()> archivePath; // asked at each action: it may change while the card is open
        const rt::RecordLayout *layout;
        int flagField;   // the record's yes or no field,
        QCheckBox *flag; // shown by a check box
    };

    explicit CardWindow(QWidget *parent);

    void setUpCard(CardDef def);
    const CardArchive &archive() const { return *m_archive; }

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
    CardDef m_def{};
    std::unique_ptr<CardArchive> m_archive;
};

} // namespace forms
