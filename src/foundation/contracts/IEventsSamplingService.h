#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Inkvale {

/// Tells each analytics service which events to drop. The game registers none, so nothing is dropped.
class IEventsSamplingService {
public:
    virtual ~IEventsSamplingService() = default;

    virtual bool IsBlockingEventsEnabledForModule(std::string_view moduleName) const = 0;
    virtual std::vector<std::string> FindBlockedEventsListForModule(std::string_view moduleName) const = 0;
};

}  // namespace Inkvale
