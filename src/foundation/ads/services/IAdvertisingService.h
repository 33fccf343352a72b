#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "foundation/services/IInitializable.h"

namespace Inkvale {

class EventAdsImplementor;

/// The wrapper of one ad SDK. It offers an implementor for each module that it supports.
class IAdvertisingService : public General::IInitializable {
public:
    virtual bool IsSupportedByCurrentPlatform() const = 0;
    virtual std::string ServiceName() const = 0;
    /// The same ones from its construction on.
    virtual std::vector<Ref<EventAdsImplementor>> SupportedAdsModules() = 0;
};

/// An implementor that its service must start.
class IAdsInitializer {
public:
    virtual ~IAdsInitializer() = default;
    virtual void Initialize() = 0;
};

}  // namespace Inkvale
