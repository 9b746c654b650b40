/*
 * Supplies the test doubles and helpers that TestEnv.h declares. ScriptedDialogs records each
 * dialog request and answers it from queues a test fills, one entry per call, falling back to a
 * fixed default once a queue is empty. AppTest points the program folder, the dialog service and
 * the launcher at per-test replacements and resets them in TearDown. The remaining helpers make
 * sparse files, unwritable paths and a small tmpfs disk that can be filled.
 */
#include "TestEnv.h"

#include "runtime/Misc.h"
#include "runtime/ProgramDir.h"

#include <QApplication>
#include <QFile>
#include <QWidget>
#include <QWindow>
#include <sys/stat.h>

using namespace dialogs;

MsgResult ScriptedDialogs::messageDlg(const QString &text, MsgType type, MsgButtons buttons)
{
    // Indexed by the MsgType value, so this order must follow the enum's order; "plain" comes only
    // from showMessage.
    static const char *kinds[] = {"warning", "error", "information", "confirmation"};
    shown.append({QString::fromLatin1(kinds[int(type)]), text, buttons});
    if (onMessage)
        onMessage(shown.last());
    if (!answers.isEmpty())
        return answers.takeFirst();
    // An empty queue answers the affirmative button: Yes for YesNo, Ok for any other button set.
    return buttons == MsgButtons::YesNo ? MsgResult::Yes : MsgResult::Ok;
}

void ScriptedDialogs::showMessage(const QString &text)
{
    shown.append({QStringLiteral("plain"), text, MsgButtons::OkCancel});
    if (onMessage)
        onMessage(shown.last());
}

int ScriptedDialogs::showModal(QWidget *window)
{
    // Recorded before onModal runs, so the class list holds the window even when the callback
    // returns early.
    modalClasses.append(QString::fromLatin1(window->metaObject()->className()));
    if (onModal)
        return onModal(window);
    window->close();
    return 0;
}

QString ScriptedDialogs::openFile(QWidget *, const QString &title, const QString &filter)
{
    fileDialogTitles.append(title);
    fileDialogFilters.append(filter);
    return files.isEmpty() ? QString() : files.takeFirst();
}

bool ScriptedDialogs::printDialog(QPrinter *, QWidget *)
{
    ++printDialogs;
    return printAnswers.isEmpty() ? true : printAnswers.takeFirst();
}

bool MakeSparseFile(const QString &path, qint64 size)
{
    // A small probe first: a file system without holes would write every byte of size.
    {
        QFile probe(path);
        struct stat st {};
        // The probe is sized to 64 MiB (67108864 bytes); st_blocks counts 512-byte units, so holes
        // exist only if fewer than 2048 blocks (1 MiB) were allocated. The probe is removed either
        // way, so on success the real file is created afresh.
        const bool holes = probe.open(QIODevice::WriteOnly) && probe.resize(qint64(64) << 20) && probe.flush()
                        && ::stat(QFile::encodeName(path).constData(), &st) == 0 && qint64(st.st_blocks) * 512 < (qint64(1) << 20);
        probe.close();
        QFile::remove(path);
        if (!holes)
            return false;
    }
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.resize(size);
}

bool OnScreen(const QWidget *window)
{
    // A widget that was never shown may have no native window, so windowHandle() is checked before
    // isExposed() is called on it.
    return window && window->isVisible() && window->windowHandle() && window->windowHandle()->isExposed();
}

void AppTest::SetUp()
{
    ASSERT_TRUE(dir.isValid());
    rt::SetProgramDir(dir.path());
    SetDialogService(&dialogs);
    TMisc::setLauncher([this](const QString &, const QStringList &args) { opened.append(args); });
}

void AppTest::TearDown()
{
    // Undoes SetUp before the fixture, and the dialogs member the service points at, are
    // destroyed.
    TMisc::setLauncher({});
    SetDialogService(nullptr);
    rt::SetProgramDir(QString());
}

QString AppTest::file(const QString &name) const
{
    return rt::ProgramFile(name);
}

#include <QFile>
#include <QProcess>
#include <unistd.h>

bool MakeUnwritable(const QString &path)
{
    // Without root the owner's mode bits are enough. Root ignores them, so the immutable flag is
    // set instead, and success means chattr exited with 0.
    if (::geteuid() != 0) {
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
        return true;
    }
    return QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path}) == 0;
}

void MakeWritable(const QString &path)
{
    if (::geteuid() == 0)
        QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), path});
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

#include <QDir>
#include <cerrno>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>

SmallDisk::SmallDisk(const QString &folder, int kib)
    : m_path(folder)
{
    QDir().mkpath(folder);
    const QByteArray options = "size=" + QByteArray::number(kib) + "k,mode=0755";
    // Mounting is tried only as root; otherwise m_mounted stays false and valid() reports it.
    m_mounted = ::geteuid() == 0
             && ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                        options.constData()) == 0;
}

SmallDisk::~SmallDisk()
{
    if (m_mounted)
        ::umount2(QFile::encodeName(m_path).constData(), MNT_DETACH);
}

qint64 SmallDisk::freeBytes() const
{
    struct statvfs st {};
    if (::statvfs(QFile::encodeName(m_path).constData(), &st) != 0)
        return -1;
    return qint64(st.f_bavail) * qint64(st.f_frsize);
}

void SmallDisk::fill(qint64 leaveBytes)
{
    const int fd = ::open(QFile::encodeName(file(QStringLiteral(".riempimento"))).constData(),
                          O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    const QByteArray block(512, 'x');
    while (freeBytes() > leaveBytes) {
        // Chunks are one 512-byte block, shortened to land exactly on leaveBytes: with 1300 bytes
        // free and 1000 to leave, 300 bytes are written.
        const qint64 chunk = leaveBytes > 0 ? std::min<qint64>(block.size(), freeBytes() - leaveBytes) : block.size();
        if (::write(fd, block.constData(), size_t(chunk)) <= 0)
            break;
    }
    if (leaveBytes == 0) // the last part of a block may still hold a few bytes
        while (::write(fd, block.constData(), 1) == 1) {
        }
    ::close(fd);
}
