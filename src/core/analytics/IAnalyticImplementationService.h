#pragma once

#include <string>

#include "engine/base/OrderedMap.h"

namespace Inkvale {

/// Sends an event to one analytics service directly.
class IAnalyticImplementationService {
public:
    virtual ~IAnalyticImplementationService() = default;

    virtual void LogEvent(const std::string& eventName, const OrderedMap<std::string, std::string>& parameters) = 0;
};

}  // namespace Inkvale
