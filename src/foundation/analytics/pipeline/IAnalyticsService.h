#pragma once

#include "foundation/analytics/pipeline/EventLoggers.h"
#include "foundation/services/IInitializable.h"

namespace Inkvale {

/// The wrapper of one analytics SDK.
class IAnalyticsService : public General::IInitializable, public IEventLogger, public IUserPropertySetter {
public:
    virtual bool IsAsyncWorkAvailable() const = 0;
    virtual void SetDeviceId(const std::string& deviceId) = 0;
};

}  // namespace Inkvale
