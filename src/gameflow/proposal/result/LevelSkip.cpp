#include "gameflow/proposal/result/LevelSkip.h"

#include "ads/AdPlaceKeys.h"
#include "core/abtest/AbTestData.h"
#include "core/abtest/IAbTestService.h"
#include "core/services/GameServices.h"
#include "foundation/ads/manager/AdvertisingManager.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "presentation/screens/UiScreenManager.h"
#include "presentation/screens/dialogs/OkPopupType.h"

namespace Inkvale {

bool LevelSkip::IsAvailable() const {
    return GameServices::Instance()->AbTestService()->CommonData().isSkipLevelProposalEnabled;
}

bool LevelSkip::NeedRewardVideoWatching() const {
    return GameServices::Instance()->AbTestService()->CommonData().isSkipLevelNeedRewardVideo;
}

void LevelSkip::Propose(Callback<bool> onProposed) {
    if (!IsAvailable()) {
        CustomDebug::Log("Wrong proposal logic. You should check proposal availability before.");
        return onProposed(false);
    }
    NeedRewardVideoWatching() ? RewardVideoImplementation().Propose(onProposed)
                              : NoVideoImplementation().Propose(onProposed);
}

void RewardVideoImplementation::Propose(Callback<bool> onProposed) {
    AdvertisingManager::Instance()->TryShowAdByModule(
        AdModule::RewardedVideo, AdsVideoPlaceKeys::SkipLevel, [onProposed](AdActionResultType result) {
            if (result == AdActionResultType::NotAvailable)
                Ui::UiScreenManager::Instance()->ShowPopup(OkPopupType::NoVideo);
            if (result == AdActionResultType::NoInternet)
                Ui::UiScreenManager::Instance()->ForceShowScreen(ScreenType::NoInternet);
            onProposed(result == AdActionResultType::Success);
        });
}

}  // namespace Inkvale
