/*
 * Shows and hides a banner through the first service that has one, keeping hold of the implementor
 * that was asked so that the hide reaches the same one.
 */
#include "foundation/ads/controllers/BannerController.h"

#include "foundation/diagnostics/CustomDebug.h"

namespace Inkvale {

void BannerController::ShowBanner(const std::string& placement, AdCallback callback) {
    if (!placement.empty()) advertisingPlacement = placement;
    // A repeated request is answered at once and reaches no service, but its placement has already
    // replaced the old one for later clicks.
    if (isShowing) return callback(AdActionResultType::Success);
    activeBanner = FindAvailable().As<BannerModuleImplementor>();
    if (!activeBanner) return callback(AdActionResultType::NotAvailable);
    advertisingHideCallback = std::move(callback);
    isShowing = true;
    activeBanner->ShowBanner(advertisingPlacement);
}

void BannerController::HideBanner(const AdCallback& callback) {
    if (isShowing && !activeBanner) {
        callback(AdActionResultType::Error);
        return CustomDebug::LogError("No active banner showing");
    }
    // Flag and reference are both cleared before the call, so reports raised during it see no
    // active banner. With nothing on show, the answer is still Success.
    if (std::exchange(isShowing, false)) std::exchange(activeBanner, nullptr)->HideBanner();
    callback(AdActionResultType::Success);
}

void BannerController::AdvertisingService_OnAdShow(const AdReport& report) {
    AdvertisingController::AdvertisingService_OnAdShow(report);
    advertisingHideCallback.Take()(report.result);
}

}  // namespace Inkvale
