/*
 * Runs a cycle of load, show and hide for one interstitial ad unit, and each hide starts the next
 * load. The flag isWatched carries the payment from the revenue callback to the hide callback,
 * which turns it into the reported result.
 */
#include "foundation/ads/mediation/MaxInterstitialModuleImplementor.h"

#include "engine/base/Log.h"
#include "foundation/ads/mediation/PnMaxSettings.h"
#include "platform/Platform.h"

namespace Inkvale {

MaxInterstitialModuleImplementor::MaxInterstitialModuleImplementor(IAdvertisingService& service)
    : MaxModuleImplementor(service, PnMaxSettings::Instance()->InterstitialId) {
    MediationCallbacks& callbacks = Platform::Mediation().interstitial;
    SubscribeTo(callbacks);
    callbacks.OnHidden.Add(this, &MaxInterstitialModuleImplementor::Sdk_OnHidden);
    callbacks.OnRevenuePaid.Add(this, &MaxInterstitialModuleImplementor::Sdk_OnRevenuePaid);
}

void MaxInterstitialModuleImplementor::ShowInterstitial(const std::string& placementName) {
    // The loaded ad is used up by this show, so the unit counts as unavailable until another has
    // loaded. Clearing isWatched keeps the previous ad's payment from counting for this one.
    isLoaded = false;
    isWatched = false;
    Platform::Mediation().ShowInterstitial(adUnit, placementName);
}

void MaxInterstitialModuleImplementor::LoadInterstitial() {
    BeginLoad();
    Log::Info("[MaxInterstitialModuleImplementor - LoadInterstitial] {}", adUnit);
    Platform::Mediation().LoadInterstitial(adUnit);
    Invoke_OnAdRequested(adUnit);
}

void MaxInterstitialModuleImplementor::Sdk_OnRevenuePaid(const MediationImpression& impression) {
    Log::Info("---> Inter1 revenue paid {}", impression.revenue);
    isWatched = true;
    ReportRevenue(impression);
}

void MaxInterstitialModuleImplementor::Sdk_OnHidden() {
    // The next load is requested before the hide is reported, and it leaves isWatched alone, so
    // the result below still belongs to the ad that closed.
    LoadInterstitial();
    Invoke_OnAdHide(isWatched ? AdActionResultType::Success : AdActionResultType::Skip, "", adUnit);
}

}  // namespace Inkvale
