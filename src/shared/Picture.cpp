#include "shared/Picture.h"

#include "shared/Maker.h"

#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

namespace {
QByteArray XmlEscaped(const QString &s)
{
    return s.toHtmlEscaped().toUtf8();
}
} // namespace

TImage::TImage(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void TImage::setSource(const QString &path)
{
    m_source = path;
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

void TImage::mousePressEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(e);
    m_pressed = true;
    emit mouseDown();
}

void TImage::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(e);
    const bool click = m_pressed && rect().contains(e->position().toPoint());
    m_pressed = false;
    emit mouseUp();
    if (click)
        emit clicked();
}

TLinkLabel::TLinkLabel(QWidget *parent)
    : QLabel(parent)
{
    setFocusPolicy(Qt::NoFocus);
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

void TLinkLabel::mousePressEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton)
        return QLabel::mousePressEvent(e);
    m_pressed = true;
    emit mouseDown();
}

void TLinkLabel::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton)
        return QLabel::mouseReleaseEvent(e);
    const bool click = m_pressed && rect().contains(e->position().toPoint());
    m_pressed = false;
    emit mouseUp();
    if (click)
        emit clicked();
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
    const Qt::WindowFlags kind = window->windowFlags() & Qt::WindowType_Mask;
    window->setWindowFlags(kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window->setFixedSize(clientWidth, clientHeight);
}

} // namespace shared
