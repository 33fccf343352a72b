/*
 * Gathers small steps that menu screens share: reaching the player's data, starting the top HUD
 * and shifting the camera. They keep no state and work through the global services and the objects
 * passed in.
 */
#include "ui/menu/MenuUtility.h"

#include "core/enums/CurrencyType.h"
#include "core/services/GameServices.h"
#include "core/settings/CameraOffsetSettings.h"
#include "core/statistics/IPlayerStatisticService.h"
#include "levels/camera/IngameCamera.h"
#include "presentation/hud/UiHudTop.h"
#include "presentation/hud/UiHudTopSelector.h"

namespace Inkvale {

PlayerData& MenuUtility::Player() {
    return *GameServices::Instance()->PlayerStatisticService()->PlayerData();
}

void MenuUtility::StartHud(const UiHudTopSelector& selector) {
    selector.ShowActualUiHudTop();
    UiHudTop& hud = *selector.ActualUiHudTop();
    hud.InitializeCurrencyRefresh();
    // Hammers and roll bones are left out of the menu's balances. The exclusion is set before the
    // refresh, so that the first one already respects it.
    hud.SetupExcludedTypes({CurrencyType::MansionHammers, CurrencyType::RollBones});
    hud.RefreshCurrencyVisual(0.0f);
}

void MenuUtility::MoveCamera(const CameraOffsetSettings& settings) {
    IngameCamera::Instance()->MoveLocalOffSetY(settings.offsetY, settings.animation.duration, settings.animation.curve);
}

}  // namespace Inkvale
