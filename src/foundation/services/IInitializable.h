#pragma once

#include "engine/base/Event.h"
#include "foundation/services/InitializationStatus.h"

namespace Inkvale::General {

/// The wrapper of one SDK, as a ServicesInitializer starts it. An implementor is also an Object.
class IInitializable {
public:
    virtual ~IInitializable() = default;

    /// True has SetUserConsent and Initialize run on a pool thread, after PreInitialize on the main one.
    virtual bool IsAsyncInitializationEnabled() const = 0;
    virtual void PreInitialize() = 0;
    virtual void SetUserConsent(bool isConsentAvailable) = 0;
    virtual void Initialize() = 0;

    /// Raise it when the SDK has answered, on any thread.
    Event<IInitializable*, InitializationStatus> OnServiceInitialized;
};

}  // namespace Inkvale::General
