#include "gameflow/proposal/result/ProposalResultController.h"

#include <string>
#include <utility>

#include "core/level/GameModeExtension.h"
#include "core/level/ILevelEnvironment.h"
#include "core/level/LevelContext.h"
#include "foundation/preferences/CustomPreferenceStore.h"
#include "gameflow/proposal/packs/SingleRewardPackSettings.h"
#include "presentation/screens/AnimatorScreen.h"
#include "presentation/screens/UiScreenManager.h"

namespace Inkvale {

ProposalResultController::ProposalResultController(SingleRewardPackSettings* settings, std::string levelsCounterPrefix,
                                                   std::string uaAllowKey, std::string uaDeltaLevelsKey,
                                                   IAbTestService* abTestService, ILevelEnvironment* levelEnvironment)
    : ModesRewardController(std::move(levelsCounterPrefix), std::move(uaAllowKey), std::move(uaDeltaLevelsKey),
                            abTestService, levelEnvironment),
      settings(settings) {}

void ProposalResultController::Propose(GameMode mode, Callback<> hidedCallback) {
    if (!IsAvailable(mode)) return hidedCallback();
    InstantPropose(std::move(hidedCallback));
    MarkProposed(mode);
}

void ProposalResultController::InstantPropose(Callback<> hidedCallback) {
    // The aiming modes get a random pack and leave the sequence where it is.
    int showIndex = -1;
    if (!GameModeExtension::IsBoltreachLiveOps(levelEnvironment->Context()->mode)) {
        showIndex = ShowsCount();
        SetShowsCount(showIndex + 1);
    }
    std::string claim = IProposalRewardScreen::VisitClaim(EnumName(ScreenType()), showIndex);
    const Ref<AnimatorScreen> screen =
        Ui::UiScreenManager::Instance()->ForceShowScreen(ScreenType(), nullptr, hidedCallback);
    if (const auto offers = screen.As<IProposalRewardScreen>()) {
        offers->SetVisitClaim(std::move(claim));
        offers->SetReward(settings->GetRewardPack(showIndex));
    }
}

void ProposalResultController::SetupAvailableWeaponType(WeaponType weaponType) {
    settings->SetupWeaponType(weaponType);
}

bool ProposalResultController::IsMinLevelReached(GameMode mode) const {
    return GameModeExtension::GetFinishedLevels(mode) >= MinLevelForPropose();
}

int ProposalResultController::UaMinLevel() const {
    return CustomPreferenceStore::GetInt(UaShopResultMinLevelKey(), AbMinLevelForShopResultProposeKey());
}

void ProposalResultController::SetUaMinLevel(int level) {
    CustomPreferenceStore::SetInt(UaShopResultMinLevelKey(), level);
}

void ProposalResultController::ClearUaMinLevelData() {
    CustomPreferenceStore::DeleteKey(UaShopResultMinLevelKey());
}

void ProposalResultController::OnLevelCompleted(GameMode mode) {
    if (IsMinLevelReached(mode)) IncrementCompletedLevels(mode);
}

}  // namespace Inkvale
