#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Ref.h"
#include "foundation/contracts/IAdvertisingManager.h"

namespace Inkvale {

class IAbTestService;
class ICommonStatisticsService;

/// The game's own rhythm of interstitials, which outlasts a restart. Every full-screen ad that closes counts, however
/// it ended.
class AdsLimiter final : public Object {
public:
    AdsLimiter(IAbTestService* abTestService, ICommonStatisticsService* commonStatisticsService);

    bool CanProposeInterstitial() const;
    /// A clock set back counts as time passed.
    bool IsEnoughTimePassed() const;
    void MarkVideoWatched();
    void MarkInterstitialWatched();

    static int InterstitialsWatchedCount();
    bool UseCycleDynamicInterstitialsCooldown() const;

private:
    float InterstitialCooldown() const;
    void Instance_OnAdHide(AdModule adModule, AdActionResultType result);

    Ref<IAbTestService> abTestService;
    Ref<ICommonStatisticsService> commonStatisticsService;
    int sessionCycleDataInterstitialsCount = 0;
};

}  // namespace Inkvale
