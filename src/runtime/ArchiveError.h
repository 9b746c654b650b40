#pragma once
// What an archive action that fails throws, and what the user is told then.
#include <QString>
#include <stdexcept>

namespace rt {

// The archive error text: two sentences joined by LF, CR, LF, CR.
QString ArchiveErrorMessage();

// Any failure of an archive action.
class ArchiveError : public std::runtime_error {
public:
    explicit ArchiveError(const QString &detail);
};

} // namespace rt
