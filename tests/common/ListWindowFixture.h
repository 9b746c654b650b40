#pragma once
// What the tests of the list windows share: records built from field texts and small archives
// (RecordFixture.h), reading any control of a card by name, a real double click on a list line,
// and a test that holds one list window.
#include "RecordFixture.h"
#include "TestEnv.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <functional>
#include <memory>

namespace listfix {

// The text of root's edit field, combo or label of that name.
inline QString ControlText(const QWidget *root, const QString &name)
{
    QWidget *w = root->findChild<QWidget *>(name);
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    if (auto *c = qobject_cast<QComboBox *>(w))
        return c->currentText();
    if (auto *l = qobject_cast<QLabel *>(w))
        return l->text();
    return QStringLiteral("<missing %1>").arg(name);
}

// Double-clicks line row of a shown list window's lstRecords.
inline void DoubleClickRow(QListView *view, int row)
{
    view->doItemsLayout();
    const QRect r = view->visualRect(view->model()->index(row, 0));
    const QPoint at(r.left() + 20, r.center().y());
    // As a real double click: the first press selects the line.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

// A test of the list window W, opened by open() as its opener shows it.
template <class W>
class ListWindowTest : public AppTest {
protected:
    void TearDown() override
    {
        win.reset();
        AppTest::TearDown();
    }
    // Shown as a user sees it: on the screen, with what it does once there done. opener hands
    // the fresh window what its opener hands it.
    void open(const std::function<void(W &)> &opener = {})
    {
        win = std::make_unique<W>();
        if (opener)
            opener(*win);
        win->show();
        [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(win.get());
        QCoreApplication::processEvents();
    }
    // Characters [from, from + length) of each line, trimmed, in list order.
    QStringList column(int from, int length) const
    {
        QStringList out;
        for (const QString &l : win->list().texts())
            out.append(l.mid(from, length).trimmed());
        return out;
    }
    QListView *listView() const { return win->template findChild<QListView *>(QStringLiteral("lstRecords")); }
    QPushButton *button(const char *name) const
    {
        return win->template findChild<QPushButton *>(QString::fromLatin1(name));
    }
    QLineEdit *txtTrova() const { return win->template findChild<QLineEdit *>(QStringLiteral("txtTrova")); }

    std::unique_ptr<W> win;
};

} // namespace listfix
