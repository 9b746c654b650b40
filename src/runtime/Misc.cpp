/*
 * Builds the desktop's open command and its single argument, then either passes them to the
 * launcher installed by setLauncher or starts the program detached without waiting.
 */
#include "Misc.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

namespace {
TMisc::Launcher g_launcher;
}

QString TMisc::openProgram()
{
#ifdef Q_OS_MACOS
    return QStringLiteral("open");
#else
    return QStringLiteral("xdg-open");
#endif
}

QStringList TMisc::openArguments(const QString &sCommand)
{
    QString target = sCommand;
    // Quotes are removed only when both ends carry one, so "\"a" stays as it is.
    if (target.size() >= 2 && target.startsWith(u'"') && target.endsWith(u'"'))
        target = target.mid(1, target.size() - 2);
    // A scheme of two or more letters ("https:", "mailto:") marks an address; anything else is a path.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    // "report.pdf" becomes an absolute path under the current folder. "C:x" is also treated as a
    // path, because the scheme needs two characters before the colon.
    if (!scheme.match(target).hasMatch() && !target.isEmpty())
        target = QFileInfo(target).absoluteFilePath();
    return {target};
}

void TMisc::Open(const QString &sCommand)
{
    const QStringList args = openArguments(sCommand);
    if (g_launcher)
        g_launcher(openProgram(), args);
    else
        QProcess::startDetached(openProgram(), args);
}

void TMisc::setLauncher(Launcher launcher)
{
    g_launcher = std::move(launcher);
}
