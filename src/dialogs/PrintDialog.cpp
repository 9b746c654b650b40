#include "PrintDialog.h"

#include "Dialogs.h"
#include "runtime/WholeFile.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinter>
#include <QRadioButton>
#include <QStringList>
#include <charconv>
#include <climits>

namespace dialogs {

namespace {

// Where Qt's printer keeps the job options its print dialog hands CUPS: a list of names and
// values, one after the other (the key of Qt's own CUPS support, not in its API).
constexpr auto kJobOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

// Qt's own controls of the dialog, by their names in its layout; nullptr where it has none.
template <class T> T *Control(QPrintDialog &dialog, const char *name)
{
    return dialog.findChild<T *>(QLatin1String(name));
}

bool ToPrintSystem(const QPrinter &printer)
{
    return printer.outputFormat() == QPrinter::NativeFormat && printer.printEngine();
}

// A page number: digits only, 1 or more.
std::optional<int> PageNumber(QStringView text)
{
    const QByteArray digits = text.trimmed().toLatin1();
    if (digits.isEmpty())
        return std::nullopt;
    for (char c : digits)
        if (c < '0' || c > '9')
            return std::nullopt;
    int n = 0;
    const auto [end, error] = std::from_chars(digits.constData(), digits.constData() + digits.size(), n);
    if (error != std::errc() || end != digits.constData() + digits.size() || n < 1)
        return std::nullopt;
    return n;
}

// The print-to-file name may be tested and written by Qt; otherwise says why not and keeps the
// dialog open on the name.
bool FileNameMayBeWritten(QPrintDialog &dialog)
{
    auto *name = Control<QLineEdit>(dialog, "filename");
    // Enabled only while "Print to File" is the printer chosen.
    if (!name || !name->isEnabled() || name->text().isEmpty())
        return true;
    QString path = name->text();
    if (QDir::isRelativePath(path)) {
        path = QDir::cleanPath(QDir::homePath() + u'/' + path);
        name->setText(path);
    }
    // Writing where something other than a file stands would write through a link, into a folder
    // or a device, or open a FIFO and wait. A name that cannot even be looked at is left to Qt's
    // own test, which says it cannot be written.
    if (rt::WhatNameHolds(path) != rt::NameHolds::Other)
        return true;
    MessageDlg(QStringLiteral("Impossibile scrivere il file:\r\n") + QDir::toNativeSeparators(path) +
                   QStringLiteral("\r\nCon questo nome esiste già un collegamento, una cartella o un altro elemento "
                                  "che non è un file. Scegliere un altro nome."),
               MsgType::Warning, MsgButtons::OkCancel);
    name->setFocus();
    name->selectAll();
    return false;
}

// The "Pages" field where the pages are chosen by it; nullptr otherwise.
QLineEdit *ChosenPagesText(QPrintDialog &dialog)
{
    auto *choice = Control<QRadioButton>(dialog, "pagesRadioButton");
    auto *text = Control<QLineEdit>(dialog, "pagesLineEdit");
    return choice && text && choice->isChecked() ? text : nullptr;
}

// The "Pages" text, where it is chosen, is a list of pages; otherwise says why not and keeps the
// dialog open on the text.
bool PagesTextReadable(QPrintDialog &dialog)
{
    QLineEdit *text = ChosenPagesText(dialog);
    if (!text)
        return true;
    if (const std::optional<QPageRanges> pages = ReadPagesText(text->text())) {
        // Qt's own check reads the printer's range as it was before the dialog, and refuses a
        // good text when that one is empty: it is handed the pages typed.
        dialog.printer()->setPageRanges(*pages);
        return true;
    }
    MessageDlg(QStringLiteral("Le pagine indicate (\"%1\") non sono un elenco di pagine. Scrivere i numeri delle "
                              "pagine separati da virgole e, per un intervallo, la prima e l'ultima pagina unite da un "
                              "trattino (per esempio: 1-3,5 oppure 2-).")
                   .arg(text->text()),
               MsgType::Warning, MsgButtons::OkCancel);
    text->setFocus();
    text->selectAll();
    return false;
}

} // namespace

bool RunPrintDialog(QPrinter *printer, QWidget *parent)
{
    QPrintDialog dialog(printer, parent);
    PreparePrintDialog(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    FinishPrintDialog(dialog);
    return true;
}

void PreparePrintDialog(QPrintDialog &dialog)
{
    auto *buttons = dialog.findChild<QDialogButtonBox *>(QString(), Qt::FindDirectChildrenOnly);
    if (!buttons)
        return;
    // The print button (and Return, which presses it) reaches Qt's checks only through ours.
    QObject::disconnect(buttons, SIGNAL(accepted()), &dialog, nullptr);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog] {
        if (!FileNameMayBeWritten(dialog) || !PagesTextReadable(dialog))
            return;
        if (!QMetaObject::invokeMethod(&dialog, "_q_checkFields"))
            dialog.accept();
    });
}

void FinishPrintDialog(QPrintDialog &dialog)
{
    QPrinter *printer = dialog.printer();
    const QLineEdit *pagesText = ChosenPagesText(dialog);
    const std::optional<QPageRanges> pages = pagesText ? ReadPagesText(pagesText->text()) : std::nullopt;
    if (pages) {
        printer->setPrintRange(QPrinter::PageRange);
        printer->setPageRanges(*pages);
    }
    if (!ToPrintSystem(*printer))
        return;
    // A range the print system can read (Qt hands it an empty one for an open range).
    if (pages)
        SetPrintJobOption(*printer, QStringLiteral("page-ranges"), pages->toString());
    // The set as chosen, for the pages' own numbers: Qt swapped it for a range from an even page.
    // The dialog lists all, odd and even pages, in this order.
    auto *set = Control<QComboBox>(dialog, "pageSetCombo");
    if (set && (printer->printRange() == QPrinter::AllPages || printer->printRange() == QPrinter::PageRange)) {
        static const char *const names[] = {"", "odd", "even"};
        const int i = set->currentIndex();
        SetPrintJobOption(*printer, QStringLiteral("page-set"), i >= 0 && i < 3 ? QLatin1String(names[i]) : QString());
    }
}

std::optional<QPageRanges> ReadPagesText(const QString &text)
{
    QPageRanges pages;
    for (QStringView item : QStringView(text).split(u',')) {
        const qsizetype dash = item.indexOf(u'-');
        if (dash < 0) {
            const std::optional<int> n = PageNumber(item);
            if (!n)
                return std::nullopt;
            pages.addPage(*n);
            continue;
        }
        const QStringView first = item.left(dash).trimmed(), last = item.mid(dash + 1).trimmed();
        if (first.isEmpty() && last.isEmpty())
            return std::nullopt;
        const std::optional<int> from = first.isEmpty() ? 1 : PageNumber(first);
        const std::optional<int> to = last.isEmpty() ? INT_MAX : PageNumber(last);
        if (!from || !to || *to < *from)
            return std::nullopt;
        pages.addRange(*from, *to);
    }
    return pages;
}

std::optional<QString> PrintJobOption(const QPrinter &printer, const QString &name)
{
    if (!ToPrintSystem(printer))
        return std::nullopt;
    const QStringList options = printer.printEngine()->property(kJobOptions).toStringList();
    for (qsizetype i = 0; i + 1 < options.size(); i += 2)
        if (options[i] == name)
            return options[i + 1];
    return std::nullopt;
}

void SetPrintJobOption(QPrinter &printer, const QString &name, const QString &value)
{
    if (!ToPrintSystem(printer))
        return;
    const QStringList options = printer.printEngine()->property(kJobOptions).toStringList();
    QStringList kept;
    for (qsizetype i = 0; i + 1 < options.size(); i += 2)
        if (options[i] != name)
            kept << options[i] << options[i + 1];
    if (!value.isEmpty())
        kept << name << value;
    printer.printEngine()->setProperty(kJobOptions, kept);
}

} // namespace dialogs
