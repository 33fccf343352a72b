/*
 * Queues events as they are registered and empties the queue on OnLateUpdate, notifying each in
 * turn.
 */
#include "core/events/NotifierEvents.h"

#include "core/lifecycle/BehaviourLifecycle.h"
#include "engine/base/ClassWide.h"

namespace Inkvale::Core {

NotifierEvents::NotifierEvents() {
    BehaviourLifecycle::OnLateUpdate.Add(this, &NotifierEvents::BehaviourLifecycle_OnLateUpdate);
}

void NotifierEvents::Register(IEvent* event) {
    ClassWide<NotifierEvents>().events.emplace_back(event);
}

void NotifierEvents::BehaviourLifecycle_OnLateUpdate() {
    while (!events.empty()) {
        // Taken off the queue before Notify, because a handler may register more events and so
        // change the queue.
        const Ref<IEvent> event = events.front();
        events.pop_front();
        if (event) event->Notify();
    }
}

}  // namespace Inkvale::Core
