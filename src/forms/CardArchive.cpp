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

// What a move does once the archive is open: read a record index, nothing, or the empty archive message.
enum MoveResult { kNothing = -1, kEmpty = -2, kEmptyClearNumber = -3 };

qint64 ChooseRecord(CardMove move, qint64 count, qint64 n, const QString &shown)
{
    switch (move) {
    case CardMove::First:
        return count == 0 ? qint64(kEmpty) : 0;
    case CardMove::Last:
        return count == 0 ? qint64(kEmpty) : count - 1;
    case CardMove::Next:
        if (count == 0)
            return qint64(kEmptyClearNumber);
        if (n >= count)
            return qint64(kNothing); // the last card is shown
        return n;                    // record n + 1; a new card moves to record 1
    case CardMove::Previous:
        if (shown == QLatin1String("1"))
            return qint64(kNothing); // the first card is shown
        if (count == 0)
            return qint64(kEmpty);
        if (shown.isEmpty())
            return 0;
        return n >= 2 ? n - 2 : qint64(kNothing); // record n - 1
    }
    return qint64(kNothing);
}

} // namespace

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
    for (int f = 0; f < rec.layout().fieldCount(); ++f)
        if (f != flagField)
            setText(f, rec.text(f));
    const int flag = rec.flag(flagField);
    if (flag >= 0)
        box->setChecked(flag == 1);
}

void ControlsToRecord(rt::Record &rec, int flagField, const QCheckBox *box,
                      const std::function<QString(int field)> &text)
{
    for (int f = 0; f < rec.layout().fieldCount(); ++f) {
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
    const QString shown = rt::Trim(m_number->text());
    const qint64 n = number();
    qint64 result = kNothing;
    qint64 read = 0;
    try {
        rt::RecordFile file(m_path(), m_recordSize);
        file.open(rt::RecordFile::ReadAction);
        result = ChooseRecord(move, file.count(), n, shown);
        if (result >= 0) {
            file.seek(result);
            file.read(rec);
            read = file.position();
        }
        file.close();
    } catch (const rt::ArchiveError &) {
        archiveErrorBox();
        return;
    }
    if (result >= 0) {
        show();
        m_number->setText(QString::number(read));
    } else if (result == kEmpty || result == kEmptyClearNumber) {
        if (result == kEmptyClearNumber)
            m_number->clear();
        emptyArchiveMessage();
    }
}

bool CardArchive::checkMandatory(std::initializer_list<MandatoryField> fields,
                                 const std::function<void(QWidget *)> &focus)
{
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
        file.seek(update ? n - 1 : file.count());
        file.write(rec);
        number = file.position();
        file.close();
    } catch (const rt::ArchiveError &) {
        archiveErrorBox();
        return;
    }
    m_number->setText(QString::number(number));
    MessageDlg(update ? QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.")
                      : QStringLiteral("La scheda corrente è stata inserita in archivio."),
               MsgType::Information, MsgButtons::OkCancel);
}

bool CardArchive::duplicate(const QList<QLabel *> &attachments, const std::function<bool()> &prepare) const
{
    if (rt::Trim(m_number->text()).isEmpty()) {
        MessageDlg(QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che questa "
                                  "è stata inserita in archivio."),
                   MsgType::Warning, MsgButtons::OkCancel);
        return false;
    }
    for (QLabel *l : attachments)
        l->clear();
    m_number->clear();
    if (!prepare())
        return false;
    MessageDlg(QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.") + kLfCrLfCr
                   + QStringLiteral("Al termine premere Salva per inserire la scheda in archivio."),
               MsgType::Information, MsgButtons::OkCancel);
    return true;
}

} // namespace forms
