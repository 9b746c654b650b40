#include "PrintSystem.h"

#include <QPrintEngine>
#include <QPrinter>
#include <QStringList>
#include <cups/cups.h>
#include <cstring>
#include <limits>

namespace report {

namespace {

// Where Qt's printer keeps the job options its print dialog passes on to CUPS: a list of
// names and values, one after the other (the key of Qt's own CUPS support, not in its API).
constexpr auto kCupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

} // namespace

QPageRanges PrintSystemPageRanges(const QPrinter &printer)
{
    // Only a printer of the print system gets the options; a print to a file is Qt's own.
    if (printer.outputFormat() != QPrinter::NativeFormat || !printer.printEngine())
        return QPageRanges();
    const QStringList options = printer.printEngine()->property(kCupsOptions).toStringList();
    for (qsizetype i = 0; i + 1 < options.size(); i += 2)
        if (options[i] == QLatin1String("page-ranges")) {
            QPageRanges ranges = QPageRanges::fromString(options[i + 1]);
            // A text Qt cannot read still goes to CUPS: all that is known is that it chooses.
            if (ranges.isEmpty())
                ranges.addRange(1, std::numeric_limits<int>::max());
            return ranges;
        }
    return QPageRanges();
}

void SetPrintSystemPageOrder(QPrinter &printer)
{
    if (printer.outputFormat() != QPrinter::NativeFormat || !printer.printEngine())
        return;
    const QStringList options = printer.printEngine()->property(kCupsOptions).toStringList();
    QStringList kept;
    // A reverse order handed over by an earlier print on this printer goes: the dialog may have
    // changed it since.
    for (qsizetype i = 0; i + 1 < options.size(); i += 2)
        if (options[i] != QLatin1String("outputorder"))
            kept << options[i] << options[i + 1];
    if (printer.pageOrder() == QPrinter::LastPageFirst)
        kept << QStringLiteral("outputorder") << QStringLiteral("reverse");
    printer.printEngine()->setProperty(kCupsOptions, kept);
}

bool PrinterTakesJobs(const QString &printerName)
{
    const QString name = printerName.section(u'/', 0, 0);
    const QString instance = printerName.section(u'/', 1);
    if (name.isEmpty())
        return false;
    const QByteArray n = name.toUtf8(), i = instance.toUtf8();
    // No destination: no scheduler to ask, or no such printer.
    cups_dest_t *dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, n.constData(), i.isEmpty() ? nullptr : i.constData());
    if (!dest)
        return false;
    const char *accepting = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    const bool takes = !accepting || std::strcmp(accepting, "false") != 0;
    cupsFreeDests(1, dest);
    return takes;
}

bool LastJobTaken()
{
    // Qt's printer hands the document over with cupsPrintFile() when the painter ends, on the
    // painting thread, and drops its answer. libcups keeps the status of the last request of
    // each thread, and that hand-over is the last request Qt makes: its status is the
    // scheduler's own answer to this job (refused by the queue, no scheduler, no such printer,
    // the document not taken). Looking for the job in the queue afterwards would be weaker: a
    // scheduler that keeps no history forgets a job that printed at once, and another job of
    // the same user could be taken for ours.
    return cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE;
}

} // namespace report
