#pragma once

#include <map>
#include <vector>

#include "core/events/NotifierEvents.h"
#include "engine/base/Event.h"

namespace Inkvale::Core {

/// A deferred event that reaches only the handlers subscribed under the filter it was registered with.
template <class Filter>
class FilteredEvent : public IEvent {
public:
    void Subscribe(const Filter& filter, auto... handler) { actions[filter].Add(handler...); }

    void Unsubscribe(const Filter& filter, auto... handler) {
        actions[filter].Remove(handler...);
        if (!actions[filter].HasHandlers()) actions.erase(filter);
    }

    void Register(Filter filter) {
        filters.push_back(std::move(filter));
        NotifierEvents::Register(this);
    }

    /// Registers the event for each filter that has a handler and passes the test.
    void RegisterWhere(auto passes) {
        for (const auto& [filter, handlers] : actions) {
            if (passes(filter)) Register(filter);
        }
    }

    void Notify() override {
        const auto found = actions.find(filters.front());
        filters.pop_front();
        if (found != actions.end()) found->second.Raise();
    }

private:
    std::map<Filter, Inkvale::Event<>> actions;
    std::deque<Filter> filters;
};

}  // namespace Inkvale::Core
