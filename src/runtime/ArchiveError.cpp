/*
 * Gives the fixed archive error text, and an ArchiveError whose what() returns its detail
 * converted from QString to a standard string.
 */
#include "ArchiveError.h"

namespace rt {

QString ArchiveErrorMessage()
{
    return QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.")
         + QStringLiteral("\n\r\n\r")
         + QStringLiteral("Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
}

ArchiveError::ArchiveError(const QString &detail)
    : std::runtime_error(detail.toStdString())
{
}

} // namespace rt
