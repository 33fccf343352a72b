#pragma once

#include "foundation/events/IEventAggregator.h"

namespace Inkvale {

/// The game's one hub of typed notices.
///
///     token = EventDispatcher::Subscribe<DataDeleted>(this, &GameManager::OnDataDeleted);
///     EventDispatcher::Dispatch(DataDeleted{});
class EventDispatcher {
public:
    /// `function` is a method of the owner, or a lambda that may capture it; it takes the notice or nothing, and may
    /// return a Future<>. Every call makes a new subscription, which ends at the latest with its owner.
    template <class T, class Owner, class Function>
    static ISubscriptionToken Subscribe(Owner* owner, Function function) {
        const auto bound = [&] {
            if constexpr (std::is_member_function_pointer_v<Function>) {
                return std::bind_front(function, owner);
            } else {
                return function;
            }
        };
        return Hub().AddSubscriber({Wrap<T>(bound()), LifetimeOf(owner)});
    }

    /// For a function, or a lambda that captures only values, `Ref`s and shares.
    template <class T, class Function>
    static ISubscriptionToken Subscribe(Function function) {
        return Hub().AddSubscriber(Wrap<T>(std::move(function)));
    }

    /// A subscriber's error reaches the caller.
    template <class T>
    static void Dispatch(const T& notice) {
        Hub().PublishEventAsync(notice).Forget();
    }

    static void Unsubscribe(const ISubscriptionToken& token) { Hub().RemoveSubscriber(token); }

private:
    static IEventAggregator& Hub();

    template <class T, class Function>
    static EventFunction<T> Wrap(Function function) {
        if constexpr (!std::is_invocable_v<Function&, const T&>) {
            return Wrap<T>([function](const T&) mutable { return function(); });
        } else if constexpr (std::is_void_v<std::invoke_result_t<Function&, const T&>>) {
            return [function](const T& notice) mutable -> PendingWork {
                function(notice);
                return std::nullopt;
            };
        } else {
            return function;
        }
    }
};

}  // namespace Inkvale
