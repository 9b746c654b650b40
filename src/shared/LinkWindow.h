#pragma once
// What the information, splash and help windows share: a fixed client size and a vertical
// gradient, a link text and its picture that colour the link while pressed and open a target
// on a click, and "Chiudi", the only way out (Escape does nothing).
#include "forms/ShowHandler.h"

#include <QColor>
#include <QDialog>
#include <QSize>
#include <QString>
#include <functional>

class QPushButton;
class TImage;
class TLinkLabel;

namespace shared {

class LinkWindow : public forms::WithShowHandler<QDialog> {
    Q_OBJECT
public:
    TLinkLabel *lnkWeb = nullptr;

public slots:
    // Places the window as it shows.
    virtual void FormShow() = 0;
    void lnkWebMouseDown();
    void lnkWebMouseUp();
    void lnkWebClick();
    void btnChiudiClick();

protected:
    explicit LinkWindow(QWidget *parent);

    struct LinkWindowDef {
        TLinkLabel *link;
        TImage *picture; // acts as the link does
        QPushButton *btnChiudi;
        QSize clientSize;
        QColor gradientTop, gradientBottom;
        std::function<QString()> target; // what a click opens, asked at each click
    };
    // Called by the window once its form is set up.
    void setUpLinkWindow(LinkWindowDef def);

private:
    std::function<QString()> m_target;
};

} // namespace shared
