/*
 * Custom picture and link widgets, plus helpers for fixed windows. TImage loads an SVG file and
 * passes its bytes through WithMakerDetails, so the placeholders take the maker's details. It then
 * paints the picture stretched over its whole rect. TLinkLabel is a QLabel whose text colour lives
 * in the WindowText palette role. Both get the same left-click handling from HookLeftClicks, which
 * turns raw mouse events into mouseDown, mouseUp and clicked signals.
 */
#include "shared/Picture.h"

#include "forms/EventHook.h"
#include "shared/Maker.h"

#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

namespace {
// Escapes &, <, > and ", so a detail like "A & B" enters the SVG as "A &amp; B" and the XML stays
// well formed.
QByteArray XmlEscaped(const QString &s)
{
    return s.toHtmlEscaped().toUtf8();
}

// The left button on a picture or a link: the press says mouseDown, the release mouseUp and, when
// it comes over the control, clicked. A second press of a double click is a press too; the other
// buttons, and any button on a disabled control, go on to the control as usual.
template <class Control>
void HookLeftClicks(Control *control)
{
    forms::OnEvents(control, {QEvent::MouseButtonPress, QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease},
                    [control, pressed = false](QEvent *e) mutable {
                        const auto *m = static_cast<QMouseEvent *>(e);
                        if (m->button() != Qt::LeftButton || !control->isEnabled())
                            return false;
                        if (e->type() != QEvent::MouseButtonRelease) {
                            pressed = true;
                            emit control->mouseDown();
                            return true;
                        }
                        const bool click = pressed && control->rect().contains(m->position().toPoint());
                        pressed = false;
                        emit control->mouseUp();
                        if (click)
                            emit control->clicked();
                        return true;
                    });
}
} // namespace

TImage::TImage(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    HookLeftClicks(this);
}

void TImage::setSource(const QString &path)
{
    m_source = path;
    // The old renderer goes first; if the file cannot be opened, m_renderer stays null, isLoaded
    // is false, the size hint falls back to 32x32 and nothing is painted.
    delete m_renderer;
    m_renderer = nullptr;
    QFile f(path);
    if (f.open(QIODevice::ReadOnly))
        m_renderer = new QSvgRenderer(shared::WithMakerDetails(f.readAll()), this);
    update();
}

bool TImage::isLoaded() const
{
    return m_renderer && m_renderer->isValid();
}

QSize TImage::sizeHint() const
{
    return isLoaded() ? m_renderer->defaultSize() : QSize(32, 32);
}

void TImage::paintEvent(QPaintEvent *)
{
    if (!isLoaded())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    m_renderer->render(&p, QRectF(rect()));
}

TLinkLabel::TLinkLabel(QWidget *parent)
    : QLabel(parent)
{
    setFocusPolicy(Qt::NoFocus);
    HookLeftClicks(this);
}

QColor TLinkLabel::color() const
{
    return palette().color(QPalette::WindowText);
}

void TLinkLabel::setColor(const QColor &c)
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, c);
    setPalette(pal);
}

namespace shared {

QByteArray WithMakerDetails(QByteArray svg)
{
    QString web = maker::WebSite();
    web.remove(QStringLiteral("https://")).remove(QStringLiteral("http://"));
    svg.replace("@MAKER_NAME@", XmlEscaped(maker::Name()));
    svg.replace("@MAKER_WEB@", XmlEscaped(web));
    svg.replace("@MAKER_MAIL@", XmlEscaped(maker::EMail()));
    return svg;
}

void UseDesignFontSizes(QWidget *window)
{
    QList<QWidget *> all = window->findChildren<QWidget *>();
    all.prepend(window);
    for (QWidget *w : all) {
        // Only fonts set on the widget itself are converted, since inherited ones follow their
        // parent, which is converted in turn; a font given in pixels reports no point size and is
        // left alone, while 12 points becomes 12 pixels.
        if (!w->testAttribute(Qt::WA_SetFont))
            continue;
        QFont f = w->font();
        if (f.pointSize() > 0) {
            f.setPixelSize(f.pointSize());
            w->setFont(f);
        }
    }
}

void MakeFixedWindow(QWidget *window, int clientWidth, int clientHeight)
{
    // Keeps only the window type bits and replaces every hint, so the title bar shows no buttons.
    const Qt::WindowFlags kind = window->windowFlags() & Qt::WindowType_Mask;
    window->setWindowFlags(kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window->setFixedSize(clientWidth, clientHeight);
}

} // namespace shared
