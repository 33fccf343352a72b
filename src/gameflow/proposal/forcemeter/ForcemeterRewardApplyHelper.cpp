/*
 * Opens a reward pack as a visit of the force meter, then brings the player back to the season
 * event. `ApplyReward` prepares the reward and opens it, and the reward's hide callback later runs
 * `Visit_OnHideBegin`, which changes the level and screens inside a transition.
 */
#include "gameflow/proposal/forcemeter/ForcemeterRewardApplyHelper.h"

#include "core/enums/ScreenType.h"
#include "gameflow/proposal/packs/SequenceRewardPackSettings.h"
#include "gameflow/proposal/rewards/ForcemeterReward.h"
#include "levels/LevelsManager.h"
#include "levels/transition/FromLevelToLevel.h"
#include "presentation/screens/UiScreenManager.h"

namespace Inkvale {

void ForcemeterRewardApplyHelper::ApplyReward(const std::shared_ptr<RewardData>& reward, Callback<>) {
    auto* visit = dynamic_cast<ForcemeterReward*>(reward.get());
    // A reward of another type, or a null one, is left untouched: neither opened nor applied.
    if (visit == nullptr) return;
    visit->SetupRewardPackSettings(settings);
    visit->SetupHidedCallback({this, &ForcemeterRewardApplyHelper::Visit_OnHideBegin});
    reward->Open();
    reward->Apply();
}

void ForcemeterRewardApplyHelper::Visit_OnHideBegin() {
    FromLevelToLevel::PlayTransition({this, [] {
                                          LevelsManager::Instance()->UnloadLevel();
                                          // Hiding comes before showing, or the season event's
                                          // screen would be hidden with the rest.
                                          Ui::UiScreenManager::Instance()->HideAll(true);
                                          Ui::UiScreenManager::Instance()->ForceShowScreen(
                                              ScreenType::SeasonEventScreen);
                                      }});
}

}  // namespace Inkvale
