#pragma once
// What the card windows share. A card holds its archive, moves through it, converts between a
// record and its controls, has the commands every card has beside its own, and follows the focus
// among its input fields for their highlights and exit rules. Shown by the program it runs its
// show handler and comes to the front, closing runs its close handler, its panel stays in the
// middle; the picture commands and the status line have one look.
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
#include <QToolButton>
#include <QWidget>
#include <cstddef>
#include <functional>
#include <memory>
#include <span>

class QCheckBox;

namespace forms {

// Keeps a field upper-case (a to z only) and trimmed at every key release and as soon as the
// user's text comes in any other way (pasted, dropped, from an input method); the caret stays
// where it was, or goes to the end when blanks were trimmed away. Text set by the program keeps
// its case.
void KeepUpperTrimmed(QLineEdit *edit);

// A picture command: its picture is "<iconDir>/<object name>.svg", flat, with a pointing hand;
// it takes no focus, so the field being edited keeps it and its exit rule has not run.
void SetupPictureCommand(QToolButton *b, const QString &iconDir);

// A card's hidden attachment references, as the attachment dialog takes them.
struct Attachments {
    QLabel *file01, *desc01, *file02, *desc02, *file03, *desc03;

    QLabel *file(int slot) const { return slot == 0 ? file01 : slot == 1 ? file02 : file03; }
    QLabel *desc(int slot) const { return slot == 0 ? desc01 : slot == 1 ? desc02 : desc03; }
    QList<QLabel *> all() const { return {file01, file02, file03, desc01, desc02, desc03}; }
};

// The attachment dialog over a card, given the card's references (trimmed); applying the dialog
// writes the references back into the card's labels.
template <class Dialog>
void ShowAttachments(QWidget *card, const Attachments &a)
{
    Dialog dlg(card);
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

// A picture command of a card: the handler of the card that its click calls, and its hint on
// the card's status line.
template <class Card>
struct CardCommand {
    QToolButton *button;
    void (Card::*click)();
    const char *hint;
};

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

public slots:
    // The commands every card has. What New, Duplicate, Save, Find, Print, Export and the help do
    // is each card's own; the moves through the archive and the way out are the same on every card.
    virtual void cmdNuovoClick() = 0;
    virtual void cmdDuplicaClick() = 0;
    virtual void cmdSalvaClick() = 0;
    virtual void cmdTrovaClick() = 0;
    virtual void cmdStampaClick() = 0;
    virtual void cmdEsportaClick() = 0;
    virtual void cmdGuidaClick() = 0;
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void cmdEsciClick();
    // Nothing is saved or asked.
    void FormClose();

signals:
    // The card has closed; whoever opened it decides what the user sees next.
    void closed();

protected:
    // What a card gives once its form is set up.
    struct CardDef {
        const char *newHint;       // the hints of New and Duplicate,
        const char *duplicateHint; // in the card's own words
        QString pictures;          // the folder of its command pictures
        const rt::RecordLayout *layout;
        int flagField;   // the record's yes or no field,
        QCheckBox *flag; // shown by a check box
        QList<QWidget *> inputs; // the input fields whose focus the card follows
        std::function<QString()> archivePath; // asked at each action: it may change while the card is open
    };

    explicit CardWindow(QWidget *parent);

    // Once the card's form is set up: its archive, the look of its number and of its status line,
    // its hidden attachments, and its picture commands with their pictures, handlers and hints:
    // those every card has, bearing the same names on each card's generated form, then the card's
    // own.
    template <class Ui, class Card, std::size_t N>
    void setUpCard(Ui *form, const CardCommand<Card> (&commands)[N], CardDef def)
    {
        const CardCommand<CardWindow> shared[] = {
            {form->cmdNuovo, &CardWindow::cmdNuovoClick, def.newHint},
            {form->cmdDuplica, &CardWindow::cmdDuplicaClick, def.duplicateHint},
            {form->cmdSalva, &CardWindow::cmdSalvaClick, "Salva la scheda corrente in archivio."},
            {form->cmdTrova, &CardWindow::cmdTrovaClick, "Trova una scheda in archivio."},
            {form->cmdStampa, &CardWindow::cmdStampaClick, "Stampa la scheda corrente."},
            {form->cmdPrimo, &CardWindow::cmdPrimoClick, "Visualizza la prima scheda in archivio."},
            {form->cmdIndietro, &CardWindow::cmdIndietroClick, "Visualizza la scheda precedente in archivio."},
            {form->cmdAvanti, &CardWindow::cmdAvantiClick, "Visualizza la scheda successiva in archivio."},
            {form->cmdUltimo, &CardWindow::cmdUltimoClick, "Visualizza l'ultima scheda in archivio."},
            {form->cmdEsporta, &CardWindow::cmdEsportaClick,
             "Esporta le schede in archivio in un file di Microsoft Excel."},
            {form->cmdGuida, &CardWindow::cmdGuidaClick, "Visualizza la pagina della guida sensibile al contesto."},
            {form->cmdEsci, &CardWindow::cmdEsciClick, "Esci da questa schermata di lavoro."},
        };
        setUpCard(form->lblPosizione, form->panInfo, std::move(def),
                  {form->lblFile01, form->lblDesc01, form->lblFile02, form->lblDesc02, form->lblFile03,
                   form->lblDesc03});
        setUpCommands<CardWindow>(shared);
        setUpCommands<Card>(commands);
    }
    const CardArchive &archive() const { return *m_archive; }

    // The attachments: emptied for a new card; given to the attachment dialog, which writes them
    // back when applied (see ShowAttachments).
    void clearAttachments();
    template <class Dialog>
    void showAttachments()
    {
        ShowAttachments<Dialog>(this, m_attachments);
    }
    // Duplicates the card, once it is in the archive: see CardArchive::duplicate.
    bool duplicate(const std::function<bool()> &prepare);

    virtual void FormShow() = 0;
    // The panel kept in the middle of the window.
    virtual QWidget *centredPanel() const = 0;
    // The focus comes to an input field, or leaves one: its highlight, and the exit rule of the
    // field left.
    virtual void fieldEntered(QWidget *field) = 0;
    virtual void fieldLeft(QWidget *field) = 0;

    // Follows the focus at every focus change of w and, for the window, at its activation.
    void watchFocus(QWidget *w);
    // Qt sends no focus events to a window that is not active: a move made by code is followed at once.
    void focusField(QWidget *field);

    void closeEvent(QCloseEvent *e) override;

private:
    void setUpCard(QLabel *number, QLabel *status, CardDef def, const Attachments &attachments);
    template <class Card>
    void setUpCommands(std::span<const CardCommand<Card>> commands)
    {
        for (const CardCommand<Card> &c : commands) {
            connect(c.button, &QToolButton::clicked, static_cast<Card *>(this), c.click);
            setUpCommand(c.button, c.hint);
        }
    }
    // A command's picture, from the card's folder, and its hint.
    void setUpCommand(QToolButton *button, const char *hint);
    // Shows the record that the move comes to, if any.
    void move(CardMove move);
    // Follows the window's focus field among the input fields.
    void focusMoved();

    QList<QPointer<QObject>> m_focusHooks;
    CardDef m_def{};
    QLabel *m_number = nullptr;
    QLabel *m_status = nullptr;
    Attachments m_attachments{};
    QWidget *m_current = nullptr; // the input field that had the focus
    std::unique_ptr<CardArchive> m_archive;
};

} // namespace forms
