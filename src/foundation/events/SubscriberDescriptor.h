#pragma once

#include <functional>
#include <optional>
#include <typeindex>

#include "engine/base/Future.h"
#include "engine/base/Ref.h"
#include "foundation/events/IEvent.h"

namespace Inkvale {

/// The work that a subscriber still has under way when it returns, if any.
using PendingWork = std::optional<Future<>>;

/// An Object that handles notices of type T.
template <class T>
class IEventSubscriber {
public:
    virtual ~IEventSubscriber() = default;
    virtual PendingWork OnHandleEventAsync(const T& notice) = 0;
};

/// A function that handles notices of type T. Copies of one are the same subscriber.
template <class T>
class EventFunction {
public:
    EventFunction() = default;
    template <std::invocable<const T&> Function>
    EventFunction(Function handle) : function(std::make_shared<Erased>(std::move(handle))) {}

private:
    friend class SubscriberDescriptor;
    using Erased = std::function<PendingWork(const T&)>;

    std::shared_ptr<Erased> function;
};

/// A published notice with its type erased.
struct Notice {
    template <class T>
    static Notice Of(const T& notice) {
        return {typeid(T), &notice,
                [](Object& object) { return dynamic_cast<IEventSubscriber<T>*>(&object) != nullptr; },
                [](Object& object, const void* value) {
                    return dynamic_cast<IEventSubscriber<T>&>(object).OnHandleEventAsync(*static_cast<const T*>(value));
                },
                &SubscriberCall<T>};
    }

    std::type_index type;
    const void* value;
    bool (*isHandledBy)(Object& subscriber);
    PendingWork (*passToObject)(Object& subscriber, const void* value);
    PendingWork (*passToFunction)(void* function, const void* value);

private:
    template <class T>
    static PendingWork SubscriberCall(void* function, const void* value) {
        return (*static_cast<std::function<PendingWork(const T&)>*>(function))(*static_cast<const T*>(value));
    }
};

/// One subscriber, and the token of its subscription: equal descriptors mean the same subscription. It does not keep
/// a subscribing object alive.
class SubscriberDescriptor {
public:
    /// The null token.
    SubscriberDescriptor() = default;

    /// For notices of type T alone.
    template <class T>
    SubscriberDescriptor(IEventSubscriber<T>* subscriber) : type(typeid(T)), object(LifetimeOf(subscriber)) {}

    /// The function is dropped when its owner, if it has one, is gone.
    template <class T>
    SubscriberDescriptor(const EventFunction<T>& subscriber, Lifetime owner = {})
        : type(typeid(T)), object(owner), function(subscriber.function) {}

    /// For every type of notice that the object has an IEventSubscriber for.
    static SubscriberDescriptor ForAllNotices(Object* subscriber);

    explicit operator bool() const { return function || object.IsSet(); }
    bool operator==(const SubscriberDescriptor&) const = default;

    bool IsOrphan() const { return object.IsSet() && !object.IsAlive(); }
    bool HandlesEvent(const Notice& notice) const;
    /// Only for a notice that it handles.
    PendingWork PublishEventAsync(const Notice& notice) const;

private:
    std::optional<std::type_index> type;
    Lifetime object;
    std::shared_ptr<void> function;
};

using ISubscriptionToken = SubscriberDescriptor;

}  // namespace Inkvale
