/*
 * Turns level state changes into analytics events and keeps a fallback for a level that is cut
 * short. Initialized fixes the level number and sends the starts; Finished sends the finishes,
 * built by GetLevelFinishParams. A pause stores the same kind of parameters in the preferences and
 * raises a flag, and a return lowers it. If the flag is still up when the next tracker is
 * constructed, the stored events are sent.
 */
#include "analytics/AnalyticTracker.h"

#include "core/level/ILevelEnvironment.h"
#include "core/level/ILevelOrderService.h"
#include "core/level/LevelStateEvents.h"
#include "core/lifecycle/BehaviourLifecycle.h"
#include "core/services/GameServices.h"
#include "core/services/ITimeServices.h"
#include "core/statistics/ICommonStatisticsService.h"
#include "engine/input/Input.h"
#include "foundation/appinfo/BuildInfo.h"
#include "foundation/text/StringExtension.h"
#include "levels/environment/LevelProgress.h"
#include "levels/order/LevelsOrderServiceSelector.h"
#include "platform/Platform.h"
#include "platform/PreferenceStore.h"

namespace Inkvale {

namespace {

constexpr std::string_view IsNeedToSendKey = "IsNeedToSendEventOnStart";
constexpr std::string_view StageFinishKey = "stage_finish_params";
constexpr std::string_view LevelFinishKey = "level_finish_params";

std::string LowerName(auto member) {
    return StringExtension::ToLowerCase(EnumName(member));
}

// Needs GameServices to exist already, as the instance is used without a test.
const ICommonStatisticsService& Statistics() {
    return *GameServices::Instance()->CommonStatisticService();
}

EventParameters LoadSavedParams(std::string_view key) {
    return CommonEvents::ParametersFromText(Platform::Preferences().GetString(key));
}

}  // namespace

// Two results have names of their own in analytics; the others go out as their lowercased enum
// names.
std::string AnalyticTracker::LevelResultToAnalytics(LevelResult result) {
    switch (result) {
        case LevelResult::Complete: return "win";
        case LevelResult::Reload: return "restart";
        default: return LowerName(result);
    }
}

AnalyticTracker::AnalyticTracker(ILevelEnvironment* levelEnvironment, ITimeServices* timeService)
    : levelEnvironment(levelEnvironment), timeService(timeService) {
    LevelStateEvents::OnChanged.Add(this, &AnalyticTracker::Level_OnLevelStateChanged);
    BehaviourLifecycle::OnPaused.Add(this, &AnalyticTracker::BehaviourLifecycle_OnPaused);
    if (BuildInfo::IsDebugBuild())
        BehaviourLifecycle::OnUpdate.Add(this, &AnalyticTracker::BehaviourLifecycle_OnUpdate);
    if (IsNeedToSendEventOnStart()) SendSavedEvents();
}

bool AnalyticTracker::IsNeedToSendEventOnStart() const {
    return Platform::Preferences().GetInt(IsNeedToSendKey) != 0;
}

void AnalyticTracker::SendSavedEvents() {
    // An empty set of parameters is skipped, so nothing is sent for a key that yields none.
    if (const EventParameters stage = LoadSavedParams(StageFinishKey); !stage.empty())
        CommonEvents::SendStageFinish(stage);
    if (const EventParameters level = LoadSavedParams(LevelFinishKey); !level.empty())
        CommonEvents::SendLevelFinish(level);
    // Lowering the flag is what prevents a second sending, as the stored texts themselves stay.
    Platform::Preferences().SetInt(IsNeedToSendKey, 0);
}

const LevelContext* AnalyticTracker::PlayedLevel() const {
    const LevelContext* context = levelEnvironment->Context();
    return context && !context->isSceneMode ? context : nullptr;
}

void AnalyticTracker::SendLevelStartEvent(const LevelContext& level) const {
    // A continued sublevel belongs to a level whose start was already reported, so only the
    // sublevel's start goes out.
    if (!level.isSublevelContinued) CommonEvents::SendLevelStart(Describe(level));
    CommonEvents::SendSubLevelStart(Describe(level), level.sublevelIndex, Statistics().MatchesCount());
}

void AnalyticTracker::SendLevelFinishEvent(const LevelContext& level) const {
    CommonEvents::SendStageFinish(GetLevelFinishParams(level, true));
    // The stage finish is sent for each sublevel, but the level's finish only at its end, and not
    // for a restart.
    if (level.isEndOfLevel && levelEnvironment->Progress()->LevelResultState() != LevelResult::Reload) {
        CommonEvents::SendLevelFinish(GetLevelFinishParams(level, false));
    }
}

LevelEventInfo AnalyticTracker::Describe(const LevelContext& level) const {
    const int passes = LevelsOrderServiceSelector::Select(level.mode)->FindOverflowCount(level.mode, level.index);
    return {.levelNumber = levelNumber,
            .levelName = GetLevelName(level),
            .levelCount = Statistics().LevelsCount(),
            .levelDiff = "normal",
            .isRandom = passes > 0,
            .levelType = LowerName(level.levelType),
            .gameMode = LowerName(level.mode)};
}

// Level 12 in Draw mode becomes "level_12"; other modes put their lowercased name, less the
// removed part, before the number.
std::string AnalyticTracker::GetLevelName(const LevelContext& level) const {
    const std::string mode = StringExtension::Replace(LowerName(level.mode), "boltreachlegacy", "");
    return fmt::format("{}_{}", level.mode == GameMode::Draw ? "level" : mode, levelNumber);
}

EventParameters AnalyticTracker::GetLevelFinishParams(const LevelContext& level, bool collectForSublevel) const {
    const LevelResult result = levelEnvironment->Progress()->LevelResultState();
    // A skip in the game counts as won for progress, though its result is still reported under its
    // own name.
    const int won = result == LevelResult::Complete || result == LevelResult::IngameSkip ? 1 : 0;
    const int stagesDone = std::clamp(level.sublevelIndex + won, 0, level.sublevelsCount);
    // A sublevel counts as 100 or 0. For the whole level, winning index 1 of 3 gives 2 stages and
    // 66 percent, and losing it gives 1 stage and 33. The lower bound of 1 avoids dividing by zero
    // when there are no sublevels.
    const int progress = collectForSublevel ? 100 * won : 100 * stagesDone / std::max(level.sublevelsCount, 1);

    EventParameters parameters = CommonEvents::GetLevelFinishParameters(
        Describe(level), {LevelResultToAnalytics(result), timeService->LevelTimeInSeconds(), progress});
    if (collectForSublevel)
        CommonEvents::ExpandLevelFinishToStageFinish(parameters, level.sublevelIndex, Statistics().MatchesCount());
    return parameters;
}

void AnalyticTracker::Level_OnLevelStateChanged(LevelState state) {
    const LevelContext* level = PlayedLevel();
    if (level == nullptr) return;
    if (state == LevelState::Initialized) {
        // Must precede the start events, which carry this number: with 11 levels finished in the
        // mode, this one is 12.
        levelNumber = Statistics().GetLevelsFinishedCount(level->mode) + 1;
        SendLevelStartEvent(*level);
    } else if (state == LevelState::Finished) {
        SendLevelFinishEvent(*level);
    }
}

void AnalyticTracker::BehaviourLifecycle_OnPaused(bool isPaused) {
    if (isPaused) {
        const LevelContext* level = PlayedLevel();
        // Leaves the flag as it was, since there is no level to report.
        if (level == nullptr) return;
        for (const std::string_view key : {StageFinishKey, LevelFinishKey}) {
            EventParameters parameters = GetLevelFinishParams(*level, key == StageFinishKey);
            // Replaces just the result; the progress still reflects the level's state at the
            // moment of the pause.
            parameters["result"] = "game_closed";
            Platform::Preferences().SetString(key, CommonEvents::ParametersToText(parameters));
        }
    }
    // The flag is raised after both texts are stored. On return it drops to 0, so the
    // abandoned-level events are not sent even though their texts remain.
    Platform::Preferences().SetInt(IsNeedToSendKey, isPaused ? 1 : 0);
}

void AnalyticTracker::BehaviourLifecycle_OnUpdate() {
    // In debug builds the M key imitates going to the background, and the flag then stays up until
    // a real return lowers it.
    if (Input::GetKeyDown(KeyCode::M)) BehaviourLifecycle_OnPaused(true);
}

}  // namespace Inkvale
