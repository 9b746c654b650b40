#pragma once
// Opens a web address, a mail link or a file with the desktop's default application.
#include <QString>
#include <QStringList>
#include <functional>

class TMisc {
public:
    // The callers' enclosing double quotes are removed; the target reaches the desktop's
    // open command as one argument, without a shell. Local paths go as absolute paths, so
    // that a name beginning with "-" is never read as an option. The result is not checked.
    static void Open(const QString &sCommand);

    // What Open hands over: the program and its arguments.
    static QString openProgram();
    static QStringList openArguments(const QString &sCommand);

    // Tests replace the launcher to record what would run; an empty function restores it.
    using Launcher = std::function<void(const QString &program, const QStringList &args)>;
    static void setLauncher(Launcher launcher);
};
