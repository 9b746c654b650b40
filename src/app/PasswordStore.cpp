/*
 * Reads, checks and writes the access password kept in an INI-style file among the program files.
 * New values are PBKDF2-SHA256 hashes over the Latin-1 bytes of the normal form, written as
 * prefix, iteration count, salt and hash in upper-case hexadecimal; values without the prefix go
 * through TCrypt::Desencripta and are compared as plain text. A damaged value throws PasswordError
 * instead of returning a mismatch, so the callers can tell a broken installation from a wrong
 * password.
 */
#include "app/PasswordStore.h"

#include "app/rules/Crypt.h"
#include "runtime/IniFile.h"
#include "runtime/ProgramDir.h"
#include "runtime/Text.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QPasswordDigestor>
#include <QRandomGenerator>

namespace app {
namespace {
const QString kSection = QStringLiteral("Accesso");
const QString kKey = QStringLiteral("Valore");
const QString kPrefix = QStringLiteral("P1");
constexpr int kSaltBytes = 16;
// With the 16-byte salt this gives a body of 8 + 2 * (16 + 32) = 104 hexadecimal digits after the
// prefix.
constexpr int kHashBytes = 32;
constexpr int kIterDigits = 8;

// Keeps only the low 8 bits of each character; MatchesStored and the change window rule out codes
// above 255 first, since U+20AC would otherwise be hashed as the byte 0xAC.
QByteArray Latin1Bytes(const QString &s)
{
    QByteArray b;
    b.reserve(s.size());
    for (QChar c : s)
        b.append(char(c.unicode() & 0xFF));
    return b;
}

QByteArray Derive(const QString &normal, const QByteArray &salt, int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, Latin1Bytes(normal), salt,
                                              iterations, kHashBytes);
}

// Only upper-case digits are accepted, as HashedValue writes them; any other character throws
// instead of being skipped by QByteArray::fromHex.
QByteArray FromHex(const QString &hex)
{
    for (QChar c : hex)
        if (!((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F')))
            throw PasswordError("stored password is damaged");
    return QByteArray::fromHex(hex.toLatin1());
}

// Compares without stopping at the first difference.
bool SameBytes(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    // Every byte pair is visited, so the time taken does not depend on where the first difference
    // lies.
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}
} // namespace

QString PasswordFilePath()
{
    return rt::ProgramFile(QStringLiteral("unins000.dll"));
}

QString PasswordReadErrorMessage()
{
    return QStringLiteral("Attenzione: si è verificato un errore durante la procedura di lettura della password. "
                          "Si consiglia di reinstallare il software.");
}

QString NormalForm(const QString &typed)
{
    return rt::Trim(rt::UpperAZ(typed));
}

bool IsStorable(const QString &password)
{
    for (QChar c : password)
        if (c.unicode() > 0xFF)
            return false;
    return true;
}

QString ReadStoredValue(const QString &path)
{
    if (!QFileInfo(path).isFile())
        throw PasswordError("password file missing");
    const QString value = rt::Trim(rt::IniFile(path).ReadString(kSection, kKey, QString()));
    // An empty value counts as damage too, so a stored empty string is never matched.
    if (value.isEmpty())
        throw PasswordError("password file holds no password");
    return value;
}

bool IsHashedValue(const QString &stored)
{
    return rt::Trim(stored).startsWith(kPrefix);
}

bool MatchesStored(const QString &stored, const QString &normal)
{
    const QString value = rt::Trim(stored);
    // The older form: the deciphered text, trimmed, must equal the normal form, and an empty
    // normal form matches nothing.
    if (!IsHashedValue(value))
        return rt::Trim(TCrypt::Desencripta(value)) == normal && !normal.isEmpty();

    const QString body = value.mid(kPrefix.size());
    if (body.size() != kIterDigits + 2 * (kSaltBytes + kHashBytes))
        throw PasswordError("stored password is damaged");
    bool ok = false;
    // The count is read in base 16, so the default 310000 appears as "0004BAF0"; the upper bound
    // is 4 * 310000 = 1240000.
    const int iterations = body.left(kIterDigits).toInt(&ok, 16);
    // A count far above what the program writes can only come from a damaged file; it would
    // freeze the login for hours.
    if (!ok || iterations <= 0 || iterations > kMaxPasswordIterations)
        throw PasswordError("stored password is damaged");
    // Salt and hash are decoded, and may throw, before the empty-input check, so a damaged value
    // throws even for an empty password.
    const QByteArray salt = FromHex(body.mid(kIterDigits, 2 * kSaltBytes));
    const QByteArray hash = FromHex(body.mid(kIterDigits + 2 * kSaltBytes));
    // A character the stored form cannot hold never matches (it would be read as another one).
    if (normal.isEmpty() || !IsStorable(normal))
        return false;
    return SameBytes(Derive(normal, salt, iterations), hash);
}

QString HashedValue(const QString &normal, int iterations)
{
    QByteArray salt(kSaltBytes, Qt::Uninitialized);
    QRandomGenerator::system()->generate(salt.begin(), salt.end());
    // Padded with zeros to 8 upper-case digits, so every value has the fixed length that
    // MatchesStored checks.
    const QString iter = QStringLiteral("%1").arg(iterations, kIterDigits, 16, QLatin1Char('0')).toUpper();
    return kPrefix + iter + QString::fromLatin1(salt.toHex().toUpper())
        + QString::fromLatin1(Derive(normal, salt, iterations).toHex().toUpper());
}

void WriteStoredValue(const QString &stored, const QString &path)
{
    rt::IniFile ini(path);
    // Trimmed as ReadStoredValue trims it on reading, so the value read back equals the one
    // written.
    ini.WriteString(kSection, kKey, rt::Trim(stored));
    ini.updateFile();
}

} // namespace app
