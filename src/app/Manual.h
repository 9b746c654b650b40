#pragma once
// The user manual "Guida.pdf": one section for each window that has a help text.
#include <QList>
#include <QString>

struct HelpEntry {
    QString title;
    QString text; // paragraphs joined by CR LF CR LF, as the help window shows them
};

// In the order of the manual. A window with a help text adds its one line in Manual.cpp.
QList<HelpEntry> ManualEntries();

// Writes the manual as a PDF; false when the file cannot be written.
bool WriteManual(const QString &path, const QList<HelpEntry> &entries = ManualEntries());
