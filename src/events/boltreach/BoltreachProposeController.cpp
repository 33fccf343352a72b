/*
 * Runs the event in periods, each on one game mode. StartLiveOps picks the mode and stores it with
 * its reward and the map's flags; from then on the place on the map follows from the mode's level
 * index and its count of finished levels. Propose plays a transition, and PlayNextPoint then opens
 * either an offer or a level. The mode is read from the stored preferences on each call, while the
 * sequence of modes is parsed once, at construction.
 */
#include "events/boltreach/BoltreachProposeController.h"

#include <algorithm>

#include "core/abtest/AbTestData.h"
#include "core/abtest/IAbTestService.h"
#include "core/keys/PrefsKeys.h"
#include "core/level/GameModeExtension.h"
#include "core/persistence/PrefsUtility.h"
#include "core/persistence/StoredValues.h"
#include "core/player/PlayerData.h"
#include "core/services/GameServices.h"
#include "core/statistics/IPlayerStatisticService.h"
#include "engine/base/Journal.h"
#include "engine/base/Random.h"
#include "events/boltreach/BoltreachProposals.h"
#include "events/boltreach/BoltreachSettings.h"
#include "events/boltreach/BoltreachVisualSettings.h"
#include "events/boltreach/ui/UiBoltreachMapScreen.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "foundation/preferences/CustomPreferenceStore.h"
#include "gameflow/proposal/liveops/LiveOpsNames.h"
#include "levels/LevelsManager.h"
#include "levels/order/BoltreachLiveOpsLevelOrderService.h"
#include "levels/order/LevelsOrderServiceSelector.h"
#include "levels/transition/FromLevelToLevel.h"
#include "presentation/screens/UiScreenManager.h"

namespace Inkvale {
namespace {

namespace Keys = PrefsKeys::Proposal;

/// The texts that name a mode, in their order; any other is dropped.
std::vector<GameMode> ParseSequence(const std::vector<std::string>& texts) {
    std::vector<GameMode> sequence;
    for (const std::string& text : texts) {
        const std::optional<GameMode> mode = ParseEnum<GameMode>(text);
        // Comparing with the enum's own name also drops a text that parses but is not spelled
        // exactly like it.
        if (!mode || EnumName(*mode) != text) {
            CustomDebug::Log(std::string("Wrong ab test parameter ") + text);
            continue;
        }
        sequence.push_back(*mode);
    }
    return sequence;
}

}  // namespace

BoltreachProposeController::BoltreachProposeController(BoltreachSettings* settings,
                                                       BoltreachVisualSettings* visualSettings,
                                                       IAbTestService* abTestService,
                                                       ICommonStatisticsService* commonStatisticsService,
                                                       IPlayerStatisticService* playerStatisticService)
    : LiveOpsProposeController("BoltreachProposeController", PrefsKeys::Proposal::BoltreachSpinOffMainKey,
                               BoltreachSettings::LiveOpsProposeSettings(abTestService->CommonData()),
                               commonStatisticsService, playerStatisticService),
      boltreachSettings(settings),
      visualSettings(visualSettings),
      abTestService(abTestService),
      generatedLiveOpsRewardSerialization(Keys::BoltreachSpinOffLastReward),
      loadedGameModeSequence(ParseSequence(abTestService->CommonData().boltreachSpinOffModesSequence)) {
    PrefsUtility::TryRestoreInt(Keys::HoltreachLevelsDelta,
                                LiveOpsPrefsMainKey() + PrefsKeys::Proposal::LiveOps::PostfixLevelsDelta);
}

// Defaulted here, where BoltreachProposals is a complete type, as destroying a unique_ptr to it
// requires.
BoltreachProposeController::~BoltreachProposeController() = default;

void BoltreachProposeController::Initialize() {
    // Before a new period can start: a step not stored is of the period in which its point paid.
    paidPoint.TakeUnstoredStep(ShowsCount(), LiveOpsGameMode());
    LiveOpsProposeController::Initialize();
    proposals = std::make_unique<BoltreachProposals>(abTestService, GameServices::Instance()->ProposalsLoader());
    UiBoltreachMapScreen::OnShouldFinishLiveOps.Add(this, &BoltreachProposeController::FinishLiveOps);
}

// Takes ownership. Initialize builds its own set over whatever was given before, so a replacement
// has to come after it. With null, PlayNextPoint treats every point as a level.
void BoltreachProposeController::SetProposals(std::unique_ptr<BoltreachProposals> value) {
    proposals = std::move(value);
}

BoltreachLiveOpsLevelOrderService& BoltreachProposeController::LevelOrderService() const {
    return *LevelsOrderServiceSelector::AimingModesOrder();
}

// Completing the current run makes the event inactive even while the base class still reports it
// as active.
bool BoltreachProposeController::IsActive() const {
    return LiveOpsProposeController::IsActive() && !IsCurrentLiveOpsCompleted();
}

std::string BoltreachProposeController::LiveOpsAnalyticEventId() const {
    return LiveOpsNames::Boltreach::GetEventName(LiveOpsGameMode());
}

// Falls back to None when no mode has been stored yet.
GameMode BoltreachProposeController::LiveOpsGameMode() const {
    return StoredValues::Enum(Keys::BoltreachSpinOffLiveOpsGameMode, GameMode::None);
}

void BoltreachProposeController::SetLiveOpsGameMode(GameMode mode) {
    CustomPreferenceStore::SetEnumValue(Keys::BoltreachSpinOffLiveOpsGameMode, mode);
}

bool BoltreachProposeController::ShouldShowPreviewScreen() const {
    return CustomPreferenceStore::GetBool(Keys::BoltreachShouldShowPreviewScreen);
}

void BoltreachProposeController::SetShouldShowPreviewScreen(bool value) {
    CustomPreferenceStore::SetBool(Keys::BoltreachShouldShowPreviewScreen, value);
}

bool BoltreachProposeController::ShouldScrollMapOnShow() const {
    return CustomPreferenceStore::GetBool(Keys::BoltreachShouldScrollMapOnShow);
}

void BoltreachProposeController::SetShouldScrollMapOnShow(bool value) {
    CustomPreferenceStore::SetBool(Keys::BoltreachShouldScrollMapOnShow, value);
}

// Complete means that the mode's level index has run past its level order. A mode from outside the
// event answers false, so a sequence that holds one never counts as completed.
bool BoltreachProposeController::IsModeCompleted(GameMode gameMode) const {
    if (!GameModeExtension::IsBoltreachLiveOps(gameMode)) {
        CustomDebug::LogFormat("Wrong game mode {0}", EnumName(gameMode));
        return false;
    }
    return LevelOrderService().IsIndexOverflow(gameMode, GameModeExtension::GetCurrentLevelIndex(gameMode));
}

// Judged by the level index alone: a mode at index 0 is not started, which is also how
// ClearProgress leaves it.
bool BoltreachProposeController::IsModeStarted(GameMode gameMode) const {
    if (!GameModeExtension::IsBoltreachLiveOps(gameMode)) {
        CustomDebug::Log("Wrong game mode");
        return false;
    }
    return GameModeExtension::GetCurrentLevelIndex(gameMode) > 0;
}

// True for an empty sequence, so with no valid modes configured the event counts as finished.
bool BoltreachProposeController::IsAllModesCompleted(const std::vector<GameMode>& gameModes) const {
    return std::ranges::all_of(gameModes, [this](GameMode mode) { return IsModeCompleted(mode); });
}

// None is returned only when the whole sequence is completed. A current mode that is completed
// while others remain is still returned, with its index past the last level.
std::pair<GameMode, int> BoltreachProposeController::CurrentModeAndIndexToPlay() const {
    if (IsAllModesCompleted(loadedGameModeSequence)) {
        CustomDebug::Log("Live ops is already finished");
        return {GameMode::None, 0};
    }
    const GameMode mode = LiveOpsGameMode();
    return {mode, GameModeExtension::GetCurrentLevelIndex(mode)};
}

// The count is that of the event's own mode, and not of `CurrentModeAndIndexToPlay`: once the last mode of the
// sequence is completed that names no mode, and the map would show no point passed.
int BoltreachProposeController::LiveOpsLevelCounter() const {
    const GameMode mode = LiveOpsGameMode();
    return GameModeExtension::IsBoltreachLiveOps(mode) ? GameModeExtension::GetFinishedLevels(mode) : 0;
}

// Prefers a mode not yet started and different from the old one. With the sequence A, B, C and A
// completed, B comes next. If B is then left halfway, only C is fresh, so the search below takes
// the first unfinished mode, which is B again, from its start. May erase progress, so it is no
// mere query.
GameMode BoltreachProposeController::GetNextGameModeToPlay(GameMode oldMode) {
    // A finished round is wiped first, which makes its modes fresh again for the next one.
    if (IsAllModesCompleted(loadedGameModeSequence)) ClearProgress();

    std::vector<GameMode> fresh;
    for (const GameMode mode : loadedGameModeSequence) {
        if (!IsModeCompleted(mode) && !IsModeStarted(mode)) fresh.push_back(mode);
    }
    // Two different fresh modes leave at least one to choose from after the old mode is taken out.
    if (fresh.size() >= 2) {
        std::vector<GameMode> others;
        std::ranges::copy_if(fresh, std::back_inserter(others), [oldMode](GameMode mode) { return mode != oldMode; });
        // Until all rewards are claimed the order of the sequence decides; after that the choice
        // is random.
        if (boltreachSettings->IsAllRewardsClaimed()) return others[Random::Range(0, static_cast<int>(others.size()))];
        return others.front();
    }

    // Reached with at most one fresh mode; a mode begun earlier can be picked here too, ahead of a
    // fresh one later in the sequence.
    const auto unfinished =
        std::ranges::find_if(loadedGameModeSequence, [this](GameMode mode) { return !IsModeCompleted(mode); });
    // An empty sequence ends here.
    if (unfinished == loadedGameModeSequence.end()) return GameMode::None;
    ClearProgress(*unfinished);
    return *unfinished;
}

void BoltreachProposeController::ClearProgress() {
    for (const GameMode mode : loadedGameModeSequence) ClearProgress(mode);
}

// Index and count are reset together, because the index selects the level and the count selects
// the point on the map; resetting one alone would set them apart.
void BoltreachProposeController::ClearProgress(GameMode mode) {
    GameServices::Instance()->PlayerStatisticService()->PlayerData()->SetModeInfo(mode, 0);
    GameModeExtension::ResetFinishedLevels(mode);
}

// The order matters: the old mode is read before it is overwritten, and the reward is looked up
// for the new one. The base class starts the period last, when mode, reward and flags are already
// in place.
void BoltreachProposeController::StartLiveOps() {
    SetLiveOpsGameMode(GetNextGameModeToPlay(LiveOpsGameMode()));
    const std::shared_ptr<RewardData> reward = boltreachSettings->GetCommonShowReward(LiveOpsGameMode());
    generatedLiveOpsRewardSerialization.SetData(reward.get());
    SetShouldScrollMapOnShow(true);
    SetShouldShowPreviewScreen(true);
    LiveOpsProposeController::StartLiveOps();
}

void BoltreachProposeController::Propose() {
    FromLevelToLevel::PlayTransition({this, &BoltreachProposeController::PlayNextPoint});
}

// Runs as the transition's callback, so mode and index are read at that moment and not when
// Propose was called.
void BoltreachProposeController::PlayNextPoint() {
    Ui::UiScreenManager::Instance()->HideAll(true);
    const auto [mode, index] = CurrentModeAndIndexToPlay();
    // Counts from 1, as the offer lists do: with 4 levels finished, number 5 is looked up, while
    // the level itself is loaded by index.
    const int levelNumber = LiveOpsLevelCounter() + 1;
    if (proposals && proposals->IsAnyProposalAvailable(mode, levelNumber)) {
        // The offers of a point of the map are the period's, named by it.
        const Journal::Claim claim(Journal::IsOpen() ? "boltreach:" + std::to_string(ShowsCount()) +
                                                           ":point:" + std::to_string(levelNumber)
                                                     : std::string());
        // Must precede the loading, since a payment takes the map's step only while the point is
        // marked as visited.
        paidPoint.Enter();
        return proposals->LoadProposal(mode, levelNumber);
    }
    // Only a point without an offer gets here; the old level is unloaded before the next is loaded
    // and played.
    LevelsManager::Instance()->UnloadLevel();
    LevelsManager::Instance()->LoadLevel(mode, index, false);
    LevelsManager::Instance()->PlayLevel();
}

}  // namespace Inkvale
