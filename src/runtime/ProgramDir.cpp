/*
 * Returns the program's own folder, or the folder SetProgramDir set, always ending in "/".
 * ProgramFile appends a file name to it.
 */
#include "ProgramDir.h"

#include <QCoreApplication>

namespace rt {
namespace {
QString g_override;
}

QString ProgramDir()
{
    QString dir = g_override.isEmpty() ? QCoreApplication::applicationDirPath() : g_override;
    if (!dir.endsWith(u'/'))
        dir += u'/';
    return dir;
}

QString ProgramFile(const QString &name)
{
    return ProgramDir() + name;
}

void SetProgramDir(const QString &dir)
{
    g_override = dir;
}

} // namespace rt
