/*
 * Registers three interstitial placements, each paired with an availability parameter whose check
 * is run by name. One check reads the A/B test data, one reads a flag that the class-wide instance
 * sets when the application starts, and one always passes. AddTo therefore has to touch that
 * instance early enough for its subscription to catch the event.
 */
#include "ads/CustomPlacementsHolder.h"

#include "ads/AdPlaceKeys.h"
#include "ads/IngameAdsAbTestData.h"
#include "core/abtest/IAbTestService.h"
#include "core/services/GameServices.h"
#include "core/startup/ApplicationManager.h"
#include "engine/base/ClassWide.h"
#include "foundation/ads/manager/AdvertisingManagerSettings.h"
#include "foundation/data/AdPlacementType.h"

namespace Inkvale {

CustomPlacementsHolder::CustomPlacementsHolder() {
    ApplicationManager::OnApplicationStarted.Add(this, [this] { wasLoaderHidden = true; });
}

void CustomPlacementsHolder::AddTo(IAdvertisingManagerSettings& settings) {
    using namespace AdsInterstitialPlaceKeys;
    // The result is dropped on purpose: the call makes the instance, whose constructor subscribes.
    // Made later, it would miss the start and WasLoaderHidden would stay false.
    ClassWide<CustomPlacementsHolder>();
    const auto add = [&](const char* placement, const char* parent, const char* parameter, PlacementCheck check) {
        settings.AdAvailabilityParameters.push_back({AdModule::Interstitial, parameter, std::move(check)});
        settings.AdvertisingPlacements.push_back({AdModule::Interstitial, placement, parent, {parameter}});
    };
    add(BetweenSublevels, AdPlacementType::DefaultPlacement, BetweenSublevels,
        &IsBetweenSublevelsInterstitialAvailable);
    add(AdPlacementType::Background, AdPlacementType::Background, BackgroundInterstitialParameter, &WasLoaderHidden);
    add(SeasonEventScreenReward, AdPlacementType::DefaultPlacement, SeasonEventScreenReward,
        [](const std::string&) { return true; });
}

bool CustomPlacementsHolder::IsBetweenSublevelsInterstitialAvailable(const std::string&) {
    // Until the services exist the answer is false, and the short circuit keeps Instance() from
    // being used.
    return GameServices::IsInstanceExist() &&
           GameServices::Instance()->AbTestService()->AdsData().isNeedInterstitialsBetweenLevels;
}

bool CustomPlacementsHolder::WasLoaderHidden(const std::string&) {
    return ClassWide<CustomPlacementsHolder>().wasLoaderHidden;
}

}  // namespace Inkvale
