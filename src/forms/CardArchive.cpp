/*
 * Shared card-window helpers. One pair copies between a record and the form's controls.
 * CardArchive keeps the card's archive number in a label and reads, saves and duplicates records
 * in a file of fixed-size records. The label is the state: an empty label or 0 means a card not
 * yet in the archive, and any other value is the position the file reports after the last read or
 * write. An archive error is caught and shown in a box, and the label is left as it was.
 */
#include "forms/CardArchive.h"

#include "dialogs/Dialogs.h"
#include "runtime/Text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace forms {

using namespace dialogs;

namespace {

const QString kLfCrLfCr = QStringLiteral("\n\r\n\r");

} // namespace

// Only line edits, combo boxes and labels give text. Any other widget reads as empty, so a
// mandatory check on one always fails.
QString ControlText(const QWidget *w)
{
    if (auto *e = qobject_cast<const QLineEdit *>(w))
        return e->text();
    if (auto *c = qobject_cast<const QComboBox *>(w))
        return c->currentText();
    if (auto *l = qobject_cast<const QLabel *>(w))
        return l->text();
    return QString();
}

void RecordToControls(const rt::Record &rec, int flagField, QCheckBox *box,
                      const std::function<void(int field, const QString &text)> &setText)
{
    // Every field except the flag field is handed to setText with its index, which leaves the
    // control mapping to the caller.
    for (int f = 0; f < rec.layout().fieldCount(); ++f)
        if (f != flagField)
            setText(f, rec.text(f));
    const int flag = rec.flag(flagField);
    // A negative flag leaves the box as it was. A value of 1 checks it, and any other non-negative
    // value clears it.
    if (flag >= 0)
        box->setChecked(flag == 1);
}

void ControlsToRecord(rt::Record &rec, int flagField, const QCheckBox *box,
                      const std::function<QString(int field)> &text)
{
    for (int f = 0; f < rec.layout().fieldCount(); ++f) {
        // Every field of the record is overwritten: the flag field from the box, the rest from
        // text(f).
        if (f == flagField)
            rec.setFlag(f, box->isChecked());
        else
            rec.setText(f, text(f));
    }
}

CardArchive::CardArchive(QLabel *lblPosizione, std::function<QString()> path, int recordSize)
    : m_number(lblPosizione), m_path(std::move(path)), m_recordSize(recordSize)
{
}

qint64 CardArchive::number() const
{
    const QString t = rt::Trim(m_number->text());
    // toLongLong gives 0 for text that is not a number, so such a label counts as a card not yet
    // in the archive.
    return t.isEmpty() ? 0 : t.toLongLong();
}

void CardArchive::emptyArchiveMessage()
{
    MessageDlg(QStringLiteral("L'archivio non contiene nessuna scheda."), MsgType::Information, MsgButtons::OkCancel);
}

void CardArchive::archiveErrorBox()
{
    MessageDlg(rt::ArchiveErrorMessage(), MsgType::Error, MsgButtons::OkCancel);
}

void CardArchive::move(CardMove move, rt::Record &rec, const std::function<void()> &show) const
{
    MoveChoice choice;
    qint64 read = 0;
    try {
        rt::RecordFile file(m_path(), m_recordSize);
        file.open(rt::RecordFile::ReadAction);
        // ChooseRecord decides from the move, the record count and the current label text. The
        // file is read only for a Read outcome.
        choice = ChooseRecord(move, file.count(), rt::Trim(m_number->text()));
        if (choice.outcome == MoveChoice::Read) {
            file.seek(choice.record);
            file.read(rec);
            read = file.position();
        }
        // The file is closed before any control changes, so an error leaves both the form and the
        // label as they were.
        file.close();
    } catch (const rt::ArchiveError &) {
        archiveErrorBox();
        return;
    }
    switch (choice.outcome) {
    case MoveChoice::Read:
        // The form is redrawn from rec before the label takes the new position.
        show();
        m_number->setText(QString::number(read));
        break;
    // EmptyClearNumber also clears the label, while Empty keeps it, so a card on screen keeps its
    // number.
    case MoveChoice::EmptyClearNumber:
        m_number->clear();
        emptyArchiveMessage();
        break;
    case MoveChoice::Empty:
        emptyArchiveMessage();
        break;
    case MoveChoice::Stay:
        break;
    }
}

bool CardArchive::checkMandatory(std::initializer_list<MandatoryField> fields,
                                 const std::function<void(QWidget *)> &focus)
{
    // Fields are checked in the order given. The first empty one, after trimming, gets its warning
    // and focus, and the rest are not checked.
    for (const MandatoryField &m : fields) {
        if (rt::Trim(ControlText(m.field)).isEmpty()) {
            MessageDlg(QString::fromUtf8(m.warning), MsgType::Warning, MsgButtons::OkCancel);
            focus(m.field);
            return false;
        }
    }
    return true;
}

void CardArchive::save(const rt::Record &rec) const
{
    const qint64 n = number();
    const bool update = n > 0;
    qint64 number = 0;
    try {
        rt::RecordFile file(m_path(), m_recordSize);
        file.open(rt::RecordFile::WriteAction);
        // Label 3 seeks 2 and overwrites the third record. A new card in an archive of 5 seeks 5
        // and is appended.
        file.seek(update ? n - 1 : file.count());
        file.write(rec);
        number = file.position();
        file.close();
    } catch (const rt::ArchiveError &) {
        archiveErrorBox();
        return;
    }
    // The label takes the position after the write only once the file has closed without error, so
    // a failed save keeps the card counted as new.
    m_number->setText(QString::number(number));
    MessageDlg(update ? QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.")
                      : QStringLiteral("La scheda corrente è stata inserita in archivio."),
               MsgType::Information, MsgButtons::OkCancel);
}

bool CardArchive::duplicate(const QList<QLabel *> &attachments, const std::function<bool()> &prepare) const
{
    // A card without an archive number cannot be duplicated; nothing is changed in that case.
    if (rt::Trim(m_number->text()).isEmpty()) {
        MessageDlg(QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che questa "
                                  "è stata inserita in archivio."),
                   MsgType::Warning, MsgButtons::OkCancel);
        return false;
    }
    for (QLabel *l : attachments)
        l->clear();
    // The attachments and the number are cleared before prepare runs, so a false result from
    // prepare still leaves a card that the next save appends.
    m_number->clear();
    if (!prepare())
        return false;
    MessageDlg(QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.") + kLfCrLfCr
                   + QStringLiteral("Al termine premere Salva per inserire la scheda in archivio."),
               MsgType::Information, MsgButtons::OkCancel);
    return true;
}

} // namespace forms
