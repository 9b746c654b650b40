#pragma once
// The report layer: templates of named objects placed in millimetres, laid out into pages
// and shown in the print preview, printed, or written as PDF.
//
// A template is data. A Report has a page (paper size, orientation, margins) and objects:
// memos (plain text; fill, frame, font, colour, alignment; clipped at their box, or growing
// with their lines), lines, SVG pictures, rectangles, and bands that hold objects of their own:
// the report title (once, at the top of the first page), master data (once, may grow and split
// across pages between two memo lines) and the footer (once, after the master data).
// Objects placed directly on the page print on every page; their positions are from the
// top-left corner inside the margins. Objects in a band are placed from the band's top-left corner.
//
// Use:
//     auto rep = report::MakeListReport();                      // or any template of your own
//     rep->memo("txtTitolo")->setText(title);                   // find by name, set plain text
//     auto *body = rep->memo("txtRiepilogo");
//     body->setLines(lines);                                    // one memo line per list line
//     body->setHeight(report::UnitsToMm(lines.size() * 12.822));
//     rep->band("MasterData")->setHeight(body->height() + report::UnitsToMm(10));
//     rep->prepare();                                           // lays out pages, drops earlier ones
//     rep->print(parentWindow);   // print dialog first (dialogs::ExecPrintDialog); Cancelled is no error
//     rep->preview(parentWindow); // PreviewDialog through dialogs::ShowModal
//     rep->exportPdf(path, {title, subject, maker::Name(), maker::Name()}); // false: not written
//
// Every text is drawn as plain text: no markup, no mnemonic, no expression is ever interpreted.
// The prepared pages (pages()) list every placed item with its rectangle in millimetres from the
// paper's top-left corner, so tests check what would be printed without a printer.
#include <QColor>
#include <QList>
#include <QMarginsF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class QPageLayout;
class QPainter;
class QPrinter;
class QWidget;

namespace report {

// Report units of the templates' height rules: 96 to the inch.
constexpr double UnitsToMm(double units) { return units * 25.4 / 96.0; }

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };
enum class Orientation { Portrait, Landscape };
enum class BandKind { ReportTitle, MasterData, Footer };

class Band;

class Object {
public:
    enum class Kind { Memo, Line, Picture, Shape, Band };
    Object(Kind kind, const QString &name, const QRectF &rectMm) : m_kind(kind), m_name(name), m_rect(rectMm) {}
    virtual ~Object() = default;
    Object(const Object &) = delete;
    Object &operator=(const Object &) = delete;

    Kind kind() const { return m_kind; }
    const QString &name() const { return m_name; }
    // Left, top, width, height in millimetres (see the header comment for the origin).
    const QRectF &rect() const { return m_rect; }
    double height() const { return m_rect.height(); }
    void setHeight(double mm) { m_rect.setHeight(mm); }

private:
    Kind m_kind;
    QString m_name;
    QRectF m_rect;
};

struct Font {
    QString family = QStringLiteral("Arial");
    double pointSize = 10;
    bool bold = false;
};

class Memo : public Object {
public:
    Memo(const QString &name, const QRectF &rectMm) : Object(Kind::Memo, name, rectMm) {}

    // The text, lines joined by "\n". Plain text.
    QString text() const { return m_lines.join(QLatin1Char('\n')); }
    void setText(const QString &text);
    const QStringList &lines() const { return m_lines; }
    void setLines(const QStringList &lines) { m_lines = lines; }
    void clearLines() { m_lines.clear(); }
    void addLine(const QString &line) { m_lines.append(line); }

    Font font;
    QColor color = Qt::black;
    QColor fill;  // invalid: no fill
    QColor frame; // invalid: no frame
    double frameWidthMm = 0.26;
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
    // Growing memos are at least as high as their lines; others cut what leaves their box.
    bool grow = false;
    // Blank space between the box's left/right edge and a left/right-aligned text.
    double paddingMm = 0.5;
    // The memo's text is followed, when the report is prepared, by the current date (dd/mm/yyyy).
    bool appendPrintDate = false;

    // Height of one line: the font size and a fifth of it between lines.
    double lineHeightMm() const { return font.pointSize * 1.2 * 25.4 / 72.0; }

private:
    QStringList m_lines;
};

// A straight line from the rectangle's top-left corner to its bottom-right corner:
// height 0 draws a horizontal rule, width 0 a vertical one.
class Line : public Object {
public:
    Line(const QString &name, const QRectF &rectMm) : Object(Kind::Line, name, rectMm) {}
    QColor color = Qt::black;
    double widthMm = 0.26;
};

// An SVG picture (a resource path such as ":/report/cartella.svg"), fitted into its box
// keeping its proportions.
class Picture : public Object {
public:
    Picture(const QString &name, const QRectF &rectMm, const QString &source = QString())
        : Object(Kind::Picture, name, rectMm), source(source) {}
    QString source;
};

// A rectangle with an optional fill and frame.
class Shape : public Object {
public:
    Shape(const QString &name, const QRectF &rectMm) : Object(Kind::Shape, name, rectMm) {}
    QColor fill;
    QColor frame = Qt::black;
    double frameWidthMm = 0.26;
};

// A band spans the page's width; its rectangle's height is its height. The band's objects are
// placed from its top-left corner. A band grows to hold its growing memos.
class Band : public Object {
public:
    Band(BandKind bandKind, const QString &name, double heightMm)
        : Object(Kind::Band, name, QRectF(0, 0, 0, heightMm)), m_bandKind(bandKind) {}
    BandKind bandKind() const { return m_bandKind; }
    // Master data may break between two lines of its memos when the page is full.
    bool allowSplit = true;

    template <class T, class... Args> T *add(Args &&...args)
    {
        m_objects.push_back(std::make_unique<T>(std::forward<Args>(args)...));
        return static_cast<T *>(m_objects.back().get());
    }
    const std::vector<std::unique_ptr<Object>> &objects() const { return m_objects; }

private:
    BandKind m_bandKind;
    std::vector<std::unique_ptr<Object>> m_objects;
};

struct PageSetup {
    QSizeF paperMm{210, 297}; // as in portrait: width < height
    Orientation orientation = Orientation::Portrait;
    QMarginsF marginsMm{10, 10, 10, 10};

    // The paper as it lies: width and height swapped in landscape.
    QSizeF sheetMm() const;
    // The area inside the margins, in millimetres from the paper's top-left corner.
    QRectF printableMm() const;
};

// One thing drawn on a prepared page. Rectangles are in millimetres from the paper's top-left corner.
struct PlacedItem {
    enum class Kind { Text, Fill, Line, Picture };
    Kind kind = Kind::Text;
    QString object;  // name of the template object it comes from
    QRectF rect;     // Text: the line's box; Fill: the rectangle; Line: from topLeft to bottomRight
    QRectF clip;     // Text and Picture: nothing is drawn outside it
    QString text;    // Text: one line, plain
    Font font;
    HAlign hAlign = HAlign::Left;
    double paddingMm = 0;
    QColor color;    // Text: its colour; Fill: the fill (invalid: none); Line: its colour
    QColor frame;    // Fill: its frame (invalid: none)
    double penMm = 0; // Fill: frame width; Line: line width
    QString source;  // Picture: the SVG
};

struct PreparedPage {
    QSizeF sheetMm;
    QList<PlacedItem> items;

    // The text items of one object, in drawing order.
    QList<PlacedItem> textsOf(const QString &object) const;
    // Every text item's text on this page, in drawing order.
    QStringList texts() const;
};

// Draws a prepared page on a painter whose device has the given resolution (dots per inch);
// (0, 0) is the paper's top-left corner.
void RenderPage(QPainter &painter, const PreparedPage &page, double dpi);

// The printer's page for a report's page settings: its paper, its orientation, no margins
// (the report's margins are part of its layout).
QPageLayout PageLayoutOf(const PageSetup &page);

// The page indexes (0-based) to draw, in order, for what the print dialog set on printer:
// - the pages chosen, once: every page where the print system takes the range and the odd or
//   even pages from them (the "Pages" field on one of its printers, or no range), otherwise the
//   pages of the range drawn here that are of the set chosen;
// - where the print system does not make the copies (a print to a file), every copy, collated
//   or page by page, and the pages last to first when the dialog says so.
// Empty when the range and the set chosen hold no page of the report.
QList<int> PagesToPrint(const QPrinter &printer, int pageCount);

// Draws the given pages (indexes into pages, in order) on printer; false when it failed.
bool PaintPages(QPrinter &printer, const QList<PreparedPage> &pages, const QList<int> &indexes);

struct PdfInfo {
    QString title, subject, author, creator;
};

// How a print ended. NoPages: the pages chosen in the print dialog hold none of the report's, so
// nothing was printed. FileNotWritten: a print to a file could not write file.
struct PrintResult {
    enum Kind { Printed, Cancelled, Failed, NoPages, FileNotWritten };
    PrintResult(Kind k, const QString &f = QString()) : kind(k), file(f) {}
    operator Kind() const { return kind; }

    Kind kind;
    QString file;
};

// Says in an error box why a print did not come about: for NoPages that the pages chosen hold
// none of the report's, for FileNotWritten that the file could not be written, for Failed
// failureMessage (each print names what it prints). False, and nothing shown, for Printed and
// Cancelled.
bool ShowPrintNotDone(const PrintResult &result, const QString &failureMessage);

class Report {
public:
    explicit Report(const QString &name = QString()) : m_name(name) {}
    Report(const Report &) = delete;
    Report &operator=(const Report &) = delete;

    const QString &name() const { return m_name; }
    PageSetup page;
    // The preview's first zoom: 1.0 is the page at its real size; 0 fits the page to the window.
    double previewZoom = 0;

    // Adds an object placed on the page, or a band.
    template <class T, class... Args> T *add(Args &&...args)
    {
        m_objects.push_back(std::make_unique<T>(std::forward<Args>(args)...));
        return static_cast<T *>(m_objects.back().get());
    }
    const std::vector<std::unique_ptr<Object>> &objects() const { return m_objects; }

    // Finds an object by name, also inside bands; nullptr when there is none of that name and kind.
    Object *findObject(const QString &name) const;
    Memo *memo(const QString &name) const;
    Line *line(const QString &name) const;
    Picture *picture(const QString &name) const;
    Band *band(const QString &name) const;

    // Lays out the pages from the template as it stands now; earlier pages are discarded.
    void prepare();
    const QList<PreparedPage> &pages() const { return m_pages; }

    // Shows the prepared pages in the print preview (print, zoom, page navigation), modally.
    // The preview shows and prints them in the report's own paper and orientation.
    void preview(QWidget *parent);
    // Shows the print dialog (printer, copies, pages), then prints the prepared pages in the
    // report's own paper and orientation; a print to a PDF file replaces the file whole.
    // Failed also when the print system did not take the job (a queue that refuses jobs, no
    // scheduler, no such printer); NoPages when the pages chosen hold none of the report's.
    PrintResult print(QWidget *parent);
    // The same on a printer made ready by setUpPrinter (the preview's).
    PrintResult printOn(QPrinter &printer, QWidget *parent) const;
    void setUpPrinter(QPrinter &printer) const;
    // Writes the prepared pages as PDF, replacing an existing file whole; false when the file
    // could not be written (it is then left as it was).
    bool exportPdf(const QString &path, const PdfInfo &info) const;
    // The PDF bytes of the prepared pages, or of the given ones (0-based, in order).
    QByteArray pdfData(const PdfInfo &info) const;
    QByteArray pdfData(const PdfInfo &info, const QList<int> &pageIndexes) const;

private:
    QString m_name;
    std::vector<std::unique_ptr<Object>> m_objects;
    QList<PreparedPage> m_pages;
};

} // namespace report
