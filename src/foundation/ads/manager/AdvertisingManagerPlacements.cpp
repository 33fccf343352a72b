/*
 * Sets up the rules and the placement tree that decide when an ad may be shown.
 * FillPreDefinedAvailabilityParameters registers named yes-or-no rules and has to run before
 * FillPreDefinedPlacements, whose placements refer to those rules by name. SwitchedPlacements
 * feeds both, so that one row yields a rule and the placement that uses it. The rules read the A/B
 * data and the game's facts at each check, so nothing is decided at setup.
 */
#include "foundation/ads/manager/AdvertisingManager.h"
#include "foundation/ads/placements/AdAvailabilityParameterType.h"

namespace Inkvale {

using namespace AdAvailabilityParameterType;

namespace {

/// An interstitial placement that is its parent plus one switch of the A/B data.
struct SwitchedPlacement {
    const char* name;
    const char* parameter;
    // Points to a member and holds no value, so the table can be constexpr while the switch itself
    // is read at the check.
    bool IInGameAdvertisingAbTestData::*isOn;
    const char* parent = AdPlacementType::DefaultPlacement;
    const char* furtherParameter = nullptr;
};

using Rules = IInGameAdvertisingAbTestData;

// NineChests hangs under the placement without limits, so neither the delay between interstitials
// nor the minimum level holds it back. Inactivity adds a second rule, its own delay, to what it
// gets from DefaultPlacement.
constexpr SwitchedPlacement SwitchedPlacements[] = {
    {AdPlacementType::NineChests, NineChestInterstitialAvailable, &Rules::isNeedShow9ChestInterstitial,
     AdPlacementType::DefaultPlacementWithoutTimeAndMinLevelLimit},
    {AdPlacementType::GalleryOpen, GalleryOpenInterstitialAvailable, &Rules::isNeedShowGalleryOpenInterstitials},
    {AdPlacementType::GalleryClose, GalleryCloseInterstitialAvailable, &Rules::isNeedShowGalleryCloseInterstitials},
    {AdPlacementType::SettingsOpen, SettingsOpenInterstitialAvailable, &Rules::isNeedShowSettingsOpenInterstitials},
    {AdPlacementType::SettingsClose, SettingsCloseInterstitialAvailable, &Rules::isNeedShowSettingsCloseInterstitials},
    {AdPlacementType::Background, AfterBackgroundInterstitialAvailable, &Rules::isNeedShowInterstitialAfterBackground},
    {AdPlacementType::Inactivity, InactivityInterstitialAvailable, &Rules::isNeedShowInactivityInterstitial,
     AdPlacementType::DefaultPlacement, DelayBetweenInactivityInterstitials},
    {AdPlacementType::InGameRestart, InGameRestartInterstitialAvailable, &Rules::isNeedShowInGameRestartInterstitial},
    {AdPlacementType::BeforeResult, BeforeResultInterstitialAvailable, &Rules::isNeedShowInterstitialBeforeResult},
    {AdPlacementType::AfterResult, AfterResultInterstitialAvailable, &Rules::isNeedShowInterstitialAfterResult},
    {AdPlacementType::NextLevelSegment, InterstitialBetweenLevelSegmentsAvailable,
     &Rules::isNeedShowInterstitialAfterSegment},
};

}  // namespace

void AdvertisingManager::FillPreDefinedAvailabilityParameters() {
    using enum AdModule;
    constexpr int first = std::numeric_limits<int>::min();
    BaseAdvertisingManager::FillPreDefinedAvailabilityParameters();

    for (const AdModule adModule : {RewardedVideo, Banner, Interstitial}) {
        AddParameter(adModule, PersonalDataNotDeleted,
                     [this] { return !AdvertisingNecessaryInfo().IsPersonalDataDeleted(); });
    }
    AddParameter(Banner, MinLevelForBannerShowing, [this] {
        return InGameAdvertisingAbTestData().minLevelForBannerShowing < AdvertisingNecessaryInfo().CurrentPlayerLevel();
    });
    // The comparison is strict, as for the banner: with a minimum of 5, level 5 is refused and
    // level 6 passes.
    AddParameter(Interstitial, MinLevelForIntestitialShowing, [this] {
        return InGameAdvertisingAbTestData().minLevelForInterstitialShowing <
               AdvertisingNecessaryInfo().CurrentPlayerLevel();
    });
    AddParameter(Interstitial, DelayBetweenInterstitials, [this] { return IsInterstitialDelayEnded(); });
    AddParameter(Interstitial, DelayBetweenInactivityInterstitials, [this] {
        return InactivityTime() >= InGameAdvertisingAbTestData().delayBetweenInactivityInterstitials;
    });
    for (const SwitchedPlacement& placement : SwitchedPlacements) {
        AddParameter(Interstitial, placement.parameter,
                     [this, isOn = placement.isOn] { return InGameAdvertisingAbTestData().*isOn; });
    }

    // The count is brought up to date first, and the rules that read the record are asked only if there is one.
    const auto updateDailyData = [] {
        // A side effect registered as a rule: it returns true so that it never blocks the
        // placement by itself.
        CrossPromoController::UpdateInterstitialDailyData();
        return true;
    };
    AddParameter(Interstitial, UpdateCrossPromoDailyData, updateDailyData, first);
    // Guards the two rules below, which keep the default priority 0 and read the cross-promo
    // record.
    AddParameter(
        Interstitial, CrossPromoAbTestDataExist, [this] { return crossPromoAdvertisingAbTestData != nullptr; },
        first + 1);
    AddParameter(Interstitial, CrossPromoPresentationOffset, [this] { return IsCrossPromoTurn(); });
    // With a maximum of 3, a count of 2 passes and a count of 3 does not.
    AddParameter(Interstitial, CrossPromoDailyLimit, [this] {
        return CrossPromoController::CountInterstitialShownPerDay() <
               CrossPromoAdvertisingAbTestData().xPromoInterstitialMaxPerDay;
    });
}

void AdvertisingManager::FillPreDefinedPlacements() {
    using enum AdModule;
    constexpr const char* unlimited = AdPlacementType::DefaultPlacementWithoutTimeAndMinLevelLimit;
    BaseAdvertisingManager::FillPreDefinedPlacements();

    AddPlacement({Banner,
                  AdPlacementType::DefaultPlacement,
                  "",
                  {PersonalDataNotDeleted, MinLevelForBannerShowing, DefaultParameter}});
    AddPlacement({RewardedVideo, AdPlacementType::DefaultPlacement, "", {PersonalDataNotDeleted, DefaultParameter}});
    AddPlacement({Interstitial,
                  AdPlacementType::DefaultCrossPromoPlacement,
                  "",
                  {CrossPromoAbTestDataExist, UpdateCrossPromoDailyData, CrossPromoPresentationOffset,
                   CrossPromoDailyLimit, DefaultCrossPromoAvailability}});
    // This root has a function beside its key: it passes if either a cross-promo or an ordinary
    // interstitial is available, and asks for the cross-promo first.
    AddPlacement({Interstitial, unlimited, "", {PersonalDataNotDeleted}, [this](const std::string&) {
                      return IsCrossPromoAvailable() || IsInterstitialAvailable();
                  }});
    AddPlacement({Interstitial,
                  AdPlacementType::DefaultPlacement,
                  unlimited,
                  {DelayBetweenInterstitials, MinLevelForIntestitialShowing}});
    // Comes last because the rows name DefaultPlacement or the unlimited placement as parent, and
    // both have been added by now.
    for (const SwitchedPlacement& placement : SwitchedPlacements) {
        AdPlacementModel model{Interstitial, placement.name, placement.parent, {placement.parameter}};
        if (placement.furtherParameter != nullptr)
            model.availabilityParametersKeys.emplace_back(placement.furtherParameter);
        AddPlacement(model);
    }
}

// With a first show number of 3 and an offset of 2, sinceFirst is 0 once two interstitials have
// been shown, so the turn comes then and again at counts 4 and 6; at lower counts it is negative
// and refused. An offset of 0 gives a turn at count 2 alone, and is tested apart because a
// remainder by zero is undefined.
bool AdvertisingManager::IsCrossPromoTurn() const {
    const ICrossPromoAdvertisingAbTestData& data = CrossPromoAdvertisingAbTestData();
    const int sinceFirst = interstitialTimesShown - data.xPromoFirstInterstitialShowNumber + 1;
    const int offset = data.xPromoIntersititalPresentationOffset;
    return sinceFirst >= 0 && (offset == 0 ? sinceFirst == 0 : sinceFirst % offset == 0);
}

}  // namespace Inkvale
