/*
 * Gets the advertising identifier from the device, or from a store-specific source when the device
 * does not accept the request, and caches it in one field. Start-up and the asynchronous variant
 * both go through the callback variant, so that method alone writes the cache.
 */
#include "foundation/device/AdvertisingIdentifierService.h"

#include "foundation/appinfo/PlatformInfo.h"
#include "foundation/device/DeviceInfo.h"
#include "foundation/device/IHuaweiServices.h"
#include "foundation/native/PnAndroidJavaSingletone.h"
#include "foundation/native/Utilities.h"
#include "foundation/services/Services.h"
#include "platform/IDevice.h"

namespace Inkvale {

namespace {

std::string IdentifierOfStore() {
    if (PlatformInfo::AndroidTarget() == AndroidTarget::Amazon) {
        return PnAndroidJavaSingletone<Utilities>::CallStatic<std::string>("UtilitiesGetAmazonAdvertisingId");
    }
    if (PlatformInfo::AndroidTarget() == AndroidTarget::Huawei) {
        const Ref<IHuaweiServices> services = Services::GetService<IHuaweiServices>();
        std::string identifier = services ? services->GetAdvertisingIdentifier() : "";
        // A missing service and an empty identifier end alike: control falls through to the
        // default identifier.
        if (!identifier.empty()) return identifier;
    }
    return std::string(DeviceInfo::DefaultAdvertisingId);
}

}  // namespace

void AdvertisingIdentifierService::InitializeService(IServiceContainer&, Callback<> onCompleteCallback, ErrorCallback) {
    // The empty callback is enough, because this call is made only to fill the cache.
    GetAdvertisingIdentifier({});
    onCompleteCallback();
}

void AdvertisingIdentifierService::GetAdvertisingIdentifier(Callback<std::string> callback, bool shouldResetCachedId) {
    if (shouldResetCachedId) advertisingIdentifier.clear();
    // Empty means not cached. The default identifier is not empty, so once delivered it is served
    // from here until a reset.
    if (!advertisingIdentifier.empty()) return callback(advertisingIdentifier);

    const Callback<std::string> deliver(this, [this, callback](const std::string& identifier) {
        // The cache is written before the callback runs; the asynchronous variant relies on this
        // when it reads the field after its flag is set.
        advertisingIdentifier = identifier;
        callback(identifier);
    });
    const bool isAccepted = Platform::Device().RequestAdvertisingIdentifier(
        [deliver](const AdvertisingIdentity& identity) { deliver(identity.identifier); });
    if (!isAccepted) deliver(IdentifierOfStore());
}

Future<std::string> AdvertisingIdentifierService::GetAdvertisingIdentifierAsync(int delay, bool shouldResetCachedId) {
    // Shared with the callback, so the flag still exists if the answer comes after the coroutine's
    // frame is gone.
    const auto isAnswered = std::make_shared<bool>(false);
    GetAdvertisingIdentifier([isAnswered] { *isAnswered = true; }, shouldResetCachedId);
    while (!*isAnswered) co_await Delay(delay);
    co_return advertisingIdentifier;
}

}  // namespace Inkvale
