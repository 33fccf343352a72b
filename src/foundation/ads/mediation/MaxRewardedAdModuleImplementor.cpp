/*
 * Connects the SDK's rewarded video callbacks to the shared load cycle, and chooses how a closed
 * video is reported. The constructor only subscribes, so the first video needs a call to
 * LoadRewardedAd; after that, closing a video loads the next. The flag isWatched carries the
 * outcome: ShowVideo clears it, the reward sets it, and closing reads it.
 */
#include "foundation/ads/mediation/MaxRewardedAdModuleImplementor.h"

#include "engine/base/Log.h"
#include "foundation/ads/mediation/PnMaxSettings.h"
#include "platform/Platform.h"

namespace Inkvale {

MaxRewardedAdModuleImplementor::MaxRewardedAdModuleImplementor(IAdvertisingService& service)
    : MaxModuleImplementor(service, PnMaxSettings::Instance()->RewardedId) {
    MediationCallbacks& callbacks = Platform::Mediation().rewarded;
    SubscribeTo(callbacks);
    callbacks.OnRevenuePaid.Add(this, &MaxRewardedAdModuleImplementor::Sdk_OnRevenuePaid);
    callbacks.OnHidden.Add(this, &MaxRewardedAdModuleImplementor::Sdk_OnHidden);
    callbacks.OnRewardReceived.Add(this, &MaxRewardedAdModuleImplementor::Sdk_OnRewardReceived);
}

void MaxRewardedAdModuleImplementor::ShowVideo(const std::string& placementName) {
    Log::Info("[MaxRewardedAdModuleImplementor - ShowVideo] {}", adUnit);
    // The video is used up by showing it, so IsVideoAvailable stays false until another load
    // succeeds.
    isLoaded = false;
    isWatched = false;
    Platform::Mediation().ShowRewardedAd(adUnit, placementName);
}

void MaxRewardedAdModuleImplementor::LoadRewardedAd() {
    BeginLoad();
    Platform::Mediation().LoadRewardedAd(adUnit);
    Invoke_OnAdRequested(adUnit);
}

void MaxRewardedAdModuleImplementor::Sdk_OnRevenuePaid(const MediationImpression& impression) {
    Log::Info("---> Rewarded1 revenue {}", impression.revenue);
    ReportRevenue(impression);
}

void MaxRewardedAdModuleImplementor::Sdk_OnRewardReceived() {
    isWatched = true;
    Invoke_OnAdHide(AdActionResultType::Success, "", adUnit);
}

void MaxRewardedAdModuleImplementor::Sdk_OnHidden() {
    LoadRewardedAd();
    // When the reward came first, Success has already been reported and closing adds nothing;
    // without a reward the video counts as skipped.
    if (!isWatched) Invoke_OnAdHide(AdActionResultType::Skip, "", adUnit);
}

}  // namespace Inkvale
