#pragma once

#include <deque>

#include "engine/base/Ref.h"

/// Deferred events: one is registered now and delivered late in the frame, in the order of registration.
namespace Inkvale::Core {

/// One kind of deferred event, with its registrations waiting in order.
class IEvent : public Object {
public:
    /// Delivers its oldest registration.
    virtual void Notify() = 0;
};

/// The queue of registered events. One that a handler registers is delivered in the same step.
class NotifierEvents final : public Object {
public:
    NotifierEvents();

    static void Register(IEvent* event);

private:
    void BehaviourLifecycle_OnLateUpdate();

    std::deque<Ref<IEvent>> events;
};

}  // namespace Inkvale::Core
