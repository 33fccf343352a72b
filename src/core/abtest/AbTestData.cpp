/*
 * Walks the record's settings for a visitor, handing over each member together with a string key.
 * What happens to a value is up to the visitor, so one list can serve several uses. Most keys
 * repeat the member's name, and the order of the calls is the order in which the visitor sees
 * them. The sections of the events are visited near the end, between the spin-off's lists and the
 * last group of single settings.
 */
#include "core/abtest/AbTestData.h"

#include "engine/base/Fields.h"

namespace Inkvale {

// A member that is not passed on here stays at its default as far as a visitor is concerned, so a
// new setting needs a line here as well as in the struct.
void AbTestData::Fields(FieldVisitor& visit) {
    visit("isInfinityDrawingEnabled", isInfinityDrawingEnabled);
    visit("isUsedAlternativeLevels", isUsedAlternativeLevels);
    visit("isBossLevelsEnabled", isBossLevelsEnabled);
    // A list of records that have a Fields method of their own, with keys that belong to the
    // single entry and not to this level.
    visit("abTestSublevelsReplaceData", abTestSublevelsReplaceData);
    visit("premiumCurrencyPerBossLevelComplete", premiumCurrencyPerBossLevelComplete);
    visit("menuReturnType", menuReturnType);
    visit("petsServiceSettings", petsServiceSettings);
    visit("showAskNotificationsAfterLevel", showAskNotificationsAfterLevel);
    visit("isNotificationsEnabled", isNotificationsEnabled);
    // The offers after a level follow one pattern: the switch, the levels before the first offer,
    // then the levels between offers. Keep the three together when adding one.
    visit("isForceMeterProposalAvailable", isForceMeterProposalAvailable);
    visit("minFinishedLevelsForForcemeterPropose", minFinishedLevelsForForcemeterPropose);
    visit("finishedLevelsCountForForcemeterPropose", finishedLevelsCountForForcemeterPropose);
    visit("isShopResultProposalEnabled", isShopResultProposalEnabled);
    visit("minFinishedLevelsForShopResultPropose", minFinishedLevelsForShopResultPropose);
    visit("finishedLevelsCountForShopResultPropose", finishedLevelsCountForShopResultPropose);
    visit("isPremiumShopResultProposalEnabled", isPremiumShopResultProposalEnabled);
    visit("minFinishedLevelsForPremiumShopResultPropose", minFinishedLevelsForPremiumShopResultPropose);
    visit("finishedLevelsCountForPremiumShopResultPropose", finishedLevelsCountForPremiumShopResultPropose);
    visit("isRouletteResultProposalEnabled", isRouletteResultProposalEnabled);
    visit("minFinishedLevelsForRoulettePropose", minFinishedLevelsForRoulettePropose);
    visit("finishedLevelsCountForRoulettePropose", finishedLevelsCountForRoulettePropose);
    visit("isAllowedCurrencyBonus", isAllowedCurrencyBonus);
    visit("currencyBonusLevelsDelta", currencyBonusLevelsDelta);
    // The key has the same spelling as the member. Changing it in one place only would part it
    // from data written under this key.
    visit("rewardMultipler", rewardMultipler);
    visit("minRewardMultiplier", minRewardMultiplier);
    visit("standardRewardTimer", standardRewardTimer);
    visit("reachSkinFactor", reachSkinFactor);
    visit("proposalSkipShowDelay", proposalSkipShowDelay);
    visit("forcemeterSkipShowDelay", forcemeterSkipShowDelay);
    // This key and the next begin with a capital, unlike the others. A visitor that compares names
    // exactly will tell "FreeRouletteSpinSeconds" from "freeRouletteSpinSeconds".
    visit("FreeRouletteSpinSeconds", FreeRouletteSpinSeconds);
    visit("LevelToForceShowRouletteSpin", LevelToForceShowRouletteSpin);
    visit("isSpinRouletteProposalAvailable", isSpinRouletteProposalAvailable);
    visit("isVideoSkinProposalAvailable", isVideoSkinProposalAvailable);
    visit("isVideoShooterSkinProposalAvailable", isVideoShooterSkinProposalAvailable);
    visit("videoShooterSkinProposalCooldown", videoShooterSkinProposalCooldown);
    visit("videoShooterSkinProposalMinLevel", videoShooterSkinProposalMinLevel);
    visit("isVideoWeaponSkinProposalAvailable", isVideoWeaponSkinProposalAvailable);
    visit("videoWeaponSkinProposalCooldown", videoWeaponSkinProposalCooldown);
    visit("videoWeaponSkinProposalMinLevel", videoWeaponSkinProposalMinLevel);
    visit("isSkipLevelProposalEnabled", isSkipLevelProposalEnabled);
    visit("isSkipLevelNeedRewardVideo", isSkipLevelNeedRewardVideo);
    visit("isMansionAvailable", isMansionAvailable);
    visit("mansionHammersProposeSecondsCooldown", mansionHammersProposeSecondsCooldown);
    visit("mansionIncomeCooldown", mansionIncomeCooldown);
    visit("minLevelForMansion", minLevelForMansion);
    // A map from room number to reward, so the visitor must cope with integer keys as well as with
    // plain values and lists.
    visit("mansionRoomsRewards", mansionRoomsRewards);
    // Monopoly, the spin-off, the season event and the league each pass the same seven settings in
    // the same order: switch, minimum level, duration, reload timer switch, reload time, notice
    // before the finish, and availability. Only the prefixes differ, and not evenly: the spin-off
    // uses both "boltreachSpinOff" and "boltreach".
    visit("isMonopolyAvailable", isMonopolyAvailable);
    visit("minLevelForMonopoly", minLevelForMonopoly);
    visit("monopolyDurationSeconds", monopolyDurationSeconds);
    visit("monopolySpinOffUseReloadTimer", monopolySpinOffUseReloadTimer);
    visit("monopolyReloadTime", monopolyReloadTime);
    visit("monopolyNotificationSecondsBeforeLiveOpsFinish", monopolyNotificationSecondsBeforeLiveOpsFinish);
    visit("monopolyAvailabilitySettings", monopolyAvailabilitySettings);
    visit("isBoltreachSpinOffAvailable", isBoltreachSpinOffAvailable);
    visit("minLevelForBoltreachSpinOff", minLevelForBoltreachSpinOff);
    visit("boltreachSpinOffDurationSeconds", boltreachSpinOffDurationSeconds);
    visit("boltreachSpinOffUseReloadTimer", boltreachSpinOffUseReloadTimer);
    visit("boltreachReloadTime", boltreachReloadTime);
    visit("boltreachNotificationSecondsBeforeLiveOpsFinish", boltreachNotificationSecondsBeforeLiveOpsFinish);
    visit("boltreachLiveOpsAvailabilitySettings", boltreachLiveOpsAvailabilitySettings);
    visit("isSeasonEventAvailable", isSeasonEventAvailable);
    visit("minLevelForSeasonEvent", minLevelForSeasonEvent);
    visit("seasonEventDurationSeconds", seasonEventDurationSeconds);
    visit("seasonEventUseReloadTimer", seasonEventUseReloadTimer);
    visit("seasonEventReloadTime", seasonEventReloadTime);
    visit("seasonEventNotificationSecondsBeforeLiveOpsFinish", seasonEventNotificationSecondsBeforeLiveOpsFinish);
    visit("seasonEventAvailabilitySettings", seasonEventAvailabilitySettings);
    visit("isLeagueAvailable", isLeagueAvailable);
    visit("minLevelForLeague", minLevelForLeague);
    visit("leagueDurationSeconds", leagueDurationSeconds);
    visit("leagueUseReloadTimer", leagueUseReloadTimer);
    visit("leagueReloadTime", leagueReloadTime);
    visit("leagueNotificationSecondsBeforeLiveOpsFinish", leagueNotificationSecondsBeforeLiveOpsFinish);
    visit("leagueAvailabilitySettings", leagueAvailabilitySettings);
    // Stands apart from the other Monopoly settings, as it does in the struct. Moving it up would
    // change the order a visitor sees.
    visit("monopolyBonesForVideoReloadSeconds", monopolyBonesForVideoReloadSeconds);
    // The sequence holds mode names as strings, while the four lists after it hold plain integers.
    visit("boltreachSpinOffModesSequence", boltreachSpinOffModesSequence);
    visit("boltreachSpinOffForcemeterIndexes", boltreachSpinOffForcemeterIndexes);
    visit("boltreachSpinOffRouletteIndexes", boltreachSpinOffRouletteIndexes);
    visit("boltreachSpinOffPremiumShopIndexes", boltreachSpinOffPremiumShopIndexes);
    visit("boltreachSpinOffBossIndexes", boltreachSpinOffBossIndexes);
    // The sections that the events add, by their order.
    VisitSections(visit);
    // Comes after the sections and not with the league's other settings, so a visitor that depends
    // on order meets it late.
    visit("leagueAvailableOffline", leagueAvailableOffline);
    visit("rateUsData", rateUsData);
    // Passed as one string. Its text is a JSON array of five entries, but nothing here parses it,
    // so a visitor sees quotes and brackets as ordinary characters.
    visit("reachModesData", reachModesData);
    visit("killedEnemiesForBonusLevelPropose", killedEnemiesForBonusLevelPropose);
    visit("isBonusLevelProposalAvailable", isBonusLevelProposalAvailable);
    visit("isBonusLevelForAds", isBonusLevelForAds);
    visit("bonusLevelProposalMinLevel", bonusLevelProposalMinLevel);
    // Also plain text: the date is not checked or converted here, and a malformed one would pass
    // through unnoticed.
    visit("mansionOpenUtcDateTime", mansionOpenUtcDateTime);
}

}  // namespace Inkvale
