#pragma once
// One way to act on the events a control receives, in place of a filter class for each rule.
#include <QEvent>
#include <functional>
#include <initializer_list>

class QObject;

namespace forms {

// Called with each event of the hooked types, before the target sees it; true keeps the event
// from the target.
using EventHandler = std::function<bool(QEvent *event)>;

// Hooks handler to the events of the given types that target receives. The hook belongs to
// target and goes with it; deleting the hook it returns (deleteLater from within the handler)
// removes it sooner.
QObject *OnEvents(QObject *target, std::initializer_list<QEvent::Type> types, EventHandler handler);
QObject *OnEvent(QObject *target, QEvent::Type type, EventHandler handler);

} // namespace forms
