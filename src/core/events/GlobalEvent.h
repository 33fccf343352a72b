#pragma once

#include "core/events/Event.h"
#include "engine/base/ClassWide.h"

namespace Inkvale::Core {

/// A class-wide deferred event, declared as `struct CoinDropped : GlobalEvent<CoinDropped, int> {};`.
template <class Class, class... Args>
class GlobalEvent {
public:
    static void Subscribe(auto... handler) { ClassWide<Instance>().Subscribe(handler...); }
    static void Unsubscribe(auto... handler) { ClassWide<Instance>().Unsubscribe(handler...); }
    static void Register(Args... args) { ClassWide<Instance>().Register(std::move(args)...); }

private:
    struct Instance : Event<Args...> {};
};

/// A class-wide deferred event that holds each handler at most once.
template <class Class, class Argument>
class SingleSubscriptionEvent : public GlobalEvent<Class, Argument> {
public:
    static void Subscribe(auto... handler) {
        GlobalEvent<Class, Argument>::Unsubscribe(handler...);
        GlobalEvent<Class, Argument>::Subscribe(handler...);
    }
};

}  // namespace Inkvale::Core
