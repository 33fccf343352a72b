/*
 * Drives the banner of one ad unit through the mediation SDK. The constructor subscribes to the
 * SDK's banner callbacks, LoadBanner configures and creates the banner, and ShowBanner and
 * HideBanner then switch its visibility by the same ad unit id.
 */
#include "foundation/ads/mediation/MaxBannerModuleImplementor.h"

#include "engine/base/Log.h"
#include "foundation/ads/mediation/PnMaxSettings.h"
#include "platform/Platform.h"

namespace Inkvale {

// The settings instance is dereferenced in the initializer list, so it has to exist before this
// object is made.
MaxBannerModuleImplementor::MaxBannerModuleImplementor(IAdvertisingService& service)
    : MaxModuleImplementor(service, PnMaxSettings::Instance()->BannerId) {
    MediationCallbacks& callbacks = Platform::Mediation().banner;
    callbacks.OnRevenuePaid.Add(this, [this](const MediationImpression& impression) { ReportRevenue(impression); });
    SubscribeTo(callbacks);
}

void MaxBannerModuleImplementor::ShowBanner(const std::string&) {
    Platform::Mediation().ShowBanner(adUnit);
    ReportShown();
}

void MaxBannerModuleImplementor::HideBanner() {
    Platform::Mediation().HideBanner(adUnit);
    Invoke_OnAdHide(AdActionResultType::Success, "", adUnit);
}

void MaxBannerModuleImplementor::LoadBanner() {
    BeginLoad();
    Log::Info("[MaxBannerModuleImplementor - LoadBanner] {}", adUnit);

    const PnMaxSettings& settings = *PnMaxSettings::Instance();
    IMediationSdk& sdk = Platform::Mediation();
    // A width of 0 or less is not passed on, which leaves the width to the SDK.
    if (const int width = sdk.IsTablet() ? settings.TabletBannerWidth : settings.PhoneBannerWidth; width > 0)
        sdk.SetBannerWidth(adUnit, width);
    // The SDK takes extra parameters as text, so each flag is sent as the word true or false.
    const auto setFlag = [&](const std::string& key, bool value) {
        sdk.SetBannerExtraParameter(adUnit, key, value ? "true" : "false");
    };
    setFlag("adaptive_banner", settings.EnableAdaptiveBanners);
    setFlag("force_banner", settings.ForceBanners);
    setFlag("should_stop_auto_refresh_on_ad_expand", settings.ShouldStopAutoRefreshOnAdExpand);
    // Creation comes last, after the width and the flags have been handed over.
    sdk.CreateBanner(adUnit, settings.BannerPosition);
}

}  // namespace Inkvale
