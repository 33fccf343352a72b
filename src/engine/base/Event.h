#pragma once

#include "engine/base/Handler.h"

namespace Inkvale {

/// What events of every signature share.
class EventBase {
public:
    constexpr EventBase() = default;
    /// Subscriptions belong to one event, so a copy starts without any.
    EventBase(const EventBase&) {}
    EventBase& operator=(const EventBase&) { return *this; }
    ~EventBase() { Clear(); }

    /// Removes every handler of the owner. It is the only way to remove a lambda.
    template <class Owner>
    void RemoveAll(const Owner* owner) {
        UnsubscribeOwner(LifetimeOf(owner));
    }

    void Clear();
    bool HasHandlers() const { return handlers.HasLiveHandler(); }

    /// The subscriptions of all events together, for leak checks.
    static std::size_t SubscriptionCount();

protected:
    void Subscribe(Handler handler);
    void Unsubscribe(const Handler& handler);
    void UnsubscribeOwner(const Lifetime& owner);
    /// The owner of class-wide handlers; it goes with the class-wide state.
    static const Object* ClassWideOwner();

    HandlerList handlers;
};

/// Runs its handlers in subscription order, over a snapshot: one removed during a raise still runs in it. Duplicates
/// count and removal takes the newest. A handler whose owner is gone is never called, and subscribing keeps nobody
/// alive. A handler takes all of the arguments or none; an exception ends only that handler.
template <class... Args>
class Event : public EventBase {
    using Factory = HandlerFactory<Args...>;

public:
    /// `function` is a method of the owner, or a lambda, which may then capture the owner.
    template <class Owner, class Function>
    void Add(Owner* owner, Function function) {
        if (owner != nullptr) Subscribe(Factory::Bind(owner, std::move(function)));
    }

    /// Adds the method unless it is subscribed already.
    template <class Owner, class Method>
    void AddOnce(Owner* owner, Method method) {
        if (!Contains(owner, method)) Add(owner, method);
    }

    template <class Owner, class Method>
    void Remove(Owner* owner, Method method) {
        static_assert(std::is_member_function_pointer_v<Method>, "a lambda is removed with RemoveAll");
        Unsubscribe(Factory::Bind(owner, method));
    }

    template <class Owner, class Method>
    bool Contains(Owner* owner, Method method) const {
        return handlers.Contains(Factory::Bind(owner, method));
    }

    /// Subscribes a class-wide function.
    template <class... Parameters>
    void Add(void (*function)(Parameters...)) {
        Subscribe(Factory::Bind(ClassWideOwner(), function));
    }

    template <class... Parameters>
    void Remove(void (*function)(Parameters...)) {
        Unsubscribe(Factory::Bind(ClassWideOwner(), function));
    }

    void Raise(Args... args) const { Factory::Call(handlers, args...); }
};

}  // namespace Inkvale
