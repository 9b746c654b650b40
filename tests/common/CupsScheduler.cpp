/*
 * Runs a private CUPS scheduler with cups-pdf for the tests, inside a temporary folder of its own,
 * and points this process and its children at it. The constructor checks for cupsd, lpadmin, the
 * cups-pdf backend and PPD, and for root. It writes the configuration into the folder, starts
 * cupsd through unshare with that configuration bound over /etc/cups, and waits until the local
 * socket accepts connections. Any failed step records its reason through fail and leaves the
 * object not ready. Once ready, addPdfQueue adds queues, jobsWhenDone waits for the jobs to
 * settle, outputOf finds a job's PDF, and the destructor stops cupsd and clears the server
 * setting.
 */
#include "CupsScheduler.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <cups/cups.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kBackend = QStringLiteral("/usr/lib/cups/backend/cups-pdf");
const QString kPpd = QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd");

// Searches PATH first, then /usr/sbin and /sbin for programs that are installed there but are not
// on PATH. An empty result makes a later start of that program fail.
QString Program(const QString &name)
{
    const QString found = QStandardPaths::findExecutable(name);
    return found.isEmpty() ? QStandardPaths::findExecutable(name, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")})
                           : found;
}

// True only when the file opened and every UTF-8 byte of text was written.
bool Write(const QString &path, const QString &text)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(text.toUtf8()) == text.toUtf8().size();
}

// A folder under /tmp unless the temporary folder's path is short: a local socket's path has
// room for about a hundred characters.
QString TempTemplate()
{
    // With a base of 60 characters, the 20 of "/tragora-cups-XXXXXX" and the 10 of "/cups.sock"
    // give a 90-character socket path.
    const QString base = QDir::tempPath().size() <= 60 ? QDir::tempPath() : QStringLiteral("/tmp");
    return base + QStringLiteral("/tragora-cups-XXXXXX");
}

} // namespace

CupsScheduler::CupsScheduler()
    : m_dir(TempTemplate())
{
    const QString cupsd = Program(QStringLiteral("cupsd"));
    if (cupsd.isEmpty() || !QFileInfo::exists(kBackend) || !QFileInfo::exists(kPpd) ||
        Program(QStringLiteral("lpadmin")).isEmpty()) {
        // m_missing is set only for these two refusals, an absent toolset or no root, and not for
        // the failures further on.
        m_missing = true;
        fail(QStringLiteral("This machine has no CUPS scheduler with cups-pdf (scripts/install-deps.sh installs them)."));
        return;
    }
    // Root is needed for unshare --mount and for the bind mount over /etc/cups.
    if (::geteuid() != 0) {
        m_missing = true;
        fail(QStringLiteral("A private CUPS scheduler with cups-pdf needs root."));
        return;
    }
    if (!m_dir.isValid()) {
        fail(QStringLiteral("No temporary folder for the scheduler."));
        return;
    }
    const QString root = m_dir.path();
    // The scheduler's helpers run as the user lp: they must reach the spool and the temporary files.
    QFile::setPermissions(root, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                    QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    // Each subfolder is one that the configuration files below name.
    for (const char *sub : {"conf", "spool", "cache", "state", "log", "out", "tmp", "pdfspool"})
        QDir(root).mkdir(QLatin1String(sub));
    ::chmod(QFile::encodeName(root + QStringLiteral("/tmp")).constData(), 01777);
    m_socket = root + QStringLiteral("/cups.sock");
    const QString conf = root + QStringLiteral("/conf");

    // Only the local socket; nothing announced or looked for on the network; anyone may do anything.
    // Every file it writes is in its folder, the list of queues too (by default the machine's).
    const bool written =
        Write(conf + QStringLiteral("/cupsd.conf"),
              QStringLiteral("LogLevel info\n"
                             "Listen %1\n"
                             "Browsing Off\n"
                             "BrowseLocalProtocols none\n"
                             "DefaultAuthType None\n"
                             "WebInterface No\n"
                             "<Policy default>\n  <Limit All>\n    Order allow,deny\n    Allow all\n  </Limit>\n</Policy>\n"
                             "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n")
                  .arg(m_socket)) &&
        Write(conf + QStringLiteral("/cups-files.conf"),
              QStringLiteral("ServerRoot %1/conf\nRequestRoot %1/spool\nTempDir %1/tmp\nCacheDir %1/cache\n"
                             "StateDir %1/state\nAccessLog %1/log/access_log\nErrorLog %1/log/error_log\n"
                             "PageLog %1/log/page_log\nPrintcap %1/state/printcap\nSystemGroup root\n")
                  .arg(root)) &&
        // What cups-pdf reads as /etc/cups/cups-pdf.conf inside the scheduler's namespace.
        Write(conf + QStringLiteral("/cups-pdf.conf"),
              QStringLiteral("Out %1/out\nAnonDirName %1/out\nSpool %1/pdfspool\nLog %1/log\n").arg(root));
    if (!written) {
        fail(QStringLiteral("The scheduler's configuration could not be written."));
        return;
    }

    // In a mount namespace of its own, its configuration folder stands for /etc/cups.
    m_cupsd.setProcessChannelMode(QProcess::MergedChannels);
    m_cupsd.setStandardOutputFile(root + QStringLiteral("/log/cupsd.out"));
    // Ended with this process, even when a test crashes.
    m_cupsd.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // In the shell script, $0 is "cupsd", $1 the conf folder and $2 the cupsd path. Private
    // propagation keeps the bind mount out of the machine's own namespace. exec puts cupsd in the
    // shell's place, so terminate and the death signal reach it. -f keeps it in the foreground, so
    // QProcess tracks it.
    m_cupsd.start(Program(QStringLiteral("unshare")),
                  {QStringLiteral("--mount"), QStringLiteral("--propagation"), QStringLiteral("private"),
                   QStringLiteral("/bin/sh"), QStringLiteral("-c"),
                   QStringLiteral("mount --bind \"$1\" /etc/cups && exec \"$2\" -f -c \"$1/cupsd.conf\" -s \"$1/cups-files.conf\""),
                   QStringLiteral("cupsd"), conf, cupsd});
    if (!m_cupsd.waitForStarted(10000)) {
        fail(QStringLiteral("The scheduler did not start: ") + m_cupsd.errorString());
        return;
    }
    // Probes for up to 30 seconds, each try waiting at most 500 ms and then 100 ms between tries.
    // The loop stops at once if cupsd exits.
    QDeadlineTimer deadline(30000);
    bool listening = false;
    while (!listening && !deadline.hasExpired() && m_cupsd.state() == QProcess::Running) {
        QLocalSocket probe;
        probe.connectToServer(m_socket);
        listening = probe.waitForConnected(500);
        if (!listening)
            QThread::msleep(100);
    }
    if (!listening) {
        fail(QStringLiteral("The scheduler is not listening.\n") + logTail());
        return;
    }
    // This process, Qt's printing in it and the commands it runs ask this scheduler.
    qputenv("CUPS_SERVER", QFile::encodeName(m_socket));
    cupsSetServer(QFile::encodeName(m_socket).constData());
    m_ready = true;
}

CupsScheduler::~CupsScheduler()
{
    stop();
    // A null server puts libcups back on its default.
    cupsSetServer(nullptr);
    qunsetenv("CUPS_SERVER");
}

// Returns false so callers can write return fail(...). Clearing m_ready means a failure after
// start-up, such as a failed lpadmin, also marks the scheduler unusable.
bool CupsScheduler::fail(const QString &why)
{
    m_why = why;
    m_ready = false;
    return false;
}

// Allows 60 seconds, then kills the program. A crash or a nonzero exit fails with the program's
// merged output as the reason.
bool CupsScheduler::run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(Program(program), args);
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished(5000);
        return fail(program + QStringLiteral(" did not finish."));
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return fail(program + QStringLiteral(" failed: ") + QString::fromLocal8Bit(p.readAll()));
    return true;
}

bool CupsScheduler::addPdfQueue(const QString &name, const QStringList &lpadminArgs)
{
    // -E enables the queue and makes it accept jobs, -v uses the cups-pdf backend and -P the fixed
    // PPD. The caller's arguments come last.
    return run(QStringLiteral("lpadmin"), QStringList{QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"),
                                                     QStringLiteral("cups-pdf:/"), QStringLiteral("-P"), kPpd} +
                                              lpadminArgs);
}

// Does nothing when cupsd is not running. Otherwise it sends SIGTERM, allows 20 seconds, then
// kills.
void CupsScheduler::stop()
{
    if (m_cupsd.state() == QProcess::NotRunning)
        return;
    m_cupsd.terminate();
    if (!m_cupsd.waitForFinished(20000)) {
        m_cupsd.kill();
        m_cupsd.waitForFinished(5000);
    }
}

QList<CupsScheduler::Job> CupsScheduler::jobsWhenDone(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    QList<Job> out;
    while (true) {
        out.clear();
        cups_job_t *jobs = nullptr;
        // CUPS_WHICHJOBS_ALL lists finished jobs too, on every destination.
        const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ALL);
        bool pending = false;
        for (int i = 0; i < n; ++i) {
            out.append({jobs[i].id, QString::fromUtf8(jobs[i].dest), int(jobs[i].state)});
            // Pending, held and processing jobs rank below stopped in the IPP states, so a
            // stopped, cancelled, aborted or completed job counts as done.
            pending = pending || jobs[i].state < IPP_JSTATE_STOPPED;
        }
        cupsFreeJobs(n, jobs);
        // On timeout the last list is returned as it stands, pending jobs included. Otherwise the
        // list is read again every 200 ms.
        if (!pending || deadline.hasExpired())
            return out;
        QThread::msleep(200);
    }
}

QString CupsScheduler::outputOf(int jobId) const
{
    // For job 7 the match is any file name ending in job_7.pdf, found anywhere under out,
    // subfolders included. An empty string means that no such file exists yet.
    const QString suffix = QStringLiteral("job_%1.pdf").arg(jobId);
    QDirIterator it(m_dir.path() + QStringLiteral("/out"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.endsWith(suffix))
            return path;
    }
    return QString();
}

QString CupsScheduler::logTail() const
{
    QString text;
    // Takes the last 4000 bytes of each of the two logs and skips any log that cannot be opened.
    for (const char *name : {"/log/cupsd.out", "/log/error_log"}) {
        QFile f(m_dir.path() + QLatin1String(name));
        if (f.open(QIODevice::ReadOnly))
            text += QString::fromUtf8(f.readAll().right(4000));
    }
    return text;
}
