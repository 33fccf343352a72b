/*
 * Keeps bound handlers in the order they were added and calls those whose owner is still alive.
 */
#pragma once

#include <algorithm>

#include "engine/base/Handler.h"

namespace Inkvale::Framework {

/// Like an Event, except that a subscriber's error ends the raise and reaches the caller.
class HostEvent {
public:
    template <class Owner, class Function>
    void Add(Owner* owner, Function function) {
        handlers.push_back(HandlerFactory<>::Bind(owner, std::move(function)));
    }

    template <class Owner, class Method>
    void Remove(Owner* owner, Method method) {
        const Handler unwanted = HandlerFactory<>::Bind(owner, method);
        const auto newest =
            std::find_if(handlers.rbegin(), handlers.rend(), [&](const Handler& own) { return own.IsSame(unwanted); });
        // A reverse iterator's base is the element after it, so one step further gives the handler
        // itself. Among duplicates, just the newest goes.
        if (newest != handlers.rend()) handlers.erase(std::next(newest).base());
    }

    void Raise() const {
        // The copy lets a handler add or remove subscribers during the raise; such changes count
        // from the next raise.
        for (const Handler& handler : std::vector(handlers)) {
            if (handler.owner.IsAlive()) handler.call(handler, nullptr);
        }
    }

private:
    std::vector<Handler> handlers;
};

}  // namespace Inkvale::Framework
