#pragma once
// What the printed card tests share: running a PDF tool, a print dialog that prints to a file,
// and a fixture that prepares the card's report from a stand-in card at a fixed time.
#include "TestEnv.h"
#include "forms/CardArchive.h"
#include "report/Report.h"

#include <QDateTime>
#include <QPrinter>
#include <QPrintDialog>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>

// The standard output of program run with args (pdftotext, pdfinfo, pdftoppm).
inline QString Tool(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Print dialog that sends the print to a PDF file instead of a printer.
class PrintToFile : public ScriptedDialogs {
public:
    QString target;
    bool printDialog(QPrinter *printer, QWidget *parent) override
    {
        const bool ok = ScriptedDialogs::printDialog(printer, parent);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(target);
        return ok;
    }
};

// The program's own print dialog, run as the program runs it (Qt's dialog, modal), filled in as
// a user would and its print button pressed from a timer; any box of Qt's own that it opens is
// closed as a failure. Its own messages come through this seam and are recorded.
class FilledPrintDialog : public ScriptedDialogs {
public:
    QString printer;      // a printer of the print system; empty: "Print to File (PDF)" into file
    QString file;
    QString pages;        // the "Pages" field; empty: not chosen, unless choosePages
    bool choosePages = false;
    int from = 0, to = 0; // the "from ... to" boxes; 0: not chosen
    int pageSet = 0;      // the odd or even pages: 0 all, 1 odd, 2 even
    int copies = 1;
    bool collate = true;
    bool reverse = false;
    // Where the print button left the dialog open (a choice it refused), the name of the file
    // is changed to this and the button pressed again; without one, the dialog is cancelled.
    QString otherFile;
    int refusals = 0;     // how many times the print button left the dialog open
    bool printDialog(QPrinter *printer, QWidget *parent) override;

private:
    void fill(QPrintDialog &dlg);
};

// The 0-based indexes of the pages of pages that a printed PDF holds, in its order: kBlankSheet
// for a page with nothing on it, -1 for a page that looks like none of them.
constexpr int kBlankSheet = -2;
QList<int> PrintedPages(const QString &pdf, const QList<report::PreparedPage> &pages);

// Card is the stand-in the report reads its values from (its texts(), field by field); make and
// fill are the report's own.
template <class Card>
class PrintedCardTest : public AppTest {
protected:
    using MakeReport = std::unique_ptr<report::Report> (*)();
    using FillReport = void (*)(report::Report &, const forms::FieldTexts &, const QDateTime &);
    PrintedCardTest(MakeReport make, FillReport fill, const QDateTime &printedAt)
        : when(printedAt), m_make(make), m_fill(fill)
    {
    }

    // The report made afresh and filled from the card; its one page.
    const report::PreparedPage &Prepare()
    {
        rep = m_make();
        m_fill(*rep, card.texts(), when);
        EXPECT_EQ(rep->pages().size(), 1);
        return rep->pages()[0];
    }

    Card card;
    QDateTime when;
    std::unique_ptr<report::Report> rep;

private:
    MakeReport m_make;
    FillReport m_fill;
};
