#include "PrintSystem.h"

#include <QPrinter>
#include <algorithm>
#include <cstring>
#include <cups/cups.h>

namespace report {

std::optional<QPageRanges> PrintSystemPageRanges(const QPrinter &printer)
{
    const std::optional<QString> text = dialogs::PrintJobOption(printer, QStringLiteral("page-ranges"));
    if (!text)
        return std::nullopt;
    return dialogs::ReadPagesText(*text).value_or(QPageRanges());
}

dialogs::PageSet PrintSystemPageSet(const QPrinter &printer)
{
    const QString set = dialogs::PrintJobOption(printer, QStringLiteral("page-set")).value_or(QString());
    if (set == QLatin1String("odd"))
        return dialogs::PageSet::Odd;
    if (set == QLatin1String("even"))
        return dialogs::PageSet::Even;
    return dialogs::PageSet::All;
}

bool RangeDrawnByProgram(const QPrinter &printer)
{
    return !PrintSystemPageRanges(printer) && printer.printRange() == QPrinter::PageRange
           && !printer.pageRanges().isEmpty();
}

void SetPrintSystemJob(QPrinter &printer, int pageCount)
{
    if (const std::optional<QPageRanges> handed = PrintSystemPageRanges(printer)) {
        QPageRanges within;
        for (const QPageRanges::Range &r : handed->toRangeList())
            if (r.from <= pageCount)
                within.addRange(r.from, std::min(r.to, pageCount));
        dialogs::SetPrintJobOption(printer, QStringLiteral("page-ranges"), within.toString());
    } else if (RangeDrawnByProgram(printer)) {
        dialogs::SetPrintJobOption(printer, QStringLiteral("page-set"), QString());
    }
    dialogs::SetPrintJobOption(printer, QStringLiteral("outputorder"),
                               printer.pageOrder() == QPrinter::LastPageFirst ? QStringLiteral("reverse") : QString());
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
