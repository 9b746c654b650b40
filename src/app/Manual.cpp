/*
 * Builds the user manual: ManualEntries gathers each window's help title and text in a fixed
 * order, and WriteManual joins them into one HTML document, ending with the maker's name, site and
 * e-mail, and prints it to an A4 PDF.
 */
#include "app/Manual.h"

#include "app/Avvio.h"
#include "shared/Guida.h"
#include "shared/Maker.h"
#include "fleet/ExpFlotta.h"
#include "fleet/Flotta.h"
#include "trips/MenuServizi.h"
#include "summary/RiepCosti.h"
#include "trips/ExpServizi.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

QList<HelpEntry> ManualEntries()
{
    return {
        {AvvioHelpTitle(), JoinHelpParagraphs(AvvioHelpParagraphs())},
        {TfrmFlotta::helpTitle(), TfrmFlotta::helpText()},
        {fleet::ExpFlottaHelpTitle(), fleet::ExpFlottaHelpText()},
        {TfrmMenuServizi::helpTitle(), TfrmMenuServizi::helpText()},
        {trips::ExpServiziHelpTitle(), trips::ExpServiziHelpText()},
        {TfrmRiepCosti::helpTitle(), TfrmRiepCosti::helpText()},
    };
}

bool WriteManual(const QString &path, const QList<HelpEntry> &entries)
{
    QString html = QStringLiteral("<h1 style=\"color:#1F3F73\">Tragora &ndash; Guida all'utilizzo del software</h1>");
    for (const HelpEntry &e : entries) {
        // Titles and paragraphs are escaped, so a "<" or "&" in a help text appears as typed
        // instead of being read as markup.
        html += QStringLiteral("<h2 style=\"color:#B0102A\">%1</h2>").arg(e.title.toHtmlEscaped());
        for (const QString &p : SplitHelpText(e.text))
            html += QStringLiteral("<p align=\"justify\">%1</p>").arg(p.toHtmlEscaped());
    }
    html += QStringLiteral("<p><br/><i>%1 &ndash; %2 &ndash; %3</i></p>")
                .arg(maker::Name().toHtmlEscaped(), maker::WebSite().toHtmlEscaped(), maker::EMail().toHtmlEscaped());

    // Opened once for writing so that a path that cannot be written gives false before any PDF is
    // made; opening for writing also empties an existing file.
    QFile probe(path);
    if (!probe.open(QIODevice::WriteOnly))
        return false;
    probe.close();

    QPdfWriter pdf(path);
    pdf.setTitle(QStringLiteral("Tragora - Guida all'utilizzo del software"));
    pdf.setCreator(maker::Name());
    pdf.setPageSize(QPageSize(QPageSize::A4));
    // The text keeps the document's own margins of 2 cm.
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    pdf.setResolution(300);

    QTextDocument doc;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(11);
    doc.setDefaultFont(font);
    doc.setHtml(html);
    // print lays the document out in pages of the writer's A4 size and writes them to the file.
    doc.print(&pdf);
    return true;
}
