/*
 * Shows a report's already prepared pages in a QPrintPreviewWidget bound to a printer that the
 * report sets up, with a toolbar of actions around it. The widget asks for the pages whenever it
 * repaints, and each time they are drawn from the report. That is why printing, which can change
 * the printer, ends with a refresh. updatePageInfo keeps the page label and the four navigation
 * actions in step with the widget after every preview change. The dialog holds only a reference to
 * the report, so the report must outlive it.
 */
#include "PreviewDialog.h"

#include "Report.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QScreen>
#include <QToolBar>
#include <QVBoxLayout>

namespace report {

PreviewDialog::PreviewDialog(const Report &report, QWidget *parent)
    : QDialog(parent), m_report(report), m_printer(QPrinter::HighResolution)
{
    setObjectName(QStringLiteral("frmAnteprima"));
    setWindowTitle(report.name().isEmpty() ? QStringLiteral("Anteprima di stampa") : report.name());
    // Gives the printer the report's paper and orientation with zero margins on a full page, plus
    // the range 1 to the page count, before the widget is bound to it.
    report.setUpPrinter(m_printer);

    m_view = new QPrintPreviewWidget(&m_printer, this);
    m_view->setObjectName(QStringLiteral("viewPagine"));
    // The preview shows every page once, whatever the print dialog last chose to print.
    connect(m_view, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter *p) {
        // Indexes here are 0-based, as PaintPages takes them, unlike the 1-based page numbers the
        // navigation actions use.
        QList<int> all;
        for (int i = 0; i < m_report.pages().size(); ++i)
            all.append(i);
        PaintPages(*p, m_report.pages(), all);
    });
    connect(m_view, &QPrintPreviewWidget::previewChanged, this, &PreviewDialog::updatePageInfo);

    auto *bar = new QToolBar(this);
    bar->setObjectName(QStringLiteral("barComandi"));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The toolbar owns each action. The slot is connected with the dialog as context, so the
    // connection ends with the dialog.
    auto add = [&](const QString &name, const QString &text, const QString &tip, auto slot) {
        QAction *a = bar->addAction(text);
        a->setObjectName(name);
        a->setToolTip(tip);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    add(QStringLiteral("actStampa"), QStringLiteral("Stampa..."), QStringLiteral("Stampa il documento"),
        [this] { printClick(); });
    bar->addSeparator();
    add(QStringLiteral("actZoomPiu"), QStringLiteral("Zoom +"), QStringLiteral("Ingrandisci"),
        [this] { m_view->zoomIn(); });
    add(QStringLiteral("actZoomMeno"), QStringLiteral("Zoom -"), QStringLiteral("Riduci"),
        [this] { m_view->zoomOut(); });
    add(QStringLiteral("actPagina"), QStringLiteral("Pagina intera"), QStringLiteral("Mostra la pagina intera"),
        [this] { m_view->fitInView(); });
    add(QStringLiteral("actLarghezza"), QStringLiteral("Larghezza pagina"),
        QStringLiteral("Adatta la pagina alla larghezza della finestra"), [this] { m_view->fitToWidth(); });
    bar->addSeparator();
    // Pages here count from 1. updatePageInfo disables these actions at either end, so a click
    // never asks for page 0 or a page past pageCount.
    m_first = add(QStringLiteral("actPrima"), QStringLiteral("|<"), QStringLiteral("Prima pagina"),
                  [this] { m_view->setCurrentPage(1); });
    m_previous = add(QStringLiteral("actPrecedente"), QStringLiteral("<"), QStringLiteral("Pagina precedente"),
                     [this] { m_view->setCurrentPage(m_view->currentPage() - 1); });
    m_pageInfo = new QLabel(bar);
    m_pageInfo->setObjectName(QStringLiteral("lblPagina"));
    m_pageInfo->setContentsMargins(8, 0, 8, 0);
    bar->addWidget(m_pageInfo);
    m_next = add(QStringLiteral("actSuccessiva"), QStringLiteral(">"), QStringLiteral("Pagina successiva"),
                 [this] { m_view->setCurrentPage(m_view->currentPage() + 1); });
    m_last = add(QStringLiteral("actUltima"), QStringLiteral(">|"), QStringLiteral("Ultima pagina"),
                 [this] { m_view->setCurrentPage(m_view->pageCount()); });
    bar->addSeparator();
    QAction *thumbs = add(QStringLiteral("actMiniature"), QStringLiteral("Miniature"),
                          QStringLiteral("Mostra tutte le pagine in miniatura"), [this](bool on) {
                              if (on) {
                                  m_view->setViewMode(QPrintPreviewWidget::AllPagesView);
                              } else {
                                  m_view->setViewMode(QPrintPreviewWidget::SinglePageView);
                                  // Back in single page view, the zoom returns to a whole page
                                  // rather than keeping the thumbnail scale.
                                  m_view->fitInView();
                              }
                          });
    thumbs->setCheckable(true);
    QAction *full = add(QStringLiteral("actSchermoIntero"), QStringLiteral("Schermo intero"),
                        QStringLiteral("Mostra l'anteprima a tutto schermo"), [this](bool on) {
                            if (on)
                                showFullScreen();
                            else
                                showNormal();
                        });
    full->setCheckable(true);
    bar->addSeparator();
    add(QStringLiteral("actChiudi"), QStringLiteral("Chiudi"), QStringLiteral("Chiudi l'anteprima"),
        [this] { reject(); });
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(bar);
    layout->addWidget(m_view, 1);

    // A previewZoom of zero or less means no custom zoom, and the whole page is fitted instead.
    if (report.previewZoom > 0) {
        m_view->setZoomMode(QPrintPreviewWidget::CustomZoom);
        m_view->setZoomFactor(report.previewZoom);
    } else {
        m_view->fitInView();
    }
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QSize avail = screen ? screen->availableGeometry().size() : QSize(1024, 768);
    // For example, a 1920 by 1080 available area gives 1536 by 972. With no screen the size falls
    // back to 1024 by 768, which gives 819 by 691.
    resize(avail.width() * 4 / 5, avail.height() * 9 / 10);
    // Sets the label and actions now instead of waiting for the first previewChanged.
    updatePageInfo();
}

PreviewDialog::~PreviewDialog() = default;

void PreviewDialog::updatePageInfo()
{
    const int n = m_view->pageCount();
    const int current = m_view->currentPage();
    // With no pages, the label reads "Pagina 0 di 0" whatever currentPage returns.
    m_pageInfo->setText(QStringLiteral("Pagina %1 di %2").arg(n == 0 ? 0 : current).arg(n));
    m_first->setEnabled(current > 1);
    m_previous->setEnabled(current > 1);
    m_next->setEnabled(current < n);
    m_last->setEnabled(current < n);
}

void PreviewDialog::printClick()
{
    // printOn runs the print dialog itself. Only a completed print closes the preview; a cancel
    // shows nothing, and any other result shows its message and leaves the preview open.
    const PrintResult result = m_report.printOn(m_printer, this);
    if (result == PrintResult::Printed)
        accept();
    else
        ShowPrintNotDone(result, QStringLiteral("La stampa non è riuscita: verificare la stampante scelta."));
    // The dialog may have changed the printer's page; the pages keep their own.
    m_view->updatePreview();
}

} // namespace report
