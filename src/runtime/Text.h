#pragma once
// 8-bit text (Windows-1252), trimming and the a-z case rules used everywhere in the program.
#include <QByteArray>
#include <QString>

namespace rt {

// Windows-1252 to and from QString. A character the code page lacks is written as '?'.
QByteArray ToCp1252(const QString &s);
QString FromCp1252(const QByteArray &bytes);
QString FromCp1252(const char *data, int len);
// The byte a character is stored as; '?' when the code page has no such character.
unsigned char CharToCp1252(QChar c);
// True when Windows-1252 holds the character, so that it is stored as itself and not as '?'.
// Each half of a surrogate pair (an emoji, for one) is false.
bool IsCp1252(QChar c);

// Removes every character with code 32 or less at both ends (blanks and control characters).
QString Trim(const QString &s);

// Change only the letters a-z / A-Z; accented letters keep their case.
QString UpperAZ(const QString &s);
QString LowerAZ(const QString &s);
// Compares UTF-16 units with only a-z mapped to A-Z: <0, 0, >0.
int CompareTextAZ(const QString &a, const QString &b);
// True when needle occurs in haystack, ignoring the case of a-z only.
bool ContainsAZ(const QString &haystack, const QString &needle);

// The first / last n characters (the whole text when shorter).
QString LeftStr(const QString &s, int n);
QString RightStr(const QString &s, int n);
// count characters from the 1-based position start; fewer when the text ends before.
QString MidStr(const QString &s, int start, int count);

// True when every character is a digit 0-9; true for the empty text.
bool IsStrANumber(const QString &s);

} // namespace rt
