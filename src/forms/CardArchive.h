#pragma once
// What the card windows share: a card shows one record of a fixed-record archive at a time,
// with its number (1-based) in a label, empty for a card not in the archive yet. The moves of
// the navigation bar, saving (append or update in place), duplicating and their messages work
// the same on every card; the card gives its archive, its record and its own steps.
#include "forms/rules/CardMoves.h"
#include "runtime/RecordFile.h"

#include <QList>
#include <QString>
#include <functional>
#include <initializer_list>

class QCheckBox;
class QLabel;
class QWidget;

namespace forms {

// The text a card control shows: of a QLineEdit, of an editable QComboBox or of a QLabel;
// empty for any other control.
QString ControlText(const QWidget *w);

// What a card shows in the control of each record field, untrimmed: what a printed card is made
// of, handed over by the card so that the print reads no control of it by name.
using FieldTexts = std::function<QString(int field)>;

// A mandatory field of a card and the warning shown when it is blank.
struct MandatoryField {
    QWidget *field; // a QLineEdit or an editable QComboBox
    const char *warning;
};

// Record to card: every text field of rec through setText(field, trimmed text), whole; "Sì" in
// the flag field ticks box, "No" clears it, any other text leaves it as it was.
void RecordToControls(const rt::Record &rec, int flagField, QCheckBox *box,
                      const std::function<void(int field, const QString &text)> &setText);

// Card to record: every text field of rec (a new, zeroed record) from text(field), trimmed and
// cut to its width, and the flag "Sì" or "No" from box.
void ControlsToRecord(rt::Record &rec, int flagField, const QCheckBox *box,
                      const std::function<QString(int field)> &text);

class CardArchive {
public:
    // path: the archive file, asked at each action (it may change while the card is open).
    CardArchive(QLabel *lblPosizione, std::function<QString()> path, int recordSize);

    // The card's number, 0 for a card without one.
    qint64 number() const;

    // One move: open, choose the record from the count and the number shown, read, close.
    // The card changes only when all of it succeeded: then show() loads rec into the card and
    // the number becomes the record's. An empty archive says so; the archive error is shown.
    void move(CardMove move, rt::Record &rec, const std::function<void()> &show) const;

    // The first blank mandatory field, in order, gets its warning and the focus (by focus());
    // false when one was blank.
    static bool checkMandatory(std::initializer_list<MandatoryField> fields,
                               const std::function<void(QWidget *)> &focus);

    // Saves rec over the card's own record, or appends it for a card without a number, and
    // says which it did; on the archive error the card keeps its number.
    void save(const rt::Record &rec) const;

    // A card is duplicated only once it is in the archive (else a warning, false). The copy
    // loses its attachments and its number; prepare() does the card's own steps and may stop
    // the duplicate (false) before the closing message.
    bool duplicate(const QList<QLabel *> &attachments, const std::function<bool()> &prepare) const;

    static void emptyArchiveMessage();
    static void archiveErrorBox();

private:
    QLabel *m_number;
    std::function<QString()> m_path;
    int m_recordSize;
};

} // namespace forms
