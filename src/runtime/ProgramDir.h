#pragma once
// The folder of the program file, where every file of the system lives.
#include <QString>

namespace rt {

// With the trailing separator.
QString ProgramDir();
// ProgramDir() + name.
QString ProgramFile(const QString &name);
// Tests point the program folder elsewhere; an empty path returns to the program's own.
void SetProgramDir(const QString &dir);

} // namespace rt
