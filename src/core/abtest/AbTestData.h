/*
 * Holds the default value of every setting in the record as a member initialiser, so a newly made
 * record is complete without loading anything. Fields passes the settings to a visitor under
 * string keys. The timed events share one set of settings, from the switch and minimum level to
 * the notice before the finish, and differ in their numbers. Several lists and maps belong
 * together by index or key and have to be changed together.
 */
#pragma once

#include "core/abtest/CurrencyRewardData.h"
#include "core/abtest/HappyHoursSettingsLeague.h"
#include "core/abtest/HappyHoursSettingsSeasonEvent.h"
#include "core/abtest/LiveOpsReloadTime.h"
#include "core/abtest/PetsServiceSettings.h"
#include "core/abtest/ProposalAvailabilitySettings.h"
#include "core/abtest/RateUsAbTestParams.h"
#include "core/abtest/SeasonEventAbSettings.h"
#include "core/enums/MenuReturnType.h"
#include "engine/base/OrderedMap.h"

namespace Inkvale {

class FieldVisitor;

/// The built-in switches, level gates, durations and rhythms of the game's features. Nothing changes them at run time.
struct AbTestData {
    // Not const, so that a visitor may fill the record as well as read it. The forward declaration
    // above is enough because the visitor is taken by reference.
    void Fields(FieldVisitor& visit);

    // Level play
    bool isInfinityDrawingEnabled = true;
    bool isUsedAlternativeLevels = true;
    bool isBossLevelsEnabled = false;
    // Empty by default, so no sublevel is replaced.
    std::vector<AbTestReplaceData> abTestSublevelsReplaceData;
    float premiumCurrencyPerBossLevelComplete = 30.0f;
    MenuReturnType menuReturnType = MenuReturnType::ReturnAfterEveryLevel;
    // The braces go by position: first the tutorial type, then a collection with one entry that
    // pairs 8 with a level name.
    PetsServiceSettings petsServiceSettings{PetTutorialTypeAbTest::BonusLevel, {{8, "draw_ezb1"}}};

    // Notifications
    int showAskNotificationsAfterLevel = 2;
    bool isNotificationsEnabled = true;

    // Proposals after a level: a switch, the levels before the first offer, and the levels between offers
    bool isForceMeterProposalAvailable = true;
    // With 5 and 9, the first offer is due after 5 finished levels and the next after 5 + 9 = 14.
    int minFinishedLevelsForForcemeterPropose = 5;
    int finishedLevelsCountForForcemeterPropose = 9;
    bool isShopResultProposalEnabled = true;
    int minFinishedLevelsForShopResultPropose = 7;
    int finishedLevelsCountForShopResultPropose = 9;
    bool isPremiumShopResultProposalEnabled = true;
    int minFinishedLevelsForPremiumShopResultPropose = 12;
    int finishedLevelsCountForPremiumShopResultPropose = 9;
    bool isRouletteResultProposalEnabled = true;
    // The lowest first step of the four offers: with 2 and 9, offers are due after 2, 11 and 20
    // levels.
    int minFinishedLevelsForRoulettePropose = 2;
    int finishedLevelsCountForRoulettePropose = 9;
    bool isAllowedCurrencyBonus = true;
    int currencyBonusLevelsDelta = 0;
    int rewardMultipler = 3;
    int minRewardMultiplier = 3;
    int standardRewardTimer = 0;
    float reachSkinFactor = 0.1f;
    float proposalSkipShowDelay = 2.0f;
    float forcemeterSkipShowDelay = 0.2f;

    // Spin roulette
    float FreeRouletteSpinSeconds = 43200.0f;
    int LevelToForceShowRouletteSpin = 2;
    bool isSpinRouletteProposalAvailable = true;

    // Skins for a video; cooldowns are in seconds
    bool isVideoSkinProposalAvailable = true;
    bool isVideoShooterSkinProposalAvailable = true;
    // 7200 seconds are 2 hours, the same as for weapon skins below. The two kinds differ in their
    // minimum level, 4 here and 3 there.
    float videoShooterSkinProposalCooldown = 7200.0f;
    int videoShooterSkinProposalMinLevel = 4;
    bool isVideoWeaponSkinProposalAvailable = true;
    float videoWeaponSkinProposalCooldown = 7200.0f;
    int videoWeaponSkinProposalMinLevel = 3;

    // Level skip
    bool isSkipLevelProposalEnabled = true;
    bool isSkipLevelNeedRewardVideo = true;

    // Mansion; lists and maps go by room
    bool isMansionAvailable = true;
    float mansionHammersProposeSecondsCooldown = 0.0f;
    // One entry for each of the rooms 0 to 3, which are also the keys of mansionRoomsRewards. A
    // new room needs an entry in both.
    std::vector<float> mansionIncomeCooldown{14400.0f, 14400.0f, 14400.0f, 14400.0f};
    int minLevelForMansion = 8;
    // Keyed by room from 0, with rewards that rise from room to room: 12 + 20 + 28 + 40 = 100
    // premium currency for all four.
    OrderedMap<int, CurrencyRewardData> mansionRoomsRewards{{0, {CurrencyType::Premium, 12.0f}},
                                                            {1, {CurrencyType::Premium, 20.0f}},
                                                            {2, {CurrencyType::Premium, 28.0f}},
                                                            {3, {CurrencyType::Premium, 40.0f}}};

    // Monopoly
    bool isMonopolyAvailable = true;
    int minLevelForMonopoly = 12;
    // 172800 seconds are 48 hours. The notice is set 86400 seconds before the finish, so it falls
    // halfway, 24 hours after the start.
    float monopolyDurationSeconds = 172800.0f;
    bool monopolySpinOffUseReloadTimer = true;
    LiveOpsReloadTime monopolyReloadTime{1, 10, 0};
    float monopolyNotificationSecondsBeforeLiveOpsFinish = 86400.0f;
    ProposalAvailabilitySettings monopolyAvailabilitySettings;

    // Spin-off
    bool isBoltreachSpinOffAvailable = true;
    int minLevelForBoltreachSpinOff = 3;
    // As long as the notice time below: 86400 - 86400 = 0, which puts the notice at the very start
    // of the event.
    float boltreachSpinOffDurationSeconds = 86400.0f;
    bool boltreachSpinOffUseReloadTimer = true;
    LiveOpsReloadTime boltreachReloadTime{1, 10, 0};
    float boltreachNotificationSecondsBeforeLiveOpsFinish = 86400.0f;
    ProposalAvailabilitySettings boltreachLiveOpsAvailabilitySettings;

    // Season event
    bool isSeasonEventAvailable = true;
    // The highest minimum level among the four timed events; the others open at 3, 7 and 12.
    int minLevelForSeasonEvent = 25;
    float seasonEventDurationSeconds = 172800.0f;
    bool seasonEventUseReloadTimer = true;
    LiveOpsReloadTime seasonEventReloadTime{1, 10, 0};
    float seasonEventNotificationSecondsBeforeLiveOpsFinish = 86400.0f;
    ProposalAvailabilitySettings seasonEventAvailabilitySettings;

    // League
    bool isLeagueAvailable = true;
    int minLevelForLeague = 7;
    float leagueDurationSeconds = 86400.0f;
    // The league is the one timed event with this switch off, and its reload time is left at the
    // type's own default.
    bool leagueUseReloadTimer = false;
    LiveOpsReloadTime leagueReloadTime;
    float leagueNotificationSecondsBeforeLiveOpsFinish = 86400.0f;
    ProposalAvailabilitySettings leagueAvailabilitySettings;

    // More of the timed events
    float monopolyBonesForVideoReloadSeconds = 0.0f;
    std::vector<std::string> boltreachSpinOffModesSequence{"BoltreachLegacyShotgun", "BoltreachLegacySniper",
                                                           "BoltreachLegacyGravygun", "BoltreachLegacyPortalgun"};
    // The four index lists have no number in common: 5, then 13 and 17, then 8, then 10 and 20.
    // Check the other three before adding an index to one.
    std::vector<int> boltreachSpinOffForcemeterIndexes{5};
    std::vector<int> boltreachSpinOffRouletteIndexes{13, 17};
    std::vector<int> boltreachSpinOffPremiumShopIndexes{8};
    std::vector<int> boltreachSpinOffBossIndexes{10, 20};
    SeasonEventAbSettings seasonEventAbSettings;
    // The inner braces fill the part that the event's own type wraps: a switch and two times, here
    // equal. The league's line has the same form with half the times, 28800 against 57600.
    HappyHoursSettingsSeasonEvent happyHoursSettingsSeasonEvent{{true, 57600.0f, 57600.0f}};
    HappyHoursSettingsLeague happyHoursSettingsLeague{{true, 28800.0f, 28800.0f}};
    bool leagueAvailableOffline = false;
    RateUsAbTestParams rateUsData;

    // Carried, but read by nothing
    std::string reachModesData =
        R"([{"mode":2,"completeChapters":0},{"mode":3,"completeChapters":3},{"mode":4,"completeChapters":5},)"
        R"({"mode":1,"completeChapters":7},{"mode":6,"completeChapters":9}])";
    int killedEnemiesForBonusLevelPropose = 35;
    bool isBonusLevelProposalAvailable = true;
    bool isBonusLevelForAds = false;
    int bonusLevelProposalMinLevel = 0;
    // Kept as text with a trailing Z for UTC, so whoever reads it has to parse it.
    std::string mansionOpenUtcDateTime = "2020-05-27T00:00:00.332Z";
};

}  // namespace Inkvale
