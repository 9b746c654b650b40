#pragma once
// The access password in "unins000.dll" (section "Accesso", key "Valore").
// A new password is stored as a salted PBKDF2-HMAC-SHA256 hash: the prefix "P1", then in
// upper-case hexadecimal the iteration count (8 digits), the salt and the hash. A value
// without the prefix is the older enciphered form (TCrypt) and is still accepted.
#include <QString>
#include <stdexcept>

namespace app {

// A stored value that is neither form (damaged file).
class PasswordError : public std::runtime_error {
public:
    explicit PasswordError(const char *what) : std::runtime_error(what) {}
};

// Iterations of new hashes; the count travels with each value, so it can be raised later.
constexpr int kPasswordIterations = 310000;
// The largest count a stored value may carry: a few times what the program writes, so that a
// damaged count is refused at once instead of holding the login for many seconds.
constexpr int kMaxPasswordIterations = 4 * kPasswordIterations;

QString PasswordFilePath();
// The message of both password windows when the stored password cannot be read: the file is
// missing, unreadable or damaged, which only a new installation mends.
QString PasswordReadErrorMessage();
// The form a password is compared and stored in: a-z upper-cased, then trimmed of codes 0-32.
QString NormalForm(const QString &typed);
// True when every character fits the 8-bit stored form (code 255 or below).
bool IsStorable(const QString &password);

// Section "Accesso", key "Valore" of the password file, trimmed. The file comes with the
// installation and always holds a value, so a file that is missing or cannot be read, or that
// lacks the section, the key or a value, is a damaged installation: throws rt::IniError or
// PasswordError, never a value that no password could match.
QString ReadStoredValue(const QString &path = PasswordFilePath());
// True when the normal form of a password matches the stored value; an empty value matches
// nothing. Throws rt::ConvertError or PasswordError when the value is damaged.
bool MatchesStored(const QString &stored, const QString &normal);
// The hashed stored form of a normal-form password, with a fresh random salt.
QString HashedValue(const QString &normal, int iterations = kPasswordIterations);
bool IsHashedValue(const QString &stored);
// Sets "Valore", keeping every other section and key, and replaces the file atomically.
// Throws rt::IniError when the file cannot be read or written; the old file is then intact.
void WriteStoredValue(const QString &stored, const QString &path = PasswordFilePath());

} // namespace app
