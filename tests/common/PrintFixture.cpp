#include "PrintFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QMessageBox>
#include <QTimer>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTransform>
#include <cmath>
#include <QLineEdit>
#include <QPrintDialog>
#include <QRegularExpression>
#include <QRadioButton>
#include <QSpinBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>
#include "dialogs/PrintDialog.h"

namespace {

// A control of Qt's print dialog by its name in Qt's own layout; a failure when Qt has none.
template <class T> T *Control(QPrintDialog &dlg, const char *name)
{
    T *w = dlg.findChild<T *>(QLatin1String(name));
    if (!w)
        ADD_FAILURE() << "Qt's print dialog has no " << name;
    return w;
}

} // namespace

bool FilledPrintDialog::printDialog(QPrinter *target, QWidget *parent)
{
    ScriptedDialogs::printDialog(target, parent);
    QTimer::singleShot(0, [this] {
        QPrintDialog *dlg = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<QPrintDialog *>(w); d && d->isVisible())
                dlg = d;
        if (!dlg) {
            ADD_FAILURE() << "the print dialog is not shown";
            return;
        }
        fill(*dlg);
        // Whatever happened, the dialog does not stay open waiting for a user.
        if (dlg->isVisible())
            dlg->reject();
    });
    return dialogs::RunPrintDialog(target, parent);
}

void FilledPrintDialog::fill(QPrintDialog &dlg)
{
    auto *printers = Control<QComboBox>(dlg, "printers");
    auto *name = Control<QLineEdit>(dlg, "filename");
    if (!printers || !name)
        return;
    if (printer.isEmpty()) {
        // "Print to File (PDF)" closes the list, after the printers and a separator.
        printers->setCurrentIndex(printers->count() - 1);
        name->setText(file);
    } else {
        const int i = printers->findText(printer);
        if (i < 0) {
            ADD_FAILURE() << "the print dialog does not list " << printer.toStdString();
            return;
        }
        printers->setCurrentIndex(i);
    }
    auto *pagesChoice = Control<QRadioButton>(dlg, "pagesRadioButton");
    auto *pagesText = Control<QLineEdit>(dlg, "pagesLineEdit");
    auto *rangeChoice = Control<QRadioButton>(dlg, "printRange");
    auto *fromBox = Control<QSpinBox>(dlg, "from");
    auto *toBox = Control<QSpinBox>(dlg, "to");
    auto *setBox = Control<QComboBox>(dlg, "pageSetCombo");
    auto *copiesBox = Control<QSpinBox>(dlg, "copies");
    auto *collateBox = Control<QCheckBox>(dlg, "collate");
    auto *reverseBox = Control<QCheckBox>(dlg, "reverse");
    auto *buttons = dlg.findChild<QDialogButtonBox *>(QString(), Qt::FindDirectChildrenOnly);
    if (!pagesChoice || !pagesText || !rangeChoice || !fromBox || !toBox || !setBox || !copiesBox || !collateBox
        || !reverseBox || !buttons)
        return;
    if (!pages.isEmpty() || choosePages) {
        pagesChoice->setChecked(true);
        pagesText->setText(pages);
    } else if (from > 0) {
        rangeChoice->setChecked(true);
        fromBox->setValue(from);
        toBox->setValue(to);
    }
    if (pageSet != 0) {
        EXPECT_TRUE(setBox->isEnabled()) << "odd or even pages cannot be chosen here";
        setBox->setCurrentIndex(pageSet);
    }
    copiesBox->setValue(copies);
    collateBox->setChecked(collate);
    reverseBox->setChecked(reverse);

    QPushButton *print = buttons->button(QDialogButtonBox::Ok);
    const auto press = [&] {
        // A box of Qt's own (a name it finds unwritable, pages it finds invalid, a file that
        // exists) is closed, as a failure, rather than left waiting for a user.
        QTimer::singleShot(0, &dlg, [] {
            if (QWidget *box = QApplication::activeModalWidget(); box && !qobject_cast<QPrintDialog *>(box)) {
                const auto *message = qobject_cast<QMessageBox *>(box);
                ADD_FAILURE() << "the print dialog asked: "
                              << (message ? message->text() : box->windowTitle()).toStdString();
                box->close();
            }
        });
        QTest::mouseClick(print, Qt::LeftButton);
    };
    press();
    if (dlg.isVisible()) {
        ++refusals;
        if (!otherFile.isEmpty()) {
            name->setText(otherFile);
            press();
        }
    }
}

namespace {

constexpr double kThumbDpi = 60;
// Farther apart than this (mean grey levels), a printed page is none of the report's.
constexpr double kSamePage = 2.5;

// How far apart two pictures of the same size are: the mean difference of their grey levels.
double Distance(const QImage &a, const QImage &b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        const uchar *la = a.constScanLine(y), *lb = b.constScanLine(y);
        for (int x = 0; x < a.width(); ++x)
            sum += std::abs(int(la[x]) - int(lb[x]));
    }
    return sum / (double(a.width()) * a.height());
}

bool Blank(const QImage &image)
{
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    for (int y = 0; y < grey.height(); ++y) {
        const uchar *line = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x)
            if (line[x] < 250)
                return false;
    }
    return true;
}

QImage Thumb(const QImage &image, const QSize &size)
{
    return image.convertToFormat(QImage::Format_Grayscale8)
        .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

QList<int> PrintedPages(const QString &pdf, const QList<report::PreparedPage> &pages)
{
    // Fonts may not survive a print system's conversions (CUPS turns them into pictures of
    // glyphs): pages are told apart by how they look, each against the report's own pages.
    QList<QImage> mine;
    QSize size;
    for (const report::PreparedPage &page : pages) {
        QImage image(qRound(page.sheetMm.width() * kThumbDpi / 25.4), qRound(page.sheetMm.height() * kThumbDpi / 25.4),
                     QImage::Format_Grayscale8);
        image.fill(Qt::white);
        QPainter painter(&image);
        report::RenderPage(painter, page, kThumbDpi);
        painter.end();
        if (size.isEmpty())
            size = image.size() / 6;
        mine.append(Thumb(image, size));
    }
    QTemporaryDir tmp;
    Tool(QStringLiteral("pdftoppm"), {QStringLiteral("-q"), QStringLiteral("-gray"), QStringLiteral("-r"),
                                      QString::number(kThumbDpi), QStringLiteral("-png"), pdf, tmp.filePath(QStringLiteral("p"))});
    QList<int> out;
    for (const QString &name : QDir(tmp.path()).entryList({QStringLiteral("p-*.png")}, QDir::Files, QDir::Name)) {
        const QImage printed(tmp.filePath(name));
        // A landscape page may come back turned onto portrait paper, either way.
        QList<QImage> ways{printed};
        if ((printed.width() > printed.height()) != (size.width() > size.height()))
            ways = {printed.transformed(QTransform().rotate(90)), printed.transformed(QTransform().rotate(270))};
        if (Blank(printed)) {
            out.append(kBlankSheet);
            continue;
        }
        int best = -1;
        double bestDistance = 1e9;
        for (const QImage &way : ways) {
            const QImage t = Thumb(way, size);
            for (int i = 0; i < mine.size(); ++i) {
                const double d = Distance(t, mine[i]);
                if (d < bestDistance) {
                    bestDistance = d;
                    best = i;
                }
            }
        }
        out.append(bestDistance < kSamePage ? best : -1);
    }
    return out;
}
