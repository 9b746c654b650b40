#pragma once
// The maker's details, in one place: shown in the windows, opened through the desktop,
// and written as author and creator of the documents the program makes.
#include <QString>

namespace maker {
inline QString Name() { return QStringLiteral("Tragora Software"); }
inline QString WebSite() { return QStringLiteral("https://www.tragora.example"); }
inline QString EMail() { return QStringLiteral("info@tragora.example"); }
} // namespace maker
