#include "Report.h"

#include "PreviewDialog.h"
#include "PrintSystem.h"
#include "dialogs/Dialogs.h"
#include "runtime/Dates.h"
#include "runtime/WholeFile.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <algorithm>
#include <limits>

namespace report {

void Memo::setText(const QString &text)
{
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    m_lines = t.split(QLatin1Char('\n'));
}

QSizeF PageSetup::sheetMm() const
{
    return orientation == Orientation::Portrait ? paperMm : paperMm.transposed();
}

QRectF PageSetup::printableMm() const
{
    const QSizeF s = sheetMm();
    return QRectF(marginsMm.left(), marginsMm.top(), s.width() - marginsMm.left() - marginsMm.right(),
                  s.height() - marginsMm.top() - marginsMm.bottom());
}

QList<PlacedItem> PreparedPage::textsOf(const QString &object) const
{
    QList<PlacedItem> out;
    for (const PlacedItem &it : items)
        if (it.kind == PlacedItem::Kind::Text && it.object == object)
            out.append(it);
    return out;
}

QStringList PreparedPage::texts() const
{
    QStringList out;
    for (const PlacedItem &it : items)
        if (it.kind == PlacedItem::Kind::Text)
            out.append(it.text);
    return out;
}

// ---------------------------------------------------------------------------------------------
// Finding objects

namespace {

Object *FindIn(const std::vector<std::unique_ptr<Object>> &objects, const QString &name)
{
    for (const auto &o : objects) {
        if (o->name() == name)
            return o.get();
        if (o->kind() == Object::Kind::Band)
            if (Object *inner = FindIn(static_cast<Band *>(o.get())->objects(), name))
                return inner;
    }
    return nullptr;
}

template <class T> T *FindAs(const Report &r, const QString &name, Object::Kind kind)
{
    Object *o = r.findObject(name);
    return o && o->kind() == kind ? static_cast<T *>(o) : nullptr;
}

} // namespace

Object *Report::findObject(const QString &name) const { return FindIn(m_objects, name); }
Memo *Report::memo(const QString &name) const { return FindAs<Memo>(*this, name, Object::Kind::Memo); }
Line *Report::line(const QString &name) const { return FindAs<Line>(*this, name, Object::Kind::Line); }
Picture *Report::picture(const QString &name) const { return FindAs<Picture>(*this, name, Object::Kind::Picture); }
Band *Report::band(const QString &name) const { return FindAs<Band>(*this, name, Object::Kind::Band); }

// ---------------------------------------------------------------------------------------------
// Layout

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

QStringList MemoLines(const Memo &m, const QString &printDate)
{
    QStringList lines = m.lines();
    if (m.appendPrintDate) {
        if (lines.isEmpty())
            lines.append(QString());
        lines.last() += printDate;
    }
    return lines;
}

double MemoHeight(const Memo &m, int lineCount)
{
    const double h = m.rect().height();
    return m.grow ? std::max(h, lineCount * m.lineHeightMm()) : h;
}

// The boxes of a memo's lines, in the coordinates of its rectangle.
QList<QRectF> LineBoxes(const Memo &m, int lineCount)
{
    const QRectF r = m.rect();
    const double lh = m.lineHeightMm();
    const double h = MemoHeight(m, lineCount);
    const double block = lineCount * lh;
    double top = r.top();
    if (m.vAlign == VAlign::Center)
        top += (h - block) / 2;
    else if (m.vAlign == VAlign::Bottom)
        top += h - block;
    QList<QRectF> out;
    for (int i = 0; i < lineCount; ++i)
        out.append(QRectF(r.left(), top + i * lh, r.width(), lh));
    return out;
}

// Lays out objects in coordinates where the visible slice [from, to) is drawn starting at
// (origin.x, origin.y): an object is drawn on the slice that holds its top; a memo line likewise.
class Placer {
public:
    Placer(QList<PlacedItem> &items, const QString &printDate) : m_items(items), m_printDate(printDate) {}

    void place(const Object &o, QPointF origin, double from, double to)
    {
        const double dy = origin.y() - (from == -kInf ? 0 : from);
        auto shift = [&](const QRectF &r) { return r.translated(origin.x(), dy); };
        auto inSlice = [&](double y) { return y >= from && y < to; };
        switch (o.kind()) {
        case Object::Kind::Memo: placeMemo(static_cast<const Memo &>(o), shift, from, to); break;
        case Object::Kind::Line:
            if (inSlice(o.rect().top())) {
                const auto &l = static_cast<const Line &>(o);
                PlacedItem &it = add(PlacedItem::Kind::Line, o.name(), shift(o.rect()));
                it.color = l.color;
                it.penMm = l.widthMm;
            }
            break;
        case Object::Kind::Picture:
            if (inSlice(o.rect().top())) {
                PlacedItem &it = add(PlacedItem::Kind::Picture, o.name(), shift(o.rect()));
                it.clip = it.rect;
                it.source = static_cast<const Picture &>(o).source;
            }
            break;
        case Object::Kind::Shape:
            if (inSlice(o.rect().top())) {
                const auto &sh = static_cast<const Shape &>(o);
                PlacedItem &it = add(PlacedItem::Kind::Fill, o.name(), shift(o.rect()));
                it.color = sh.fill;
                it.frame = sh.frame;
                it.penMm = sh.frameWidthMm;
            }
            break;
        case Object::Kind::Band: break; // bands are laid out by the page builder
        }
    }

private:
    // A new placed item of the given kind, object and rectangle, appended to the page.
    PlacedItem &add(PlacedItem::Kind kind, const QString &object, const QRectF &rect)
    {
        PlacedItem it;
        it.kind = kind;
        it.object = object;
        it.rect = rect;
        m_items.append(it);
        return m_items.last();
    }

    template <class Shift> void placeMemo(const Memo &m, Shift shift, double from, double to)
    {
        const QStringList lines = MemoLines(m, m_printDate);
        QRectF box = m.rect();
        box.setHeight(MemoHeight(m, int(lines.size())));
        // The part of the box on this slice.
        QRectF part = box;
        part.setTop(std::max(box.top(), from));
        part.setBottom(std::min(box.bottom(), to));
        if (part.height() <= 0)
            return;
        const QRectF clip = shift(part);
        if (m.fill.isValid() || m.frame.isValid()) {
            PlacedItem &it = add(PlacedItem::Kind::Fill, m.name(), clip);
            it.color = m.fill;
            it.frame = m.frame;
            it.penMm = m.frameWidthMm;
        }
        const QList<QRectF> boxes = LineBoxes(m, int(lines.size()));
        for (int i = 0; i < lines.size(); ++i) {
            const QRectF &lb = boxes[i];
            if (lb.top() < from || lb.top() >= to)
                continue;
            // A line entirely outside a box that does not grow is cut away.
            if (lb.bottom() <= box.top() || lb.top() >= box.bottom())
                continue;
            PlacedItem &it = add(PlacedItem::Kind::Text, m.name(), shift(lb));
            it.clip = clip;
            it.text = lines[i];
            it.font = m.font;
            it.hAlign = m.hAlign;
            it.paddingMm = m.hAlign == HAlign::Center ? 0 : m.paddingMm;
            it.color = m.color;
        }
    }

    QList<PlacedItem> &m_items;
    QString m_printDate;
};

// The height a band takes: its own, or more when its growing memos need it.
double BandHeight(const Band &b, const QString &printDate)
{
    double h = b.rect().height();
    for (const auto &o : b.objects())
        if (o->kind() == Object::Kind::Memo) {
            const auto &m = static_cast<const Memo &>(*o);
            h = std::max(h, m.rect().top() + MemoHeight(m, int(MemoLines(m, printDate).size())));
        }
    return h;
}

// Where a band may break at or before `limit` (band coordinates) without cutting a memo line.
double BreakPoint(const Band &b, double limit, const QString &printDate)
{
    double cut = limit;
    for (const auto &o : b.objects()) {
        if (o->kind() != Object::Kind::Memo)
            continue;
        const auto &m = static_cast<const Memo &>(*o);
        const QStringList lines = MemoLines(m, printDate);
        for (const QRectF &lb : LineBoxes(m, int(lines.size())))
            if (lb.top() < cut && lb.bottom() > cut + 1e-9)
                cut = lb.top();
    }
    return cut;
}

} // namespace

void Report::prepare()
{
    m_pages.clear();
    const QString printDate = rt::DateToStr(QDate::currentDate());
    const QRectF area = page.printableMm();

    QList<const Band *> titles, data, footers;
    for (const auto &o : m_objects)
        if (o->kind() == Object::Kind::Band) {
            const auto *b = static_cast<const Band *>(o.get());
            (b->bandKind() == BandKind::ReportTitle ? titles
             : b->bandKind() == BandKind::MasterData ? data
                                                       : footers)
                .append(b);
        }

    double cursor = area.top(); // where the next band starts on the current page
    auto newPage = [&] {
        PreparedPage p;
        p.sheetMm = page.sheetMm();
        Placer placer(p.items, printDate);
        for (const auto &o : m_objects)
            if (o->kind() != Object::Kind::Band)
                placer.place(*o, area.topLeft(), -kInf, kInf);
        m_pages.append(p);
        cursor = area.top();
    };
    newPage();

    auto placeBand = [&](const Band &b, bool mayBreak) {
        const double h = BandHeight(b, printDate);
        double from = 0;
        while (true) {
            const double room = area.bottom() - cursor;
            const double rest = h - from;
            if (rest <= room + 1e-9) {
                Placer placer(m_pages.last().items, printDate);
                for (const auto &o : b.objects())
                    placer.place(*o, QPointF(area.left(), cursor), from, kInf);
                cursor += rest;
                return;
            }
            const bool atTop = cursor <= area.top() + 1e-9;
            double cut = mayBreak ? BreakPoint(b, from + room, printDate) : from;
            if (cut <= from + 1e-9) {
                if (!atTop) { // nothing fits here: go on with a new page
                    newPage();
                    continue;
                }
                cut = from + room; // taller than a whole page: cut it where the page ends
            }
            Placer placer(m_pages.last().items, printDate);
            for (const auto &o : b.objects())
                placer.place(*o, QPointF(area.left(), cursor), from, cut);
            from = cut;
            newPage();
        }
    };

    for (const Band *b : titles)
        placeBand(*b, false);
    for (const Band *b : data)
        placeBand(*b, b->allowSplit);
    for (const Band *b : footers)
        placeBand(*b, false);
}

// ---------------------------------------------------------------------------------------------
// Drawing

void RenderPage(QPainter &painter, const PreparedPage &page, double dpi)
{
    const double k = dpi / 25.4;
    auto dev = [k](const QRectF &r) { return QRectF(r.x() * k, r.y() * k, r.width() * k, r.height() * k); };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const PlacedItem &it : page.items) {
        painter.save();
        switch (it.kind) {
        case PlacedItem::Kind::Fill:
            if (it.color.isValid())
                painter.fillRect(dev(it.rect), it.color);
            if (it.frame.isValid()) {
                painter.setPen(QPen(it.frame, it.penMm * k));
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(dev(it.rect));
            }
            break;
        case PlacedItem::Kind::Line: {
            QPen pen(it.color, it.penMm * k);
            pen.setCapStyle(Qt::FlatCap);
            painter.setPen(pen);
            const QRectF r = dev(it.rect);
            painter.drawLine(r.topLeft(), r.bottomRight());
            break;
        }
        case PlacedItem::Kind::Text: {
            if (it.text.isEmpty())
                break;
            QFont f(it.font.family);
            f.setPixelSize(std::max(1, int(it.font.pointSize * dpi / 72.0 + 0.5)));
            f.setBold(it.font.bold);
            f.setStyleStrategy(QFont::PreferAntialias);
            painter.setFont(f);
            painter.setPen(it.color);
            painter.setClipRect(dev(it.clip), Qt::IntersectClip);
            const int h = it.hAlign == HAlign::Left ? Qt::AlignLeft
                          : it.hAlign == HAlign::Right ? Qt::AlignRight
                                                       : Qt::AlignHCenter;
            // Single line, no mnemonics, no markup: the text is drawn as it is.
            const QRectF box = dev(it.rect.adjusted(it.paddingMm, 0, -it.paddingMm, 0));
            painter.drawText(box, h | Qt::AlignVCenter | Qt::TextSingleLine, it.text);
            break;
        }
        case PlacedItem::Kind::Picture: {
            QSvgRenderer svg(it.source);
            if (!svg.isValid())
                break;
            svg.setAspectRatioMode(Qt::KeepAspectRatio);
            painter.setClipRect(dev(it.clip), Qt::IntersectClip);
            svg.render(&painter, dev(it.rect));
            break;
        }
        }
        painter.restore();
    }
    painter.restore();
}

QPageLayout PageLayoutOf(const PageSetup &page)
{
    return QPageLayout(QPageSize(page.paperMm, QPageSize::Millimeter),
                       page.orientation == Orientation::Portrait ? QPageLayout::Portrait : QPageLayout::Landscape,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

QList<int> PagesToPrint(const QPrinter &printer, int pageCount)
{
    // The pages chosen, 1-based: those of the range that are of the odd or even set, both by the
    // pages' own numbers.
    const std::optional<QPageRanges> handed = PrintSystemPageRanges(printer);
    const bool rangeHere = RangeDrawnByProgram(printer);
    const dialogs::PageSet set = PrintSystemPageSet(printer);
    QList<int> chosen;
    for (int p = 1; p <= pageCount; ++p) {
        const bool inRange = handed ? handed->contains(p) : !rangeHere || printer.pageRanges().contains(p);
        const bool inSet = set == dialogs::PageSet::All || (p % 2 == 1) == (set == dialogs::PageSet::Odd);
        if (inRange && inSet)
            chosen.append(p);
    }
    // None of the report's pages is chosen: nothing is printed.
    if (chosen.isEmpty())
        return {};
    // The print system takes the range and the set from what it is given, by the numbers of the
    // pages it gets: it gets every page, unless the range is drawn here, and then only those chosen.
    if (!rangeHere) {
        chosen.clear();
        for (int p = 1; p <= pageCount; ++p)
            chosen.append(p);
    }

    // A print system makes the copies, in the order it is told; otherwise they are drawn here.
    const bool drawnHere = !printer.supportsMultipleCopies();
    const int copies = drawnHere ? std::max(1, printer.copyCount()) : 1;
    if (drawnHere && printer.pageOrder() == QPrinter::LastPageFirst)
        std::reverse(chosen.begin(), chosen.end());
    QList<int> out;
    if (printer.collateCopies() || copies == 1) {
        for (int c = 0; c < copies; ++c)
            for (int p : chosen)
                out.append(p - 1);
    } else {
        for (int p : chosen)
            for (int c = 0; c < copies; ++c)
                out.append(p - 1);
    }
    return out;
}

bool PaintPages(QPrinter &printer, const QList<PreparedPage> &pages, const QList<int> &indexes)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    bool firstSheet = true;
    for (int i : indexes) {
        if (!firstSheet && !printer.newPage())
            return false;
        firstSheet = false;
        RenderPage(painter, pages[i], printer.resolution());
    }
    return painter.end();
}

namespace {

// A PDF text string: UTF-16BE with its byte order mark, in hexadecimal.
QByteArray PdfText(const QString &s)
{
    QByteArray out = "<FEFF";
    for (QChar c : s)
        out += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return out + '>';
}

// Qt writes only title and creator into the document's information; an incremental update
// adds a complete information dictionary (title, subject, author, creator) without touching
// the bytes Qt wrote.
QByteArray WithInfo(const QByteArray &pdf, const PdfInfo &info)
{
    const int tr = int(pdf.lastIndexOf("trailer"));
    const int sx = int(pdf.lastIndexOf("startxref"));
    if (tr < 0 || sx < tr)
        return pdf;
    const QString trailer = QString::fromLatin1(pdf.mid(tr, sx - tr));
    const auto size = QRegularExpression(QStringLiteral("/Size\\s+(\\d+)")).match(trailer);
    const auto root = QRegularExpression(QStringLiteral("/Root\\s+(\\d+\\s+\\d+\\s+R)")).match(trailer);
    const auto prev = QRegularExpression(QStringLiteral("startxref\\s+(\\d+)"))
                          .match(QString::fromLatin1(pdf.mid(sx, 40)));
    if (!size.hasMatch() || !root.hasMatch() || !prev.hasMatch())
        return pdf;
    const int obj = size.captured(1).toInt();

    QByteArray out = pdf;
    if (!out.endsWith('\n'))
        out += '\n';
    const qsizetype objOffset = out.size();
    const QByteArray date = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1();
    out += QByteArray::number(obj) + " 0 obj\n<<\n/Title " + PdfText(info.title) + "\n/Subject " +
           PdfText(info.subject) + "\n/Author " + PdfText(info.author) + "\n/Creator " + PdfText(info.creator) +
           "\n/Producer " + PdfText(info.creator) + "\n/CreationDate (D:" + date + ")\n>>\nendobj\n";
    const qsizetype xref = out.size();
    out += "xref\n" + QByteArray::number(obj) + " 1\n" +
           QByteArray::number(objOffset).rightJustified(10, '0') + " 00000 n\r\n";
    out += "trailer\n<<\n/Size " + QByteArray::number(obj + 1) + "\n/Root " + root.captured(1).toLatin1() +
           "\n/Info " + QByteArray::number(obj) + " 0 R\n/Prev " + prev.captured(1).toLatin1() + "\n>>\nstartxref\n" +
           QByteArray::number(xref) + "\n%%EOF\n";
    return out;
}

} // namespace

void Report::setUpPrinter(QPrinter &printer) const
{
    printer.setFullPage(true);
    printer.setPageLayout(PageLayoutOf(page));
    printer.setDocName(m_name);
    printer.setFromTo(1, int(m_pages.size()));
    printer.setPrintRange(QPrinter::AllPages);
}

void Report::preview(QWidget *parent)
{
    PreviewDialog dlg(*this, parent);
    dialogs::ShowModal(&dlg);
}

PrintResult Report::print(QWidget *parent)
{
    QPrinter printer(QPrinter::HighResolution);
    setUpPrinter(printer);
    return printOn(printer, parent);
}

PrintResult Report::printOn(QPrinter &printer, QWidget *parent) const
{
    if (!dialogs::ExecPrintDialog(&printer, parent))
        return PrintResult::Cancelled;
    // The pages are laid out for this paper and orientation: whatever the dialog's page
    // settings say, they are printed as they are, never cut.
    printer.setFullPage(true);
    printer.setPageLayout(PageLayoutOf(page));
    const QList<int> sheets = PagesToPrint(printer, int(m_pages.size()));
    if (sheets.isEmpty())
        return PrintResult::NoPages;
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
        // Printed to a file: written whole or not at all, like every other file.
        const QString file = printer.outputFileName();
        const QByteArray data = pdfData({m_name, QString(), QString(), QString()}, sheets);
        if (data.isEmpty() || !rt::WriteFileWhole(file, data))
            return {PrintResult::FileNotWritten, file};
        return PrintResult::Printed;
    }
    if (printer.outputFormat() != QPrinter::NativeFormat)
        return PaintPages(printer, m_pages, sheets) ? PrintResult::Printed : PrintResult::Failed;
    // To the print system. Qt reports the drawing as done whatever became of the job, so the
    // print system is asked: before drawing, whether the printer is there and accepts jobs
    // (the scheduler may have stopped, or the queue been closed, while the dialog was open);
    // after, whether it took the job that Qt handed it.
    if (!PrinterTakesJobs(printer.printerName()))
        return PrintResult::Failed;
    // The print system makes the copies and the order (PagesToPrint draws the pages once, in
    // order), and takes the range and the set it is told.
    SetPrintSystemJob(printer, int(m_pages.size()));
    if (!PaintPages(printer, m_pages, sheets))
        return PrintResult::Failed;
    return LastJobTaken() ? PrintResult::Printed : PrintResult::Failed;
}

bool ShowPrintNotDone(const PrintResult &result, const QString &failureMessage)
{
    QString message;
    switch (result.kind) {
    case PrintResult::Printed:
    case PrintResult::Cancelled:
        return false;
    case PrintResult::Failed:
        message = failureMessage;
        break;
    // Neither of these is the printer's doing: sending the user to it would mislead.
    case PrintResult::NoPages:
        message = QStringLiteral("L'intervallo di pagine scelto non contiene nessuna pagina da stampare.");
        break;
    case PrintResult::FileNotWritten:
        message = QStringLiteral("Impossibile scrivere il file:\r\n") + QDir::toNativeSeparators(result.file) +
                  QStringLiteral("\r\nVerificare che la cartella scelta sia accessibile in scrittura e che il file "
                                 "non sia aperto in un altro programma.");
        break;
    }
    dialogs::MessageDlg(message, dialogs::MsgType::Error, dialogs::MsgButtons::OkCancel);
    return true;
}

QByteArray Report::pdfData(const PdfInfo &info) const
{
    QList<int> all;
    for (int i = 0; i < m_pages.size(); ++i)
        all.append(i);
    return pdfData(info, all);
}

QByteArray Report::pdfData(const PdfInfo &info, const QList<int> &pageIndexes) const
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(PageLayoutOf(page));
        writer.setResolution(1200);
        writer.setTitle(info.title);
        writer.setCreator(info.creator);
        QPainter painter;
        if (!painter.begin(&writer))
            return QByteArray();
        bool first = true;
        for (int i : pageIndexes) {
            if (!first)
                writer.newPage();
            first = false;
            RenderPage(painter, m_pages[i], writer.resolution());
        }
        painter.end();
    }
    return WithInfo(buffer.data(), info);
}

bool Report::exportPdf(const QString &path, const PdfInfo &info) const
{
    const QByteArray data = pdfData(info);
    // Written to a temporary file beside it and renamed: a failure leaves the old file whole.
    return !data.isEmpty() && rt::WriteFileWhole(path, data);
}

} // namespace report
