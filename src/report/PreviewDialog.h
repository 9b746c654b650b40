#pragma once
// The print preview of a prepared report: its pages in the report's own paper and orientation,
// with print, zoom, whole page and page width, page navigation, all pages as thumbnails, full
// screen and close. There is no orientation or page setup here: the pages are laid out for
// their paper, and any other setting would cut them.
#include <QDialog>
#include <QPrinter>

class QAction;
class QLabel;
class QPrintPreviewWidget;

namespace report {

class Report;

class PreviewDialog : public QDialog {
    Q_OBJECT
public:
    PreviewDialog(const Report &report, QWidget *parent = nullptr);
    ~PreviewDialog() override;

    QPrintPreviewWidget *view() const { return m_view; }
    QPrinter &printer() { return m_printer; }

public slots:
    void printClick();

private:
    void updatePageInfo();

    const Report &m_report;
    QPrinter m_printer;
    QPrintPreviewWidget *m_view = nullptr;
    QLabel *m_pageInfo = nullptr;
    QAction *m_first = nullptr, *m_previous = nullptr, *m_next = nullptr, *m_last = nullptr;
};

} // namespace report
