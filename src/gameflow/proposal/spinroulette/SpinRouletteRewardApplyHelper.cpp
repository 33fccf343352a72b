/*
 * Opens a season event wheel's reward and later brings the player back. The settings and the hide
 * callback go into the reward before it opens and applies, and the callback then plays the
 * transition.
 */
#include "gameflow/proposal/spinroulette/SpinRouletteRewardApplyHelper.h"

#include "core/enums/ScreenType.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "gameflow/proposal/spinroulette/SpinRouletteSettings.h"
#include "levels/LevelsManager.h"
#include "levels/transition/FromLevelToLevel.h"
#include "presentation/screens/UiScreenManager.h"

namespace Inkvale {

bool SpinRouletteRewardApplyHelperBase::HasSettings(const Callback<>& onClaimed) const {
    if (settings) return true;
    CustomDebug::Log("SpinRouletteSettings is NULL.");
    onClaimed();
    return false;
}

void SpinRouletteRewardApplyHelperBase::Open(const std::shared_ptr<RewardData>& reward) {
    // The cast is unchecked, so `reward` must be a `SpinRouletteReward`; `ApplyReward` only proves
    // that it is a `T`.
    auto& wheel = static_cast<SpinRouletteReward&>(*reward);
    wheel.SetupRewardPackSettings(settings);
    wheel.SetupHidedCallback({this, &SpinRouletteRewardApplyHelperBase::Claim});
    reward->Open();
    reward->Apply();
}

void SpinRouletteRewardApplyHelperBase::Claim() {
    FromLevelToLevel::PlayTransition({this, [] {
                                          LevelsManager::Instance()->UnloadLevel();
                                          // Hiding comes before showing, or `HideAll` would take
                                          // the season event's screen down too.
                                          Ui::UiScreenManager::Instance()->HideAll();
                                          Ui::UiScreenManager::Instance()->ShowScreen(ScreenType::SeasonEventScreen);
                                      }});
}

}  // namespace Inkvale
