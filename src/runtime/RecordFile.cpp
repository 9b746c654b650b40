#include "RecordFile.h"

#include "Text.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rt {

QString ArchiveErrorMessage()
{
    return QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.")
         + QStringLiteral("\n\r\n\r")
         + QStringLiteral("Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
}

ArchiveError::ArchiveError(const QString &detail)
    : std::runtime_error(detail.toStdString())
{
}

RecordLayout::RecordLayout(std::initializer_list<FieldDef> fields, int recordSize)
    : m_fields(fields), m_recordSize(recordSize)
{
    // Fields lie back to back and inside the record: a wrong table is a programming error.
    int next = 0;
    for (const FieldDef &f : m_fields) {
        if (f.offset != next || f.width < 0 || f.width > 255)
            throw std::logic_error(std::string("bad field table at ") + f.name);
        next = f.offset + 1 + f.width;
    }
    if (next > recordSize)
        throw std::logic_error("field table larger than the record");
}

int RecordLayout::indexOf(const char *name) const
{
    for (size_t i = 0; i < m_fields.size(); ++i)
        if (std::strcmp(m_fields[i].name, name) == 0)
            return int(i);
    return -1;
}

Record::Record(const RecordLayout &layout)
    : m_layout(&layout), m_bytes(layout.recordSize(), '\0')
{
}

void Record::clear()
{
    m_bytes.fill('\0');
}

int Record::checkedIndex(const char *name) const
{
    const int i = m_layout->indexOf(name);
    if (i < 0)
        throw std::logic_error(std::string("no field ") + name);
    return i;
}

std::string_view TrimBytes(std::string_view bytes)
{
    size_t b = 0, e = bytes.size();
    while (b < e && static_cast<unsigned char>(bytes[b]) <= 32)
        ++b;
    while (e > b && static_cast<unsigned char>(bytes[e - 1]) <= 32)
        --e;
    return bytes.substr(b, e - b);
}

std::string_view RecordView::raw(int field) const
{
    const FieldDef &f = m_layout->field(field);
    int len = static_cast<unsigned char>(m_data[f.offset]);
    if (len > f.width)
        len = f.width;
    return std::string_view(m_data + f.offset + 1, size_t(len));
}

std::string_view RecordView::trimmed(int field) const
{
    return TrimBytes(raw(field));
}

QString RecordView::rawText(int field) const
{
    const std::string_view b = raw(field);
    return FromCp1252(b.data(), int(b.size()));
}

QString RecordView::text(int field) const
{
    // Each character is one byte, and the codes 0 to 32 are the same in both: trimming the
    // bytes is trimming the text.
    const std::string_view b = trimmed(field);
    return FromCp1252(b.data(), int(b.size()));
}

int RecordView::flag(int field) const
{
    const std::string_view t = trimmed(field);
    if (t == std::string_view("S\xEC", 2))
        return 1;
    if (t == std::string_view("No", 2))
        return 0;
    return -1;
}

QString Record::rawText(int field) const { return view().rawText(field); }
QString Record::text(int field) const { return view().text(field); }
QString Record::text(const char *name) const { return text(checkedIndex(name)); }

void Record::setText(int field, const QString &value)
{
    const FieldDef &f = m_layout->field(field);
    const QByteArray bytes = ToCp1252(Trim(value)).left(f.width);
    m_bytes[f.offset] = static_cast<char>(bytes.size());
    std::memcpy(m_bytes.data() + f.offset + 1, bytes.constData(), size_t(bytes.size()));
}

void Record::setText(const char *name, const QString &value) { setText(checkedIndex(name), value); }

void Record::setFlag(int field, bool yes)
{
    const FieldDef &f = m_layout->field(field);
    static const char si[3] = {0x02, 0x53, char(0xEC)};
    static const char no[3] = {0x02, 0x4E, 0x6F};
    std::memcpy(m_bytes.data() + f.offset, yes ? si : no, size_t(qMin(3, f.width + 1)));
}

int Record::flag(int field) const
{
    return view().flag(field);
}

RecordFile::RecordFile(const QString &path, int recordSize)
    : m_path(path), m_recordSize(recordSize)
{
}

RecordFile::~RecordFile()
{
    if (m_fd >= 0) {
        ::flock(m_fd, LOCK_UN);
        ::close(m_fd);
    }
}

void RecordFile::open(Mode mode)
{
    if (m_fd >= 0)
        throw ArchiveError(QStringLiteral("already open"));
    const QByteArray native = m_path.toLocal8Bit();
    int fd = ::open(native.constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
        // Created only when missing; a file that exists but cannot be opened is never touched.
        fd = ::open(native.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST)
            fd = ::open(native.constData(), O_RDWR | O_CLOEXEC);
    }
    if (fd < 0)
        throw ArchiveError(QStringLiteral("open %1: %2").arg(m_path, QString::fromLocal8Bit(std::strerror(errno))));
    int rc;
    do {
        rc = ::flock(fd, mode == WriteAction ? LOCK_EX : LOCK_SH);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        ::close(fd);
        throw ArchiveError(QStringLiteral("lock %1").arg(m_path));
    }
    m_fd = fd;
    m_pos = 0;
    m_mode = mode;
    m_count = -1;
    m_blockRecords = 0;
}

qint64 RecordFile::count() const
{
    if (m_fd < 0)
        throw ArchiveError(QStringLiteral("not open"));
    // The shared lock of a read action keeps writers out: its count cannot change.
    if (m_mode == ReadAction && m_count >= 0)
        return m_count;
    struct stat st {};
    if (::fstat(m_fd, &st) != 0)
        throw ArchiveError(QStringLiteral("stat %1").arg(m_path));
    const qint64 n = qint64(st.st_size) / m_recordSize;
    if (m_mode == ReadAction)
        m_count = n;
    return n;
}

void RecordFile::seek(qint64 index)
{
    if (m_fd < 0 || index < 0)
        throw ArchiveError(QStringLiteral("seek %1").arg(index));
    m_pos = index;
}

namespace {
// About a megabyte of records at a time when an archive is read in sequence.
constexpr qint64 kReadAhead = 1 << 20;
} // namespace

const char *RecordFile::fetch()
{
    if (m_fd < 0 || m_pos >= count())
        throw ArchiveError(QStringLiteral("read past the end of %1").arg(m_path));
    if (m_pos >= m_blockFirst && m_pos < m_blockFirst + m_blockRecords)
        return m_block.constData() + (m_pos - m_blockFirst) * m_recordSize;
    // A read action reads ahead once it reads in sequence; a single record (a card shown, on a
    // shared folder perhaps) costs one record. A write action always reads afresh.
    qint64 records = 1;
    if (m_mode == ReadAction && m_blockRecords > 0 && m_pos == m_blockFirst + m_blockRecords)
        records = qMax<qint64>(1, kReadAhead / m_recordSize);
    records = qMin(records, count() - m_pos);
    const qint64 bytes = records * m_recordSize;
    m_block.resize(bytes);
    m_blockRecords = 0;
    const off_t at = off_t(m_pos) * m_recordSize;
    qint64 done = 0;
    while (done < bytes) {
        const ssize_t n = ::pread(m_fd, m_block.data() + done, size_t(bytes - done), at + off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            throw ArchiveError(QStringLiteral("read %1").arg(m_path));
        done += n;
    }
    m_blockFirst = m_pos;
    if (m_mode == ReadAction)
        m_blockRecords = records;
    return m_block.constData();
}

void RecordFile::read(Record &rec)
{
    if (rec.layout().recordSize() != m_recordSize)
        throw ArchiveError(QStringLiteral("read %1 with another record size").arg(m_path));
    std::memcpy(rec.bytes().data(), fetch(), size_t(m_recordSize));
    ++m_pos;
}

RecordView RecordFile::readView(const RecordLayout &layout)
{
    if (layout.recordSize() != m_recordSize)
        throw ArchiveError(QStringLiteral("read %1 with another record size").arg(m_path));
    const char *at = fetch();
    ++m_pos;
    return RecordView(layout, at);
}

bool RecordFile::atEnd() const
{
    return m_pos >= count();
}

void RecordFile::write(const Record &rec)
{
    if (m_fd < 0 || rec.layout().recordSize() != m_recordSize)
        throw ArchiveError(QStringLiteral("write %1").arg(m_path));
    // Writing past the last record would leave a gap of zeros.
    if (m_pos > count())
        throw ArchiveError(QStringLiteral("write past the end of %1").arg(m_path));
    const off_t at = off_t(m_pos) * m_recordSize;
    ssize_t done = 0;
    while (done < m_recordSize) {
        const ssize_t n = ::pwrite(m_fd, rec.bytes().constData() + done, size_t(m_recordSize - done), at + done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            throw ArchiveError(QStringLiteral("write %1").arg(m_path));
        done += n;
    }
    if (::fsync(m_fd) != 0)
        throw ArchiveError(QStringLiteral("flush %1").arg(m_path));
    ++m_pos;
}

void RecordFile::close()
{
    if (m_fd < 0)
        return;
    const int fd = m_fd;
    m_fd = -1;
    m_blockRecords = 0;
    m_block = QByteArray();
    ::flock(fd, LOCK_UN);
    if (::close(fd) != 0)
        throw ArchiveError(QStringLiteral("close %1").arg(m_path));
}

} // namespace rt
