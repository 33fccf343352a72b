#pragma once

#include "foundation/device/IAdvertisingIdentifier.h"
#include "foundation/services/IInitializableService.h"

namespace Inkvale {

/// Fetches the advertising identifier at start-up, which does not wait for it, and keeps it.
class AdvertisingIdentifierService final : public Object, public IAdvertisingIdentifier, public IInitializableService {
public:
    static InitQueueServiceAttribute InitQueueService() { return {-20000, ServiceType::Of<IAdvertisingIdentifier>()}; }

    void InitializeService(IServiceContainer& container, Callback<> onCompleteCallback,
                           ErrorCallback onErrorCallback) override;

    void GetAdvertisingIdentifier(Callback<std::string> callback, bool shouldResetCachedId = false) override;
    Future<std::string> GetAdvertisingIdentifierAsync(int delay = 100, bool shouldResetCachedId = false) override;

private:
    std::string advertisingIdentifier;
};

}  // namespace Inkvale
