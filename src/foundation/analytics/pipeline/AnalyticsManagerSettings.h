#pragma once

#include "foundation/analytics/pipeline/IAnalyticsService.h"

namespace Inkvale {

/// The services that the processor starts, in order.
class IAnalyticsManagerSettings {
public:
    virtual ~IAnalyticsManagerSettings() = default;

    std::vector<std::shared_ptr<IAnalyticsService>> Services;
};

class AnalyticsManagerSettings final : public Object, public IAnalyticsManagerSettings {
public:
    /// Makes the attribution and the events' backend, in that order, the services that the analytics manager
    /// starts from.
    static void Register();
};

}  // namespace Inkvale
