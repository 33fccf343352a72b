#pragma once

#include "foundation/data/IAbTestData.h"
#include "foundation/services/IInitializableService.h"

namespace Inkvale {

struct RemoteAvailabilityAbTestData : IAbTestData {
    bool isApplicationEnabled = true;
};

/// Halts the start-up when the A/B data says that the game may not run here.
class RemoteAvailabilityService final : public Object, public IInitializableService {
public:
    static InitQueueServiceAttribute InitQueueService() { return {3}; }

    void InitializeService(IServiceContainer& container, Callback<> onCompleteCallback,
                           ErrorCallback onErrorCallback) override;
    bool HaltsStartUpOnFailure() const override { return isRefused; }

private:
    bool isRefused = false;
};

}  // namespace Inkvale
