#include "TestEnv.h"
#include "forms/ShowHandler.h"

#include <QApplication>
#include <QDialog>
#include <QList>
#include <QPoint>
#include <QShowEvent>
#include <QtTest/qtestspontaneevent.h>

namespace {

// A dialog that notes where it stands each time its show handler runs.
class NotingDialog : public forms::WithShowHandler<QDialog> {
public:
    explicit NotingDialog(QWidget *owner) : WithShowHandler<QDialog>(owner)
    {
        onShow([this] { shownAt.append(pos()); });
    }
    QList<QPoint> shownAt;
};

} // namespace

// The handler runs at every show the program asks for, once the dialog has placed itself over
// its owner; a show from the window system alone (a window restored from an icon) runs nothing,
// so that a card is not cleared then.
TEST(ShowHandler, RunsAtEachProgramShowOnceThePlaceIsSetAndNotForTheWindowSystem)
{
    QWidget owner;
    owner.setGeometry(100, 100, 500, 400);
    owner.show();
    NotingDialog dialog(&owner);
    dialog.resize(100, 60);

    dialog.show();
    ASSERT_EQ(dialog.shownAt.size(), 1);
    EXPECT_NE(dialog.shownAt[0], QPoint(0, 0));
    EXPECT_EQ(dialog.shownAt[0], dialog.pos());

    dialog.hide();
    dialog.show();
    EXPECT_EQ(dialog.shownAt.size(), 2);

    // Handed to the window as the window system's own (sending would clear the mark).
    QShowEvent restored;
    QSpontaneKeyEvent::setSpontaneous(&restored);
    static_cast<QObject &>(dialog).event(&restored);
    EXPECT_EQ(dialog.shownAt.size(), 2);
}
