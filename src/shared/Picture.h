#pragma once
#include "forms/FieldRules.h"
#include "forms/Placement.h"
// Pictures and link texts of the access and start windows: clickable, with the press and
// release signals the link colouring needs. The pictures are SVG drawn to their whole box;
// "@MAKER_NAME@", "@MAKER_WEB@" and "@MAKER_MAIL@" in a picture are replaced by the maker's
// details, which thus stay in one place.
#include <QLabel>
#include <QString>
#include <QWidget>
#include <functional>

class QSvgRenderer;

class TImage : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString source READ source WRITE setSource)

public:
    explicit TImage(QWidget *parent = nullptr);
    QString source() const { return m_source; }
    void setSource(const QString &path);
    // False when the picture could not be loaded.
    bool isLoaded() const;
    QSize sizeHint() const override;

signals:
    void mouseDown();
    void mouseUp();
    void clicked();

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QString m_source;
    QSvgRenderer *m_renderer = nullptr;
};

class TLinkLabel : public QLabel {
    Q_OBJECT

public:
    explicit TLinkLabel(QWidget *parent = nullptr);
    QColor color() const;
    void setColor(const QColor &c);

signals:
    void mouseDown();
    void mouseUp();
    void clicked();
};

namespace shared {
// The maker's details put into an SVG text.
QByteArray WithMakerDetails(QByteArray svg);
// The layouts give font sizes in pixels, as designed; Qt reads them as points.
void UseDesignFontSizes(QWidget *window);
// Centres a top-level window on the screen it is on.
using forms::CentreOnScreen;
// Title bar without buttons, fixed size.
void MakeFixedWindow(QWidget *window, int clientWidth, int clientHeight);
} // namespace shared
