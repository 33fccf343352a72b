/*
 * Decides whether the force meter may open, counts its shows and the completed levels, and hands
 * the opened screen its rewards. Propose checks availability and takes the next show index, then
 * uses the same InstantPropose as a direct opening, which leaves the show count alone. The rewards
 * are dealt in the screen's setup callback, not at the request. Apart from this, a call scheduled
 * by the constructor grants hit rewards left over from an earlier run.
 */
#include "gameflow/proposal/forcemeter/ForceMeterController.h"

#include <string>

#include "core/level/GameModeExtension.h"
#include "foundation/preferences/CustomPreferenceStore.h"
#include "foundation/scheduling/Scheduler.h"
#include "gameflow/proposal/forcemeter/ForceMeterRewardPackSettings.h"
#include "presentation/screens/AnimatorScreen.h"
#include "presentation/screens/UiScreenManager.h"

namespace Inkvale {

namespace {

// Both keys name saved data, so renaming one would lose the rewards that a player's store still
// holds under the old name.
constexpr auto HitRewardsKey = "forcemeter_held_hit_rewards";
constexpr auto UnseenHitRewardsKey = "forcemeter_unseen_hit_rewards";

}  // namespace

ForceMeterController::ForceMeterController(ForceMeterRewardPackSettings* settings, IAbTestService* abTestService,
                                           ILevelEnvironment* levelEnvironment)
    : ModesRewardController(PrefsKeys::Proposal::ForcemeterLevelsCounter, PrefsKeys::AbTest::UaForcemeterAllow,
                            PrefsKeys::AbTest::UaForcemeterDeltaCount, abTestService, levelEnvironment),
      settings(settings) {
    Scheduler::Instance()->CallMethodWithDelay(this, Callback<>::Weak(this, &ForceMeterController::OnFirstFrame), 0.0f,
                                               true);
}

// Builds a new handle on the same two keys at each call; callers share the stored rewards, not an
// object.
HeldRewards ForceMeterController::HitRewards() {
    return HeldRewards(HitRewardsKey, UnseenHitRewardsKey);
}

void ForceMeterController::OnFirstFrame() {
    HitRewards().GrantAtStart();
}

void ForceMeterController::Propose(GameMode mode, Callback<> hidedCallback) {
    // The callback runs at once and no counter changes, so the caller's flow goes on as if a
    // screen had closed.
    if (!IsAvailable(mode)) return hidedCallback();
    // The index is the count before this show: after 3 shows this one gets index 3, and 4 is
    // stored.
    const int showIndex = ShowsCount();
    SetShowsCount(showIndex + 1);
    InstantPropose(std::move(hidedCallback), settings.Get(), showIndex, nullptr);
    MarkProposed(mode);
}

void ForceMeterController::InstantPropose(Callback<> hidedCallback, int showIndex) {
    InstantPropose(std::move(hidedCallback), settings.Get(), showIndex, nullptr);
}

void ForceMeterController::InstantPropose(Callback<> hidedCallback, SequenceRewardPackSettings* pack, int showIndex,
                                          Callback<> hideBeginCallback) {
    // The Ref is captured in place of the raw pointer and tested when the view arrives; without a
    // pack the screen gets neither claim nor rewards.
    const Ref<SequenceRewardPackSettings> dealt = pack;
    // Named now, under the claim of the reward that may have led here.
    std::string claim = IProposalRewardScreen::VisitClaim("ForceMeter", showIndex);
    Ui::UiScreenManager::Instance()->ShowScreen(ScreenType::ForceMeter, nullptr, hidedCallback,
                                                {this,
                                                 [dealt, showIndex, claim](AnimatorView* view) {
                                                     if (auto* screen = dynamic_cast<IProposalRewardScreen*>(view);
                                                         screen != nullptr && dealt) {
                                                         screen->SetVisitClaim(claim);
                                                         screen->SetReward(dealt->GetRewardPack(showIndex));
                                                     }
                                                 }},
                                                hideBeginCallback, true);
}

bool ForceMeterController::IsMinLevelReached(GameMode mode) const {
    return GameModeExtension::GetFinishedLevels(mode) >= MinLevelForPropose();
}

int ForceMeterController::UaMinLevel() const {
    // The A/B value is the fallback for an absent key, so after ClearUaMinLevelData this agrees
    // with MinLevelForPropose.
    return CustomPreferenceStore::GetInt(PrefsKeys::AbTest::UaForcemeterMinLevel,
                                         AbData().minFinishedLevelsForForcemeterPropose);
}

void ForceMeterController::SetUaMinLevel(int level) {
    CustomPreferenceStore::SetInt(PrefsKeys::AbTest::UaForcemeterMinLevel, level);
}

bool ForceMeterController::IsUaMinLevelDataSetted() const {
    return CustomPreferenceStore::HasKey(PrefsKeys::AbTest::UaForcemeterMinLevel);
}

void ForceMeterController::ClearUaMinLevelData() {
    CustomPreferenceStore::DeleteKey(PrefsKeys::AbTest::UaForcemeterMinLevel);
}

void ForceMeterController::OnLevelCompleted(GameMode mode) {
    // Completions below the minimum are left out, so the levels counter starts to move only once
    // the mode has reached it.
    if (IsMinLevelReached(mode)) IncrementCompletedLevels(mode);
}

}  // namespace Inkvale
