#pragma once
// A CUPS scheduler of the test's own, with queues that print to PDF files (cups-pdf), for the
// tests that print through a real print system.
//
// It lives in a temporary folder: its configuration, spool, state, logs and a local socket that
// this process is pointed at (CUPS_SERVER), so a scheduler of the machine is neither used nor
// disturbed. cups-pdf reads its settings from the machine's /etc/cups only: the scheduler runs in
// a mount namespace of its own where that folder is its private one, and the PDFs go into the
// temporary folder. That needs root, as the cups-pdf backend does; CI runs as root.
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class CupsScheduler {
public:
    struct Job {
        int id = 0;
        QString queue;
        int state = 0; // ipp_jstate_t
    };

    // Starts the scheduler; ready() tells whether it runs, why() why not.
    CupsScheduler();
    // Stops it and points this process back at the machine's print system.
    ~CupsScheduler();
    CupsScheduler(const CupsScheduler &) = delete;
    CupsScheduler &operator=(const CupsScheduler &) = delete;

    bool ready() const { return m_ready; }
    // Whether the machine lacks cupsd or cups-pdf (scripts/install-deps.sh installs them), as
    // opposed to a scheduler that failed to start.
    bool missing() const { return m_missing; }
    QString why() const { return m_why; }

    // A cups-pdf queue; extra arguments for lpadmin. False, with why(), when it was not made.
    bool addPdfQueue(const QString &name, const QStringList &lpadminArgs = {});
    // A cups-client command (cupsreject, lpadmin, ...) run against this scheduler.
    bool run(const QString &program, const QStringList &args);
    // Stops the scheduler, leaving this process pointed at it: the scheduler is gone.
    void stop();

    // Every job the scheduler knows, once none is pending or processing any more (at most
    // timeoutMs): done jobs are kept in its history.
    QList<Job> jobsWhenDone(int timeoutMs = 120000);
    // The PDF that cups-pdf wrote for a job; empty when there is none.
    QString outputOf(int jobId) const;
    // The end of the scheduler's log, for a failure's message.
    QString logTail() const;

private:
    bool fail(const QString &why);

    QTemporaryDir m_dir;
    QProcess m_cupsd;
    QString m_socket;
    bool m_ready = false;
    bool m_missing = false;
    QString m_why;
};

// Skips the test where the machine has no cupsd or cups-pdf, but fails it on CI, where the
// install script has put them; fails it where the scheduler did not start.
#define REQUIRE_CUPS_SCHEDULER(scheduler)                                                             \
    do {                                                                                              \
        if (!(scheduler).ready()) {                                                                   \
            if ((scheduler).missing() && qEnvironmentVariableIsEmpty("CI"))                           \
                GTEST_SKIP() << (scheduler).why().toStdString();                                      \
            FAIL() << (scheduler).why().toStdString();                                                \
        }                                                                                             \
    } while (false)
