#include "core/statistics/CommonStatisticsService.h"

#include "core/keys/PrefsKeys.h"
#include "core/level/GameModeExtension.h"
#include "core/level/ILevelEnvironment.h"
#include "core/level/ILevelOutcome.h"
#include "core/level/LevelContext.h"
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
    Increment(PrefsKeys::Analytics::SessionsCount);
    LevelStateEvents::OnChanged.Add(this, &CommonStatisticsService::Level_OnLevelStateChanged);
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

int CommonStatisticsService::TodayMatchesCount() const {
    return CustomPreferenceStore::GetInt(PrefsKeys::Analytics::TodayMatchesCount);
}

DateTime CommonStatisticsService::TodayMatchesCountDate() const {
    return StoredValues::Date(PrefsKeys::Analytics::TodayMatchesCountDate).value_or(DateTime::MinValue());
}

int CommonStatisticsService::UniqueLevelsFinishedCount() const {
    return CustomPreferenceStore::GetInt(PrefsKeys::Analytics::UniqueLevelsCount);
}

int CommonStatisticsService::LevelsFinishedCount() const {
    int count = 0;
    for (const GameMode mode : IngameData::Settings().modesInfo->Modes()) {
        if (!GameModeExtension::IsBoltreachLiveOps(mode)) count += GetLevelsFinishedCount(mode);
    }
    return count;
}

int CommonStatisticsService::GetLevelsFinishedCount(GameMode mode) const {
    return CustomPreferenceStore::GetInt(FinishedCountKey(mode));
}

void CommonStatisticsService::SetLevelsFinishedCount(GameMode mode, int value) {
    CustomPreferenceStore::SetInt(FinishedCountKey(mode), value);
}

void CommonStatisticsService::IncrementMatchesCount() {
    Increment(PrefsKeys::Analytics::SessionsCount);
    const DateTime now = DateTime::Now();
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

void CommonStatisticsService::CountFinishedLevel(GameMode mode) {
    if (!GameModeExtension::IsBoltreachLiveOps(mode)) IncrementUniqueLevelsCompletedCount();
    Increment(FinishedCountKey(mode));
}

bool CommonStatisticsService::CountsAsFinished(const LevelContext& context, LevelResult result) {
    return IsCountedPlay(context) && context.isEndOfLevel && GameModeExtension::IsAdvancedBy(context.mode, result);
}

void CommonStatisticsService::Level_OnLevelStateChanged(LevelState state) {
    if (state != LevelState::Initialized && state != LevelState::Finished) return;
    const LevelContext& context = *levelEnvironment->Context();
    if (state == LevelState::Initialized) {
        if (!IsCountedPlay(context)) return;
        IncrementMatchesCount();
        if (context.isFirstSublevel) IncrementLevelsCount();
    } else if (CountsAsFinished(context, levelEnvironment->Outcome()->LevelResultState())) {
        CountFinishedLevel(context.mode);
        OnLevelUp.Raise();
    }
}

}  // namespace Inkvale
