#pragma once

#include <mutex>

#include "engine/base/Event.h"

namespace Inkvale {

/// An event whose source is connected only when somebody subscribes: `connect` runs ahead of every Add.
template <class... Args>
class OnDemandEvent : private Event<Args...> {
    using Base = Event<Args...>;

public:
    constexpr explicit OnDemandEvent(void (*connect)()) : connect(connect) {}

    template <class... Handler>
    void Add(Handler... handler) {
        const std::scoped_lock lock(subscriberLock);
        connect();
        Base::Add(std::move(handler)...);
    }

    template <class... Handler>
    void Remove(Handler... handler) {
        const std::scoped_lock lock(subscriberLock);
        Base::Remove(handler...);
    }

    using Base::HasHandlers;
    using Base::Raise;

private:
    void (*connect)();
    std::mutex subscriberLock;
};

}  // namespace Inkvale
