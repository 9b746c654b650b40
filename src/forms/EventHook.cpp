/*
 * Attaches a function to chosen event types of an object: each hook is a child of its target and
 * filters the target's events, so it is destroyed together with the target.
 */
#include "forms/EventHook.h"

#include <QObject>
#include <algorithm>
#include <utility>
#include <vector>

namespace forms {
namespace {

class EventHook : public QObject {
public:
    EventHook(QObject *target, std::initializer_list<QEvent::Type> types, EventHandler handler)
        : QObject(target), m_types(types), m_handler(std::move(handler))
    {
        target->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *e) override
    {
        // The handler runs only for a listed type, and the event is stopped only when the handler
        // returns true.
        return std::find(m_types.begin(), m_types.end(), e->type()) != m_types.end() && m_handler(e);
    }

private:
    std::vector<QEvent::Type> m_types;
    EventHandler m_handler;
};

} // namespace

QObject *OnEvents(QObject *target, std::initializer_list<QEvent::Type> types, EventHandler handler)
{
    return new EventHook(target, types, std::move(handler));
}

QObject *OnEvent(QObject *target, QEvent::Type type, EventHandler handler)
{
    return OnEvents(target, {type}, std::move(handler));
}

} // namespace forms
