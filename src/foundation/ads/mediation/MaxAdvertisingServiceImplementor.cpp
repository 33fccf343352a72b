/*
 * Creates an implementor for each ad format that the settings enable and starts their first loads.
 * The constructor only builds and subscribes them; loading waits for Initialize. A format that is
 * switched off stays a null pointer, which is why Initialize tests each one.
 */
#include "foundation/ads/mediation/MaxAdvertisingServiceImplementor.h"

#include "engine/base/Log.h"
#include "foundation/ads/mediation/MaxBannerModuleImplementor.h"
#include "foundation/ads/mediation/MaxInterstitialModuleImplementor.h"
#include "foundation/ads/mediation/MaxRewardedAdModuleImplementor.h"
#include "foundation/ads/mediation/PnMaxSettings.h"
#include "platform/Platform.h"

namespace Inkvale {

template <class Implementor>
std::shared_ptr<Implementor> MaxAdvertisingServiceImplementor::Offer(bool isEnabled, const std::string& adUnit) {
    // A format needs both its switch and an ad unit id; with either absent it is neither created
    // nor listed among the supported modules.
    if (!isEnabled || adUnit.empty()) return nullptr;
    auto implementor = Make<Implementor>(*this);
    supportedAdsModules.emplace_back(implementor.get());
    return implementor;
}

MaxAdvertisingServiceImplementor::MaxAdvertisingServiceImplementor() {
    // Without settings the constructor stops before it touches the SDK, and the module list stays
    // empty.
    if (!PnMaxSettings::DoesInstanceExist()) {
        Log::Error("[MaxAdvertisingServiceImplementor] Need PnMaxSettings to init Max");
        return;
    }
    MaxUtils::Initialize();
    const PnMaxSettings& settings = *PnMaxSettings::Instance();
    bannerModuleImplementor = Offer<MaxBannerModuleImplementor>(settings.IsBannerEnabled, settings.BannerId);
    interstitialModuleImplementor =
        Offer<MaxInterstitialModuleImplementor>(settings.IsInterstitialEnabled, settings.InterstitialId);
    rewardedAdModuleImplementor =
        Offer<MaxRewardedAdModuleImplementor>(settings.IsRewardedEnabled, settings.RewardedId);
}

void MaxAdvertisingServiceImplementor::SetUserConsent(bool isConsentAvailable) {
    Platform::Mediation().SetHasUserConsent(isConsentAvailable);
}

void MaxAdvertisingServiceImplementor::Initialize() {
    if (interstitialModuleImplementor) interstitialModuleImplementor->LoadInterstitial();
    if (rewardedAdModuleImplementor) rewardedAdModuleImplementor->LoadRewardedAd();
    if (bannerModuleImplementor) bannerModuleImplementor->LoadBanner();
    // Raised as soon as the loads have been requested; it does not wait for an ad to arrive.
    OnServiceInitialized.Raise(this, InitializationStatus::Success);
}

}  // namespace Inkvale
