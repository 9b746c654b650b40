#include "FormatSettings.h"

namespace rt {
namespace {
// Until a window sets them, the formats are the neutral ones of the C locale.
QString g_shortDateFormat = QStringLiteral("mm/dd/yyyy");
QChar g_decimalSeparator = u'.';
} // namespace

QString ShortDateFormat() { return g_shortDateFormat; }
QChar DecimalSeparator() { return g_decimalSeparator; }
void SetShortDateFormat(const QString &format) { g_shortDateFormat = format; }
void SetDecimalSeparator(QChar sep) { g_decimalSeparator = sep; }

void SetItalianFormats()
{
    SetShortDateFormat(QStringLiteral("dd/mm/yyyy"));
    SetDecimalSeparator(u',');
}

} // namespace rt
