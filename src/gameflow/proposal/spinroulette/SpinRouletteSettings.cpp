/*
 * Draws the segments of a wheel, picks the one a spin wins and answers how each looks and where it
 * lies. A new set is filled slot by slot from pools of available rewards, where
 * `IsRewardDataAvailable` adds the weapon check to the base class's own. A spin then picks from
 * the list that its caller passes in, so the set itself is not kept here. The remaining look-ups
 * read the configured fields or the skin settings and change nothing.
 */
#include "gameflow/proposal/spinroulette/SpinRouletteSettings.h"

#include <algorithm>

#include "core/player/PlayerModesData.h"
#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "core/skins/WeaponSkinSettings.h"
#include "core/statistics/IPlayerStatisticService.h"
#include "engine/base/Fields.h"
#include "engine/base/Random.h"
#include "engine/render/Sprite.h"
#include "foundation/collections/ArrayExtension.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "gameflow/proposal/rewards/CurrencyReward.h"
#include "gameflow/proposal/rewards/RewardDataUtility.h"
#include "gameflow/proposal/rewards/ShooterSkinReward.h"
#include "gameflow/proposal/rewards/WeaponSkinReward.h"
#include "shooting/skins/ShooterSkinsSettings.h"

namespace Inkvale {

namespace {

// Counts by `dynamic_cast`, so classes derived from `Reward` count as well and null entries do
// not.
template <class Reward>
int CountOf(const RewardList& rewards) {
    return static_cast<int>(std::ranges::count_if(
        rewards, [](const auto& reward) { return dynamic_cast<const Reward*>(reward.get()) != nullptr; }));
}

// Premium and other currencies share the class `CurrencyReward`, so the type field has to tell
// them apart.
int CountOfPremium(const RewardList& rewards) {
    return static_cast<int>(std::ranges::count_if(rewards, [](const auto& reward) {
        const auto* currency = dynamic_cast<const CurrencyReward*>(reward.get());
        return currency != nullptr && currency->currencyType == CurrencyType::Premium;
    }));
}

}  // namespace

void SpinRouletteSettings::SpinSettings::Fields(FieldVisitor& visit) {
    visit("rotateDuration", rotateDuration);
    visit("spinCurve", spinCurve);
    visit("fxShowDelay", fxShowDelay);
    visit("fxShowDuration", fxShowDuration);
    visit("fxHideDelay", fxHideDelay);
    visit("fxHideDuration", fxHideDuration);
}

void SpinRouletteSettings::CurrencyIconData::Fields(FieldVisitor& visit) {
    visit("type", type);
    visit("smallCurrencyRewardIcon", smallCurrencyRewardIcon);
    visit("mediumCurrencyRewardIcon", mediumCurrencyRewardIcon);
    visit("bigCurrencyRewardIcon", bigCurrencyRewardIcon);
    visit("minCurrencyForMediumPack", minCurrencyForMediumPack);
    visit("maxCurrencyForMediumPack", maxCurrencyForMediumPack);
}

// Both limits belong to the medium size: with a range of 100 to 500, 99 gives the small icon, 100
// and 500 the medium one and 501 the big one.
Ref<Sprite> SpinRouletteSettings::CurrencyIconData::FindCurrencyIcon(float amount) const {
    if (amount < minCurrencyForMediumPack) return smallCurrencyRewardIcon;
    if (amount > maxCurrencyForMediumPack) return bigCurrencyRewardIcon;
    return mediumCurrencyRewardIcon;
}

void SpinRouletteSettings::TutorialPropose::Fields(FieldVisitor& visit) {
    visit("fadeAnimation", fadeAnimation);
    visit("enablingButtonDelay", enablingButtonDelay);
    visit("pressingButtonDelay", pressingButtonDelay);
    visit("proposingDelay", proposingDelay);
}

void SpinRouletteSettings::Fields(FieldVisitor& visit) {
    SingleRewardPackSettings::Fields(visit);
    visit("shooterSkinsCount", shooterSkinsCount);
    visit("weaponSkinsCount", weaponSkinsCount);
    visit("gemsForSpin", gemsForSpin);
    visit("minPremiumRewardCount", minPremiumRewardCount);
    visit("maxPremiumRewardCount", maxPremiumRewardCount);
    visit("alternationSegmentColors", alternationSegmentColors);
    visit("currencyIconData", currencyIconData);
    visit("refreshDelayForSpinningState", refreshDelayForSpinningState);
    visit("refreshRewardDelayForSpinningState", refreshRewardDelayForSpinningState);
    visit("rouletteWheelSprite", rouletteWheelSprite);
    visit("anglesLimitForSegment", anglesLimitForSegment);
    visit("additionalRoundsForSpin", additionalRoundsForSpin);
    visit("rewardSpinSettings", rewardSpinSettings);
    visit("refreshSpinSettings", refreshSpinSettings);
    visit("tutorialPropose", tutorialPropose);
    visit("secondsRestToStartAnimateTimer", secondsRestToStartAnimateTimer);
    visit("timerBounceAnimation", timerBounceAnimation);
    visit("firstSequenceWeaponSkinRewards", firstSequenceWeaponSkinRewards);
    visit("firstSequenceShooterSkinRewards", firstSequenceShooterSkinRewards);
    visit("buttonsBlendAnimation", buttonsBlendAnimation);
    visit("hideRewardSceneDelay", hideRewardSceneDelay);
}

bool SpinRouletteSettings::IsRewardDataAvailable(const RewardData* data) const {
    if (!SingleRewardPackSettings::IsRewardDataAvailable(data)) return false;
    const auto* weaponSkin = dynamic_cast<const WeaponSkinReward*>(data);
    // Rewards of other kinds need no more than the base class's check; only a weapon skin goes on
    // to the player's open weapons.
    if (weaponSkin == nullptr) return true;
    const WeaponType weapon = IngameData::Settings().weaponSkinSettings->GetWeaponType(weaponSkin->skinType);
    return GameServices::Instance()->PlayerStatisticService()->ModesData()->IsWeaponOpen(weapon);
}

// The pools are read once, before the loop, while the counts are taken again from `result` at each
// slot. With 8 slots, 2 shooter skins, 2 weapon skins and a premium target of 1, slots 0 and 1
// take shooter skins, 2 and 3 weapon skins, 4 premium currency, and 5 to 7 draw from `currencies`.
RewardList SpinRouletteSettings::GetCommonShowRewardPack() {
    const int premiumTarget = Random::Range(minPremiumRewardCount, maxPremiumRewardCount + 1);
    const RewardList shooterSkins = AvailableShooterSkinsRewardData();
    const RewardList weaponSkins = AvailableWeaponSkinsRewardData();
    const RewardList premium = AvailablePremiumCurrencyRewardData();
    const RewardList currencies = AvailableCurrencyRewardData();

    RewardList result;
    for (int slot = 0; slot < rewardCountInPack; ++slot) {
        // A pool counts as free only while it holds a reward that `result` lacks. If just one
        // shooter skin is available and two are wanted, slot 1 moves on to the weapon skins
        // instead of staying empty.
        const auto hasFree = [&](const RewardList& pool) { return !RewardDataUtility::Except(pool, result).empty(); };
        // The fallback is not tested with `hasFree`, so this pool may have nothing left to give.
        const RewardList* pool = &currencies;
        if (CountOf<ShooterSkinReward>(result) < shooterSkinsCount && hasFree(shooterSkins)) {
            pool = &shooterSkins;
        } else if (CountOf<WeaponSkinReward>(result) < weaponSkinsCount && hasFree(weaponSkins)) {
            pool = &weaponSkins;
        } else if (CountOfPremium(result) < premiumTarget && hasFree(premium)) {
            pool = &premium;
        }
        // Leaving out what is already drawn keeps a reward from filling two segments. A null draw
        // adds nothing and the slot is not tried again, which is how the pack comes out short.
        if (auto reward = RewardDataUtility::GetRandomReward(RewardDataUtility::Except(*pool, result)))
            result.push_back(std::move(reward));
    }
    // The loop adds rewards grouped by kind, so without the shuffle equal kinds would sit side by
    // side on the wheel.
    ArrayExtension::Shuffle(result);
    return result;
}

Color SpinRouletteSettings::FindSegmentColor(int index) const {
    if (alternationSegmentColors.empty()) return Color::White();
    const int count = static_cast<int>(alternationSegmentColors.size());
    // The second modulo keeps negative indices in range, as `%` keeps the sign in C++. With 3
    // colours, index 4 gives 1, and index -1 gives (-1 + 3) % 3 = 2.
    return alternationSegmentColors[((index % count) + count) % count];
}

Ref<Sprite> SpinRouletteSettings::FindCurrencyIcon(CurrencyType currency, float amount) const {
    // The first entry for a currency wins; a later duplicate is never reached.
    const auto found = std::ranges::find(currencyIconData, currency, &CurrencyIconData::type);
    if (found == currencyIconData.end()) {
        CustomDebug::LogFormat("No icon data fount for currency type {0} in {1}", currency, Name());
        return nullptr;
    }
    return found->FindCurrencyIcon(amount);
}

Ref<Sprite> SpinRouletteSettings::FindShooterSkinActiveIcon(ShooterSkinType skin) const {
    return IngameData::Settings().shooterSkinsSettings->GetUiOutlineSprite(skin);
}

Ref<Sprite> SpinRouletteSettings::FindShooterSkinClaimedIcon(ShooterSkinType skin) const {
    return IngameData::Settings().shooterSkinsSettings->GetUiOutlineDisabledSprite(skin);
}

Ref<Sprite> SpinRouletteSettings::FindWeaponSkinActiveIcon(WeaponSkinType skin) const {
    return IngameData::Settings().weaponSkinSettings->GetUiOutlineSprite(skin);
}

Ref<Sprite> SpinRouletteSettings::FindWeaponSkinClaimedIcon(WeaponSkinType skin) const {
    return IngameData::Settings().weaponSkinSettings->GetUiOutlineDisabledSprite(skin);
}

std::shared_ptr<RewardData> SpinRouletteSettings::GetRandomSpinReward(int showIndex, const RewardList& rewards,
                                                                      bool isFreeSpin) const {
    // `std::ssize` is signed, so the comparison with `showIndex` stays correct, and an empty
    // sequence holds no index.
    const auto inside = [showIndex](const auto& list) { return showIndex >= 0 && showIndex < std::ssize(list); };
    // Each kind of spin reads its own sequence at the same `showIndex`. When the wanted skin is
    // not among `rewards`, the loop ends without a return and the weighted draw below decides.
    if (isFreeSpin && inside(firstSequenceWeaponSkinRewards)) {
        const WeaponSkinType wanted = firstSequenceWeaponSkinRewards[showIndex];
        for (const auto& reward : rewards) {
            const auto* skin = dynamic_cast<const WeaponSkinReward*>(reward.get());
            // This is the very object from `rewards`, not a copy, so it can be matched by pointer
            // to its segment.
            if (skin != nullptr && skin->skinType == wanted) return reward;
        }
    } else if (!isFreeSpin && inside(firstSequenceShooterSkinRewards)) {
        const ShooterSkinType wanted = firstSequenceShooterSkinRewards[showIndex];
        for (const auto& reward : rewards) {
            const auto* skin = dynamic_cast<const ShooterSkinReward*>(reward.get());
            if (skin != nullptr && skin->skinType == wanted) return reward;
        }
    }
    return RewardDataUtility::GetRandomReward(rewards);
}

float SpinRouletteSettings::AngleForSegment(int index) const {
    // Half a segment moves the angle from the segment's edge to its middle. With 45 degrees a
    // segment and 5 extra rounds, index 2 gives 90 + 22.5 + 1800 = 1912.5. The index is not
    // wrapped or checked here.
    return anglesLimitForSegment * static_cast<float>(index) + anglesLimitForSegment * 0.5f +
           static_cast<float>(additionalRoundsForSpin) * 360.0f;
}

}  // namespace Inkvale
