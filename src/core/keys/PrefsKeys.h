/*
 * Defines the key texts as compile-time constants, grouped by namespace in code only: the
 * namespace is no part of the text, so equal texts in two groups would name the same value.
 * Renaming a constant leaves stored values within reach, while a changed text no longer finds what
 * was stored under the old one. Some texts are whole keys; others begin or end with an underscore
 * and are pieces to join with another text. Each constant is a const char*, so == compares
 * addresses, not letters; compare through std::string_view.
 */
#pragma once

/// The keys under which the game stores its values. Saves depend on every letter of the texts.
namespace Inkvale::PrefsKeys {

namespace Shop {
inline constexpr auto BoughtShooterSkinsUpdate = "bought_shooter_skins_update";
// The text has "weapons" where its neighbours have the singular, so it can't be built from the
// kind of skin by one rule.
inline constexpr auto BoughtWeaponSkinsUpdate = "bought_weapons_skins_update";
inline constexpr auto BoughtPetSkinsUpdate = "bought_pet_skins_update";
}  // namespace Shop

namespace Application {
inline constexpr auto ApplicationVersion = "application_version";
inline constexpr auto LastBackgroundStateChangeTime = "last_background_state_change_time";
inline constexpr auto TimeValidationLastBackgroundEnterRealUtcTime =
    "time_validation_last_background_enter_real_utc_time";
}  // namespace Application

namespace PlayerInfo {
// This text is also the beginning of the next one, "player_data_updated", so a lookup or removal
// must match the whole key and not just its start.
inline constexpr auto PlayerData = "player_data";
inline constexpr auto PlayerDataUpdated = "player_data_updated";
inline constexpr auto PlayerMansionData = "player_mansion_data";
inline constexpr auto LevelModesProgress = "level_modes_progress";
// A piece to be completed: followed by "x" it makes "currency_count_x". Two const char* can't be
// added, so one side of the joining must be a std::string first.
inline constexpr auto CurrencyCountPrefix = "currency_count_";
// Stored as "skulls_count", which doesn't start with the prefix above, so no ending put on that
// prefix leads to this value.
inline constexpr auto CurrencyCount = "skulls_count";
// The text is "first_launch_time", while that of Analytics::FirstLaunchDateTime is
// "first_launch_date_time": two values, and writing one leaves the other as it was.
inline constexpr auto FirstLauchTime = "first_launch_time";
inline constexpr auto LastRealUTCDate = "last_real_utc_date";
inline constexpr auto ShooterSkinInfo = "skin_info";
inline constexpr auto ChaptersInfo = "chapters_info";
inline constexpr auto WeaponSkinInfoUpdate = "weapon_skin_info_update";
inline constexpr auto IsBloodEnabled = "is_blood_enabled";
inline constexpr auto IsRated = "is_rated";
// Differs from OpenModesInfo below only in its last word, "data" against "info"; swapping the two
// compiles and reads the other value.
inline constexpr auto OpenModesData = "open_modes_data";
inline constexpr auto LastPlayedMode = "last_played_mode";
// The ending "_new_new" belongs to the text; without it, what was saved would not be found.
inline constexpr auto HoldedLevels = "holded_levels_new_new";
inline constexpr auto RandomedLevelsData = "randomed_levels_data";
inline constexpr auto LevelProgressData = "level_progress_data";
inline constexpr auto OpenModesInfo = "open_modes_info";
// The text says "currency" where the constant says Current. An ending completes it: with 12 behind
// it, the key is "earned_currency_per_level_12".
inline constexpr auto EarnedCurrentPerLevelPrefix = "earned_currency_per_level_";
// Not the same value as Proposal::WasBonusLevelProposeShowed, whose text ends in "propose_showed"
// and not in "proposed".
inline constexpr auto WasBonusLevelProposed = "was_bonus_level_proposed";
inline constexpr auto CurrentSkinProgess = "current_skin_progress";
/// What the loaded level's decisions have paid and the player has not been shown yet.
inline constexpr auto HeldLevelFinish = "held_level_finish";
inline constexpr auto LastResultSkinProgressType = "last_result_skin_progress_type";
inline constexpr auto CurrentSkinTypeToPropose = "current_skin_type_to_propose";
inline constexpr auto CurrentPlayerSkin = "current_player_skin";
inline constexpr auto CurrentPetSkin = "current_pet_skin";
inline constexpr auto WasSpinProposeTutorialShown = "was_spin_propose_tutorial_shown";
}  // namespace PlayerInfo

namespace Analytics {
inline constexpr auto IsFirstLaunch = "is_first_launch";
inline constexpr auto FirstLaunchDateTime = "first_launch_date_time";
inline constexpr auto TotalVideoShowCount = "total_video_show_count";
inline constexpr auto MinutesInGame = "minutes_in_game";
inline constexpr auto InterstitialWatchCount = "interstitial_watch_count";
inline constexpr auto VideoWatchCount = "video_watch_count";
inline constexpr auto LastActiveDay = "last_active_day";
inline constexpr auto MatchesCount = "matches_count";
// This text is also the start of the date key below, so matching by the start alone would catch
// both.
inline constexpr auto TodayMatchesCount = "today_matches_count";
inline constexpr auto TodayMatchesCountDate = "today_matches_count_date";
inline constexpr auto UniqueLevelsCount = "unique_levels_count";
inline constexpr auto LastVideoWatchTime = "last_video_watch_time";
inline constexpr auto LastInterstitialWatchTime = "last_interstitial_watch_time";
inline constexpr auto SessionsCount = "sessions_count";
inline constexpr auto LevelsCount = "levels_count";
inline constexpr auto AttemptsData = "attempts_data";
}  // namespace Analytics

namespace Timers {
// Starts with an underscore, so a name goes before it: "league" would give
// "league_live_ops_timer".
inline constexpr auto LiveOpsTimerPostfix = "_live_ops_timer";
}  // namespace Timers

namespace Notifications {
inline constexpr auto IsNotificationsEnabled = "is_notifications_enabled";
inline constexpr auto WasNotificationAllowPopupShowed = "was_notification_allow_popup_showed";
inline constexpr auto LastRegisteredNotificationDate = "last_registered_notification_date";
inline constexpr auto FreeSpinAvailable = "free_spin_available";
inline constexpr auto UserMissedDayOne = "user_missed_day_one";
inline constexpr auto UserMissedDayThree = "user_missed_day_three";
inline constexpr auto UserMissedDaySeven = "user_missed_day_seven";
// Close to another key: the main key "monopoly" followed by
// Proposal::LiveOps::PostfixyNextLiveOpsDateTime gives "monopoly_next_live_ops_date_time". Only
// the ending "_date_time" keeps the two apart.
inline constexpr auto MonopolyNextLiveOps = "monopoly_next_live_ops";
inline constexpr auto BoltreachNextLiveOps = "boltreach_next_live_ops";
inline constexpr auto SeasonEventNextLiveOps = "season_event_next_live_ops";
inline constexpr auto MonopolyFinishSoonLiveOps = "monopoly_finish_soon_live_ops";
inline constexpr auto BoltreachFinishSoonLiveOps = "boltreach_finish_soon_live_ops";
inline constexpr auto SeasonEventFinishSoonLiveOps = "season_event_finish_soon_live_ops";
}  // namespace Notifications

namespace Tutorial {
inline constexpr auto Data = "tutorial_data";
// Written as one word, "forceshow", so it differs from "mansion" joined with
// Proposal::LiveOps::PostfixForceShow, which gives "mansion_force_show".
inline constexpr auto MansionForceShow = "mansion_forceshow";
// Stored with "drw" as it stands; another spelling would be a new key with nothing under it.
inline constexpr auto MainDrawTutorial = "main_drw_tutorial";
}  // namespace Tutorial

namespace Proposal::LiveOpsEvent {
// Unlike "league" or "monopoly", this text already ends in "_main_key"; a postfix comes after
// that, as in "happy_hours_league_main_key_force_show".
inline constexpr auto HappyHoursLeagueMainKey = "happy_hours_league_main_key";
inline constexpr auto HappyHoursSeasonEventMainKey = "happy_hours_season_event_main_key";
// Holds the only capital letter among the texts, so a case-sensitive search in lower case misses
// it.
inline constexpr auto LastStartedLiveOpsIdKey = "_last_started_liveOps_id_key";
}  // namespace Proposal::LiveOpsEvent

namespace Proposal::LiveOps {
// The pieces of this group go behind a main key: "season_event" and this one make
// "season_event_was_availability_event_sent". With a different main key for each event, each gets
// its own set of values.
inline constexpr auto WasAvailabilityEventSent = "_was_availability_event_sent";
inline constexpr auto PostfixDurationTimerKey = "_duration_timer_key";
inline constexpr auto PostfixReloadTimerKey = "_reload_timer_key";
inline constexpr auto PostfixyNextLiveOpsDateTime = "_next_live_ops_date_time";
inline constexpr auto PostfixLevelsDelta = "_levels_delta";
// A main key of "shop" would run into Proposal::ShopShowCounter, since "shop" and this piece give
// "shop_show_counter". Compare a new main key, joined with each piece, against the whole texts
// too.
inline constexpr auto PostfixShowCounter = "_show_counter";
inline constexpr auto PostfixForceShow = "_force_show";
inline constexpr auto PostfixTaskCompleted = "_task_completed";
}  // namespace Proposal::LiveOps

namespace Proposal::League {
inline constexpr auto LeaguePlayerLiveOpsData = "player_live_ops_league_data";
inline constexpr auto LeagueShouldShowPreviewScreen = "league_should_show_preview_screen";
inline constexpr auto LeagueBotsLiveOpsData = "league_bots_live_ops_league_data";
inline constexpr auto LeagueBotsKey = "league_bots_key";
inline constexpr auto LeagueSavedRewardDataInfo = "league_saved_reward_data_info";
inline constexpr auto LeagueCanClaimRewards = "league_can_claim_rewards";
inline constexpr auto LeagueIdKey = "league_id_key";
inline constexpr auto LeagueReachedLeague = "league_reached_league";
// The words stand in another order in the text, "league_new_league_was_reached";
// LeagueReachedLeague above is a separate value.
inline constexpr auto LeageWasNewLeagueReached = "league_new_league_was_reached";
inline constexpr auto ReachedLeagueLiveOpsIdKey = "reached_league_live_ops_id_key";
inline constexpr auto SavedLeagueRewardHoldDataKey = "saved_league_reward_hold_data_key";
// Ends in an underscore like a prefix, though the constant isn't called one: followed by 1 it
// makes "positions_reward_data_save_key_1".
inline constexpr auto PositionsRewardDataSaveKey = "positions_reward_data_save_key_";
inline constexpr auto LeagueUndeliveredFinishRewards = "league_undelivered_finish_rewards";
inline constexpr auto LeagueUndeliveredFinishClaim = "league_undelivered_finish_claim";
}  // namespace Proposal::League

namespace Proposal {
inline constexpr auto VideoShooterSkinProposeCountKey = "video_shooter_skin_propose_count";
inline constexpr auto VideoShooterSkinWasShownKey = "video_shooter_skin_was_shown";
inline constexpr auto VideoWeaponSkinProposeCountKey = "video_weapon_skin_propose_count";
inline constexpr auto VideoWeaponSkinWasShownKey = "video_weapon_skin_was_shown";
// The bare main keys are also found at the start of whole texts: "league" begins "league_id_key".
// A new piece "_id_key" would therefore clash with League::LeagueIdKey.
inline constexpr auto LeagueMainKey = "league";
inline constexpr auto MonopolyMainKey = "monopoly";
inline constexpr auto BoltreachSpinOffMainKey = "boltreach_spin_off";
inline constexpr auto SeasonEventMainKey = "season_event";
inline constexpr auto ForcemeterShowCounter = "forcemeter_show_counter";
inline constexpr auto ShopShowCounter = "shop_show_counter";
// Here "premiumshop" is one word, while the result keys below write "premium_shop".
inline constexpr auto PremiumShopShowCounter = "premiumshop_show_counter";
inline constexpr auto SpinRouletteShowCounter = "spinroulette_show_counter";
inline constexpr auto ResultRewardLevelsCounter = "result_reward_levels_counter";
inline constexpr auto ForcemeterLevelsCounter = "forcemeter_levels_counter";
inline constexpr auto RouletteLevelsCounter = "roulette_levels_counter";
inline constexpr auto RateUsProposingData = "rate_us_proposing_date";
inline constexpr auto RateUsProposingMatches = "rate_us_proposing_matches";
inline constexpr auto RateUsHeldReward = "rate_us_held_reward";
inline constexpr auto WasShopResultShowed = "was_shop_result_showed";
inline constexpr auto ShopResultLevelsCounter = "shop_result_levels_counter";
inline constexpr auto WasPremiumShopResultShowed = "was_premium_shop_result_showed";
inline constexpr auto PremiumShopResultLevelsCounter = "premium_shop_result_levels_counter";
inline constexpr auto LastRouletteFreeSpinDate = "last_roulette_free_spin_date";
inline constexpr auto LastSpinRouletteReward = "last_spin_roulette_reward";
inline constexpr auto SpinRouletteTimer = "spin_roulette_timer";
inline constexpr auto IsRouletteFreeSpinAvailable = "is_roulette_free_spin_available";
inline constexpr auto ShooterSkinsPanelButtonTimer = "shooter_skins_panel_button_timer";
inline constexpr auto WeaponSkinsPanelButtonTimer = "weapon_skins_panel_button_timer";
inline constexpr auto WasBonusLevelProposeShowed = "was_bonus_level_propose_showed";
inline constexpr auto MansionRewardRoomTimerPrefix = "mansion_room_reward_";
// Also begins with the prefix above. The two meet only if an ending there starts with "new_":
// "mansion_room_reward_" with "new_3" equals this one with "3". Plain numbers as endings keep them
// apart.
inline constexpr auto MansionRewardRoomNewTimerPrefix = "mansion_room_reward_new_";
inline constexpr auto MansionKeysProposeTimer = "mansion_keys_propose_timer";
inline constexpr auto MansionHammerProposeTimer = "mansion_hammers_propose_timer";
// The double underscore is part of the text and has to stay.
inline constexpr auto MansionRoomGeneratedRewardPrefix = "mansion_room__generated_reward_";
inline constexpr auto FreeMansionKey = "free_mansion_key";
inline constexpr auto ProgresShooterSkinShowsCount = "progres_shooter_skin_shows_count";
inline constexpr auto UiPanelShooterSkinShowsCount = "ui_panel_shooter_skin_shows_count";
inline constexpr auto UiPanelWeaponSkinShowsCount = "ui_panel_weapon_skin_shows_count";
inline constexpr auto MonopolyLiveOpsDeskCounter = "monopoly_live_ops_desk_counter";
inline constexpr auto MonopolyAutoRoll = "monopoly_auto_roll";
inline constexpr auto LastMonopolyReward = "last_monopoly_reward";
inline constexpr auto MonopolyBonesProposeTimer = "monopoly_bones_propose_timer";
inline constexpr auto MonopolyUnpaidCellRewards = "monopoly_unpaid_cell_rewards";
inline constexpr auto BoltreachSpinOffLiveOpsLevelCounter = "boltreach_spin_off_last_live_ops_level_counter";
inline constexpr auto BoltreachSpinOffLiveOpsGameMode = "boltreach_spin_off_last_live_ops_game_mode";
inline constexpr auto BoltreachSpinOffLastReward = "boltreach_spin_off_last_reward";
inline constexpr auto BoltreachShouldScrollMapOnShow = "boltreach_should_scroll_map_on_show";
inline constexpr auto BoltreachShouldShowPreviewScreen = "boltreach_should_show_preview_screen";
inline constexpr auto HoltreachLevelsDelta = "boltreach_levels_delta";
inline constexpr auto BoltreachSpinOffPaidPoint = "boltreach_spin_off_paid_point";
// The word "prefix" is in the text itself, which keeps joined keys apart from
// LastSeasonEventReward: an ending of 2 gives "last_season_event_reward_prefix_2".
inline constexpr auto LastSeasonEventRewardPrefix = "last_season_event_reward_prefix_";
inline constexpr auto SeasonEventRewardSaveData = "season_event_reward_save_data";
inline constexpr auto SeasonEventShouldShowPreviewScreen = "season_event_should_show_preview_screen";
inline constexpr auto WasOldSeasonEventActiveOnStart = "was_old_season_event_active_on_start";
inline constexpr auto LastSeasonEventReward = "last_season_event_reward";
inline constexpr auto LastSeasonEventPassReward = "last_season_event_pass_reward";
inline constexpr auto SeasonEventFinishedLevelsCountOnStart = "season_event_finished_levels_count_on_start";
inline constexpr auto SeasonEventRewardCounter = "season_event_reward_counter";
}  // namespace Proposal

namespace AbTest {
inline constexpr auto UaAbTestMechanicKeyPrefix = "ua_ab_test_mechanic_";
// This mechanic has a delta and an allow key but, unlike the four that follow, no minimum level.
inline constexpr auto UaLevelsResultRewardDeltaCount = "ua_level_result_reward_delta_count";
inline constexpr auto UaLevelsResultRewardAllow = "ua_level_result_reward_allow";
inline constexpr auto UaRouletteDeltaCount = "ua_roulette_delta_count";
inline constexpr auto UaRouletteAllow = "ua_roulette_allow";
inline constexpr auto UaRouletteMinLevel = "ua_roulette_min_level";
inline constexpr auto UaShopResultDeltaCount = "ua_shop_result_delta_count";
inline constexpr auto UaShopResultAllow = "ua_shop_result_allow";
inline constexpr auto UaShopResultMinLevel = "ua_shop_result_min_level";
inline constexpr auto UaPremiumShopResultDeltaCount = "ua_premium_shop_result_delta_count";
inline constexpr auto UaPremiumShopResultAllow = "ua_premium_shop_result_allow";
inline constexpr auto UaPremiumShopResultMinLevel = "ua_premium_shop_result_min_level";
inline constexpr auto UaForcemeterDeltaCount = "ua_forcemeter_delta_count";
inline constexpr auto UaForcemeterAllow = "ua_forcemeter_allow";
inline constexpr auto UaForcemeterMinLevel = "ua_forcemeter_min_level";
inline constexpr auto UaAnnouncersEnabled = "ua_announcers_enabled";
inline constexpr auto UaInfinityDrawingAvailable = "ua_infinity_drawing_available";
// With and without scroll are two values, not one flag, so nothing here keeps both from being set.
inline constexpr auto UaMainMenuWithScrollLiveOps = "ua_main_menu_with_scroll_liveops";
inline constexpr auto UaMainMenuWithoutScrollLiveOps = "ua_main_menu_without_scroll_liveops";
inline constexpr auto UaMainMenuCombinedCollection = "ua_main_menu_combined_collection";
}  // namespace AbTest

namespace Dev::Pet {
inline constexpr auto AlwaysCharged = "dev_pet_always_charged";
}  // namespace Dev::Pet

namespace Dev {
// In storage, only the "dev_" in the text marks a value as belonging to this group.
inline constexpr auto DevLeagueEnabled = "dev_league_enabled";
inline constexpr auto DevMonopolyEnabled = "dev_monopoly_enabled";
inline constexpr auto DevMansionEnabled = "dev_mansion_enabled";
inline constexpr auto DevSeasonEventEnabled = "dev_season_event_enabled";
inline constexpr auto DevAlternativeLevelsPackEnabled = "dev_alternative_levels_pack_enabled";
inline constexpr auto DevBoltreachSpinOffEnabled = "dev_boltreach_spin_off_enabled";
inline constexpr auto DevRateUsEveryLevel = "dev_rate_us_every_level";
inline constexpr auto DevAbTestHardcodedData = "dev_ab_test_hardcoded_data";
}  // namespace Dev

namespace Utils {
// Called a postfix, but its underscore is at the end: "a" before it gives "astart_time_key_",
// while "a" after it gives "start_time_key_a". The same goes for the finish text.
inline constexpr auto StartTimeKeyPostfix = "start_time_key_";
inline constexpr auto FinishTimeKeyPostfix = "finish_time_key_";
}  // namespace Utils

}  // namespace Inkvale::PrefsKeys
