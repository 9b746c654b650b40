// The pictures and link texts of the access and start windows: what counts as a click, and the
// maker's details in the artwork.
#include "TestEnv.h"

#include "shared/Picture.h"

#include <QApplication>
#include <QDirIterator>
#include <QMouseEvent>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTest>

namespace {

struct Signals {
    int down, up, clicks;
};

// What a left or right press inside the widget and a release at releaseAt give.
template <class W>
Signals PressAndRelease(Qt::MouseButton button, QPoint releaseAt)
{
    W w;
    w.resize(60, 30);
    w.show();
    QSignalSpy down(&w, &W::mouseDown), up(&w, &W::mouseUp), clicked(&w, &W::clicked);
    QTest::mousePress(&w, button, Qt::NoModifier, QPoint(30, 15));
    QTest::mouseRelease(&w, button, Qt::NoModifier, releaseAt);
    return {int(down.count()), int(up.count()), int(clicked.count())};
}

template <class W>
void ExpectClickRules(const char *what)
{
    const struct {
        const char *how;
        Qt::MouseButton button;
        QPoint releaseAt;
        int down, up, clicks;
    } cases[] = {
        {"released inside", Qt::LeftButton, QPoint(5, 5), 1, 1, 1},
        // Dragged off before the release: the press shows and ends, but nothing is run.
        {"released outside", Qt::LeftButton, QPoint(90, 15), 1, 1, 0},
        {"released above", Qt::LeftButton, QPoint(30, -4), 1, 1, 0},
        {"right button", Qt::RightButton, QPoint(5, 5), 0, 0, 0},
    };
    for (const auto &c : cases) {
        const Signals s = PressAndRelease<W>(c.button, c.releaseAt);
        EXPECT_EQ(s.down, c.down) << what << ", " << c.how;
        EXPECT_EQ(s.up, c.up) << what << ", " << c.how;
        EXPECT_EQ(s.clicks, c.clicks) << what << ", " << c.how;
    }

    // The second press of a double click is a press as well: a double click clicks twice.
    W w;
    w.resize(60, 30);
    w.show();
    QSignalSpy down(&w, &W::mouseDown), up(&w, &W::mouseUp), clicked(&w, &W::clicked);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                              QEvent::MouseButtonRelease}) {
        const QPointF at(30, 15);
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, at, w.mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(&w, &e);
    }
    EXPECT_EQ(down.count(), 2) << what << ", double click";
    EXPECT_EQ(up.count(), 2) << what << ", double click";
    EXPECT_EQ(clicked.count(), 2) << what << ", double click";
}

} // namespace

// A picture or a link runs its command only when the left button goes up over it.
TEST(Pictures, PicturesAndLinksClickOnlyWhenReleasedOverThem)
{
    ExpectClickRules<TImage>("picture");
    ExpectClickRules<TLinkLabel>("link");
}

// Every picture that names the maker gets the maker's details, and no placeholder is left to be
// drawn as it is (a misspelt one would be).
TEST(MakerDetails, EveryPictureThatNamesTheMakerShowsItsDetails)
{
    const QRegularExpression placeholder(QStringLiteral("@[A-Z_]+@"));
    int withDetails = 0;
    QDirIterator it(QStringLiteral(":/"), {QStringLiteral("*.svg")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        const QByteArray svg = f.readAll();
        if (!svg.contains("@MAKER_"))
            continue;
        ++withDetails;
        const QByteArray shown = shared::WithMakerDetails(svg);
        EXPECT_FALSE(placeholder.match(QString::fromUtf8(shown)).hasMatch()) << path.toStdString();
        EXPECT_FALSE(shown.contains("https://")) << path.toStdString();
        EXPECT_TRUE(QSvgRenderer(shown).isValid()) << path.toStdString();
    }
    // The start window's site link and the information and splash banners.
    EXPECT_GE(withDetails, 3);
}
