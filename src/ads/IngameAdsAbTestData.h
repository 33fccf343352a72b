#pragma once

#include <vector>

#include "engine/base/Object.h"
#include "engine/base/OrderedMap.h"
#include "foundation/ads/AdvertisingAbTestData.h"
#include "foundation/data/AdModule.h"

namespace Inkvale {

/// Cooldowns of interstitials, in seconds: the sequence once, and then the cycle for ever.
struct InterstitialDynamicSettings {
    void Fields(FieldVisitor& visit);

    std::vector<float> Sequence{0.0f, 30.0f, 45.0f};
    std::vector<float> Cycled{0.0f};
};

/// The built-in switches, level gates and cooldowns of advertising. Times are in seconds.
class IngameAdsAbTestData final : public Object, public IInGameAdvertisingAbTestData {
public:
    static constexpr std::string_view AbTestKey = "AdsSettings";

    IngameAdsAbTestData();
    void Fields(FieldVisitor& visit) override;

    int matchesBetweenInterstitials = 0;
    bool isNeedShowInterstitialBetweenLevelSegments = false;
    float interstitialCooldownAfterVideo = 30.0f;
    bool isDelayBetweenInterstitialsAfterBackgroundEnabled = true;
    bool isNeedInterstitialsBetweenLevels = true;
    bool isInterstitialCooldownDynamic = false;
    InterstitialDynamicSettings dynamicInterstitialSettings;
};

}  // namespace Inkvale
