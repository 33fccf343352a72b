/*
 * Builds the name and value pairs that describe a level's finish, and keeps them in the
 * preferences across a pause. The level's number is fixed when it is initialized; the other values
 * are read from the level, its progress, the statistics and the clock at the moment of the call. A
 * pause in a played level stores one set for the stage and one for the whole level, then raises a
 * flag. A resume lowers the flag and leaves the stored sets in place.
 */
#include "core/analytics/AnalyticTracker.h"

#include "core/lifecycle/BehaviourLifecycle.h"
#include "core/services/GameServices.h"
#include "core/services/ITimeServices.h"
#include "core/statistics/ICommonStatisticsService.h"
#include "engine/input/Input.h"
#include "foundation/appinfo/BuildInfo.h"
#include "foundation/text/StringExtension.h"
#include "levels/Level.h"
#include "levels/environment/ILevelEnvironment.h"
#include "levels/environment/LevelProgress.h"
#include "levels/order/ILevelOrderService.h"
#include "levels/order/LevelsOrderServiceSelector.h"
#include "platform/Platform.h"
#include "platform/PreferenceStore.h"

namespace Inkvale {

namespace {

constexpr std::string_view IsNeedToSendKey = "IsNeedToSendEventOnStart";

std::string LowerName(auto member) {
    return StringExtension::ToLowerCase(EnumName(member));
}

const ICommonStatisticsService& Statistics() {
    return *GameServices::Instance()->CommonStatisticService();
}

}  // namespace

std::string AnalyticTracker::LevelResultToAnalytics(LevelResult result) {
    switch (result) {
        case LevelResult::Complete: return "win";
        case LevelResult::Reload: return "restart";
        // Other results are reported under their lower-case enumerator names, so renaming an
        // enumerator changes the reported text.
        default: return LowerName(result);
    }
}

void AnalyticTracker::SaveParams(std::string_view key, const Parameters& parameters) {
    std::string text;
    // Gives text such as `result=win;time=12;`. Nothing is escaped, so names and values must not
    // contain `=` or `;`.
    for (const auto& [name, value] : parameters) text += fmt::format("{}={};", name, value);
    Platform::Preferences().SetString(key, text);
}

std::optional<AnalyticTracker::Parameters> AnalyticTracker::LoadSavedParams(std::string_view key) {
    Parameters parameters;
    const std::string text = Platform::Preferences().GetString(key);
    for (const std::string_view entry : StringExtension::Split(text, ";")) {
        const std::vector<std::string_view> parts = StringExtension::Split(entry, "=");
        // Skips an entry that is not exactly one name and one value; the rest still load.
        if (parts.size() != 2) continue;
        if (parameters.Contains(parts[0])) return std::nullopt;
        parameters[std::string(parts[0])] = parts[1];
    }
    return parameters.empty() ? std::nullopt : std::optional(parameters);
}

AnalyticTracker::AnalyticTracker(ILevelEnvironment* levelEnvironment, ITimeServices* timeService)
    : levelEnvironment(levelEnvironment), timeService(timeService) {
    Level::OnLevelStateChanged.Add(this, &AnalyticTracker::Level_OnLevelStateChanged);
    BehaviourLifecycle::OnPaused.Add(this, &AnalyticTracker::BehaviourLifecycle_OnPaused);
    if (BuildInfo::IsDebugBuild())
        BehaviourLifecycle::OnUpdate.Add(this, &AnalyticTracker::BehaviourLifecycle_OnUpdate);
}

bool AnalyticTracker::IsNeedToSendEventOnStart() const {
    return Platform::Preferences().GetInt(IsNeedToSendKey) != 0;
}

std::string AnalyticTracker::GetLevelName() const {
    const GameMode mode = levelEnvironment->Context()->mode;
    // A Draw level with number 5 becomes `level_5`; other modes use their lower-case name with
    // `boltreachlegacy` cut out.
    const std::string name =
        mode == GameMode::Draw ? "level" : StringExtension::Replace(LowerName(mode), "boltreachlegacy", "");
    return fmt::format("{}_{}", name, levelNumber);
}

AnalyticTracker::Parameters AnalyticTracker::GetLevelFinishParams(bool collectForSublevel) const {
    const LevelContext& level = *levelEnvironment->Context();
    const LevelResult result = levelEnvironment->Progress()->LevelResultState();
    // A skipped level counts as won for the progress, though `result` still reports it under its
    // own name.
    const int won = result == LevelResult::Complete || result == LevelResult::IngameSkip ? 1 : 0;
    const int stagesDone = std::clamp(level.sublevelIndex + won, 0, level.sublevelsCount);
    // A stage is either 0 or 100. For the level, `sublevelIndex` counts from zero and so equals
    // the stages already passed: at index 2 of 5, a loss gives 40 and a win 60. The lower bound of
    // 1 avoids dividing by zero when there are no sublevels.
    const int progress = collectForSublevel ? 100 * won : 100 * stagesDone / std::max(level.sublevelsCount, 1);
    const int passes = LevelsOrderServiceSelector::Select(level.mode)->FindOverflowCount(level.mode, level.index);

    Parameters parameters{
        {"level_number", std::to_string(levelNumber)},
        {"level_name", GetLevelName()},
        {"level_count", std::to_string(Statistics().LevelsCount())},
        {"level_diff", "normal"},
        {"level_random", passes > 0 ? "1" : "0"},
        {"level_type", LowerName(level.levelType)},
        {"game_mode", LowerName(level.mode)},
        {"result", LevelResultToAnalytics(result)},
        {"time", std::to_string(timeService->LevelTimeInSeconds())},
        {"progress", std::to_string(progress)},
        {"continue", "0"},
    };
    if (collectForSublevel) {
        parameters["stage_number"] = std::to_string(level.sublevelIndex + 1);
        parameters["stage_name"] = GetLevelName();
        parameters["stage_count"] = std::to_string(Statistics().MatchesCount());
    }
    return parameters;
}

const LevelContext* AnalyticTracker::PlayedLevel() const {
    const LevelContext* context = levelEnvironment->Context();
    return context && !context->isSceneMode ? context : nullptr;
}

void AnalyticTracker::Level_OnLevelStateChanged(LevelState state) {
    const LevelContext* level = PlayedLevel();
    // With 4 levels of this mode finished, the one starting is number 5.
    if (level && state == LevelState::Initialized) levelNumber = Statistics().GetLevelsFinishedCount(level->mode) + 1;
}

void AnalyticTracker::BehaviourLifecycle_OnPaused(bool isPaused) {
    if (isPaused) {
        // Leaves before the flag is written, so a pause outside a played level keeps the flag as
        // it was.
        if (!PlayedLevel()) return;
        for (const std::string_view key : {StageFinishKey, LevelFinishKey}) {
            // The comparison is true only for the stage key, so the stage fields go into the first
            // set and not the second.
            Parameters parameters = GetLevelFinishParams(key == StageFinishKey);
            // Replaces `result` alone; `progress` and the rest keep what the level's current state
            // gave.
            parameters["result"] = "game_closed";
            SaveParams(key, parameters);
        }
    }
    // Both sets are written by now, so raising the flag here means there are parameters behind it.
    Platform::Preferences().SetInt(IsNeedToSendKey, isPaused ? 1 : 0);
}

void AnalyticTracker::BehaviourLifecycle_OnUpdate() {
    // Lets a debug build store the parameters without leaving the game; the flag stays raised
    // until a resume is reported.
    if (Input::GetKeyDown(KeyCode::M)) BehaviourLifecycle_OnPaused(true);
}

}  // namespace Inkvale
