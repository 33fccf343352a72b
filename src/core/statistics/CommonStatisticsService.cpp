/*
 * Keeps play counters in the preference store and moves them on level events. The session is
 * counted on construction, matches and levels when a level reaches Initialized, and wins when a
 * gain is decided. A counted win passes through two fields: Level_OnDecided notes its mode in
 * counted, and Level_OnStored moves it to countedAhead, which makes the getters subtract one. The
 * Finished or Unloaded state clears both, and the getters then show the stored numbers again.
 */
#include "core/statistics/CommonStatisticsService.h"

#include <utility>

#include "core/keys/PrefsKeys.h"
#include "core/level/GameModeExtension.h"
#include "core/level/ILevelEnvironment.h"
#include "core/level/LevelContext.h"
#include "core/level/LevelGain.h"
#include "core/level/LevelStateEvents.h"
#include "core/persistence/StoredValues.h"
#include "core/settings/GameModesInfo.h"
#include "core/settings/IngameData.h"
#include "core/timers/TimeUtility.h"

namespace Inkvale {

namespace {

void Increment(std::string_view key) {
    CustomPreferenceStore::SetInt(key, CustomPreferenceStore::GetInt(key) + 1);
}

// The bare key holds the total and the key with the mode's name added holds that mode's own count,
// so the two are stored and changed apart.
std::string FinishedCountKey(GameMode mode) {
    return PrefsKeys::Analytics::UniqueLevelsCount + EnumName(mode);
}

/// Whether the level's play counts at all: the aiming modes' scenes are their levels, the drawing modes' are not.
bool IsCountedPlay(const LevelContext& context) {
    const bool isAimingMode = GameModeExtension::IsBoltreachLiveOps(context.mode);
    return GameModeExtension::IsPlayable(context.mode) && (isAimingMode || context.sceneMode == GameMode::None);
}

}  // namespace

CommonStatisticsService::CommonStatisticsService(ILevelEnvironment* levelEnvironment)
    : levelEnvironment(levelEnvironment) {
    if (!StoredValues::Date(PrefsKeys::Analytics::FirstLaunchDateTime))
        CustomPreferenceStore::SetDateTime(PrefsKeys::Analytics::FirstLaunchDateTime, DateTime::Now(), true);
    // On a fresh store this makes the count 1, which IsFirstLaunch tests for; the first counted
    // level start makes it 2.
    Increment(PrefsKeys::Analytics::SessionsCount);
    LevelStateEvents::OnChanged.Add(this, &CommonStatisticsService::Level_OnLevelStateChanged);
    LevelGainEvents::OnDecided.Add(this, &CommonStatisticsService::Level_OnDecided);
    LevelGainEvents::OnStored.Add(this, &CommonStatisticsService::Level_OnStored);
}

int CommonStatisticsService::SessionCount() const {
    return CustomPreferenceStore::GetInt(PrefsKeys::Analytics::SessionsCount);
}

DateTime CommonStatisticsService::FirstLaunchDateTime() const {
    // Counted from a first launch on a clock that was ahead, the days since it would stay below zero for as long as the
    // clock was wrong, and hold back every event.
    return StoredValues::PastDate(PrefsKeys::Analytics::FirstLaunchDateTime).value_or(DateTime::MinValue());
}

int CommonStatisticsService::LevelsCount() const {
    return CustomPreferenceStore::GetInt(PrefsKeys::Analytics::LevelsCount);
}

// The number belongs to the day in TodayMatchesCountDate and is not reset at midnight, so a reader
// has to compare that date first.
int CommonStatisticsService::TodayMatchesCount() const {
    return CustomPreferenceStore::GetInt(PrefsKeys::Analytics::TodayMatchesCount);
}

DateTime CommonStatisticsService::TodayMatchesCountDate() const {
    return StoredValues::Date(PrefsKeys::Analytics::TodayMatchesCountDate).value_or(DateTime::MinValue());
}

int CommonStatisticsService::UniqueLevelsFinishedCount() const {
    // CountFinishedLevel leaves the total alone for the aiming modes, so there is nothing to take
    // back for them. With 12 stored, this reads 11 while a drawing mode is ahead and 12 while an
    // aiming mode is.
    const bool isUniqueAhead = countedAhead != GameMode::None && !GameModeExtension::IsBoltreachLiveOps(countedAhead);
    return CustomPreferenceStore::GetInt(PrefsKeys::Analytics::UniqueLevelsCount) - (isUniqueAhead ? 1 : 0);
}

int CommonStatisticsService::LevelsFinishedCount() const {
    int count = 0;
    // Sums the modes' own counts, not the stored total, so setting or resetting one mode changes
    // this result but not UniqueLevelsFinishedCount.
    for (const GameMode mode : IngameData::Settings().modesInfo->Modes()) {
        if (!GameModeExtension::IsBoltreachLiveOps(mode)) count += GetLevelsFinishedCount(mode);
    }
    return count;
}

int CommonStatisticsService::GetLevelsFinishedCount(GameMode mode) const {
    return CustomPreferenceStore::GetInt(FinishedCountKey(mode)) - Ahead(mode);
}

void CommonStatisticsService::SetLevelsFinishedCount(GameMode mode, int value) {
    // The value set must read back as given. With the mode still ahead, a reset to 0 would read as
    // -1.
    if (mode == countedAhead) countedAhead = GameMode::None;
    CustomPreferenceStore::SetInt(FinishedCountKey(mode), value);
}

int CommonStatisticsService::Ahead(GameMode mode) const {
    // Without the test for None, asking for None while no mode is ahead would match and give 1.
    return mode != GameMode::None && mode == countedAhead ? 1 : 0;
}

void CommonStatisticsService::IncrementMatchesCount() {
    Increment(PrefsKeys::Analytics::SessionsCount);
    const DateTime now = DateTime::Now();
    // The old date must be read before it is overwritten below. After 5 matches yesterday the
    // first one today stores 1, and the next stores 2.
    const int earlierToday = TimeUtility::IsAtLeastOneDayPassed(TodayMatchesCountDate(), now) ? 0 : TodayMatchesCount();
    CustomPreferenceStore::SetInt(PrefsKeys::Analytics::TodayMatchesCount, earlierToday + 1);
    CustomPreferenceStore::SetDateTime(PrefsKeys::Analytics::TodayMatchesCountDate, now);
}

void CommonStatisticsService::IncrementLevelsCount() {
    Increment(PrefsKeys::Analytics::LevelsCount);
}

void CommonStatisticsService::IncrementUniqueLevelsCompletedCount() {
    Increment(PrefsKeys::Analytics::UniqueLevelsCount);
}

// Does not touch counted, so a win counted by a direct call shows in the getters at once.
void CommonStatisticsService::CountFinishedLevel(GameMode mode) {
    if (!GameModeExtension::IsBoltreachLiveOps(mode)) IncrementUniqueLevelsCompletedCount();
    Increment(FinishedCountKey(mode));
}

bool CommonStatisticsService::CountsAsFinished(const LevelContext& context, LevelResult result) {
    return IsCountedPlay(context) && context.isEndOfLevel && GameModeExtension::IsAdvancedBy(context.mode, result);
}

void CommonStatisticsService::Level_OnLevelStateChanged(LevelState state) {
    // From its finish on, everyone reads the count that the level's decision stored.
    if (state == LevelState::Finished || state == LevelState::Unloaded) counted = countedAhead = GameMode::None;
    if (state != LevelState::Initialized) return;
    const LevelContext& context = *levelEnvironment->Context();
    if (!IsCountedPlay(context)) return;
    IncrementMatchesCount();
    // Each sublevel is a match, but only the first one starts a level: a level of three sublevels
    // adds 3 matches and 1 level.
    if (context.isFirstSublevel) IncrementLevelsCount();
}

void CommonStatisticsService::Level_OnDecided(const LevelGain& gain) {
    const LevelContext& context = *levelEnvironment->Context();
    if (!gain.takesStep || !CountsAsFinished(context, gain.result)) return;
    CountFinishedLevel(context.mode);
    // Only notes the mode. Nothing is subtracted for it until Level_OnStored, so the listeners of
    // OnLevelUp still read the count with this win in it.
    counted = context.mode;
    OnLevelUp.Raise();
}

void CommonStatisticsService::Level_OnStored() {
    // The test keeps a later store without a new win from clearing a mode that is already ahead.
    if (counted != GameMode::None) countedAhead = std::exchange(counted, GameMode::None);
}

}  // namespace Inkvale
