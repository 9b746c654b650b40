/*
 * Checks the event hook: a call that runs on chosen event types before they reach their object.
 * The call can keep an event from the object by returning true, and it stops when the hook is
 * deleted or its object goes.
 */
#include "TestEnv.h"
#include "forms/EventHook.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <vector>

namespace {

// Counts the events of the types it is asked about that reach it.
class Target : public QObject {
public:
    std::vector<QEvent::Type> reached;
    bool event(QEvent *e) override
    {
        // Only types from QEvent::User up are recorded, so Qt's own events stay out of the list.
        if (e->type() >= QEvent::User)
            reached.push_back(e->type());
        return QObject::event(e);
    }
};

const auto kOne = QEvent::Type(QEvent::User + 1), kTwo = QEvent::Type(QEvent::User + 2),
           kOther = QEvent::Type(QEvent::User + 3);

void Send(QObject *to, QEvent::Type type)
{
    QEvent e(type);
    QCoreApplication::sendEvent(to, &e);
}

} // namespace

TEST(EventHook, SeesItsTypesFirstAndKeepsThoseItAnswersTrueTo)
{
    Target target;
    std::vector<QEvent::Type> seen;
    forms::OnEvents(&target, {kOne, kTwo}, [&](QEvent *e) {
        seen.push_back(e->type());
        return e->type() == kTwo;
    });
    for (QEvent::Type t : {kOne, kTwo, kOther})
        Send(&target, t);
    EXPECT_EQ(seen, (std::vector<QEvent::Type>{kOne, kTwo})) << "only the hooked types";
    EXPECT_EQ(target.reached, (std::vector<QEvent::Type>{kOne, kOther})) << "kTwo kept from the target";
}

TEST(EventHook, GoesWithItsTargetOrWhenDeleted)
{
    QPointer<QObject> hook;
    int calls = 0;
    {
        Target target;
        hook = forms::OnEvent(&target, kOne, [&](QEvent *) {
            ++calls;
            return false;
        });
        Send(&target, kOne);
        EXPECT_EQ(calls, 1);
        // Deleting the hook through the QPointer stops its calls at once.
        delete hook.data();
        Send(&target, kOne);
        EXPECT_EQ(calls, 1) << "a deleted hook calls nothing";
        // This second hook is left alive; leaving the block destroys the target, and the QPointer
        // turning null shows the hook went with it.
        hook = forms::OnEvent(&target, kOne, [](QEvent *) { return false; });
    }
    EXPECT_TRUE(hook.isNull()) << "the hook goes with its target";
}
