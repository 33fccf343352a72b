#pragma once

#include <tuple>

#include "core/events/NotifierEvents.h"
#include "engine/base/Event.h"

namespace Inkvale::Core {

/// A deferred event. Each registration keeps its own arguments, which are used up also when nobody listens.
template <class... Args>
class Event : public IEvent {
public:
    /// A handler is an owner and a method, or a class-wide function.
    void Subscribe(auto... handler) { actions.Add(handler...); }
    void Unsubscribe(auto... handler) { actions.Remove(handler...); }

    void Register(Args... args) {
        arguments.emplace_back(std::move(args)...);
        NotifierEvents::Register(this);
    }

    void Notify() override {
        const std::tuple<Args...> oldest = std::move(arguments.front());
        arguments.pop_front();
        std::apply([this](const Args&... args) { actions.Raise(args...); }, oldest);
    }

private:
    Inkvale::Event<Args...> actions;
    std::deque<std::tuple<Args...>> arguments;
};

}  // namespace Inkvale::Core
