/*
 * Encrypts a password one character at a time with a 16-bit running key, writing each result byte
 * as two upper-case hexadecimal digits. Desencripta reads the pairs back. Both directions start
 * from the same build-time key and advance it from the encrypted byte, so they derive the same key
 * sequence.
 */
#include "app/rules/Crypt.h"

#include "runtime/Numbers.h"

#include <cstdint>

#ifndef TRAGORA_CRYPT_START
#error "TRAGORA_CRYPT_START, TRAGORA_CRYPT_MULT and TRAGORA_CRYPT_ADD come from the build settings"
#endif

namespace {
constexpr std::uint16_t kStart = TRAGORA_CRYPT_START;
constexpr std::uint16_t kMult = TRAGORA_CRYPT_MULT;
constexpr std::uint16_t kAdd = TRAGORA_CRYPT_ADD;

std::uint16_t Advance(std::uint16_t key, std::uint8_t c)
{
    // The key advances from the encrypted byte, not the plain one, so Desencripta can follow the
    // same sequence from the byte it reads; the 32-bit product is masked back to 16 bits.
    return std::uint16_t((std::uint32_t(c + key) * kMult + kAdd) & 0xFFFFu);
}

int HexDigit(QChar ch)
{
    const char16_t u = ch.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    // Any other character, a blank included, gives -1, and Desencripta then throws.
    return -1;
}
} // namespace

QString TCrypt::Encripta(const QString &s)
{
    static const char digits[] = "0123456789ABCDEF";
    std::uint16_t key = kStart;
    QString out;
    out.reserve(s.size() * 2);
    for (QChar ch : s) {
        // Only the low 8 bits of a character are kept; a character above 0xFF loses its high bits
        // and does not decrypt back to itself.
        const auto p = std::uint8_t(ch.unicode() & 0xFF);
        const auto c = std::uint8_t(p ^ (key >> 8));
        out += QLatin1Char(digits[c >> 4]);
        out += QLatin1Char(digits[c & 0x0F]);
        key = Advance(key, c);
    }
    return out;
}

QString TCrypt::Desencripta(const QString &s)
{
    std::uint16_t key = kStart;
    // Integer division drops a last unpaired digit, so "4A3" decodes only "4A".
    const qsizetype n = s.size() / 2;
    QString out;
    out.reserve(n);
    for (qsizetype i = 0; i < n; ++i) {
        const int hi = HexDigit(s[2 * i]);
        const int lo = HexDigit(s[2 * i + 1]);
        if (hi < 0 || lo < 0)
            throw rt::ConvertError(s.mid(2 * i, 2));
        const auto c = std::uint8_t(hi * 16 + lo);
        out += QChar(char16_t(c ^ (key >> 8)));
        key = Advance(key, c);
    }
    return out;
}
