/*
 * Listens for dropped rewards and, when one is a currency, queues two refreshes of that currency's
 * counter on the HUD. The first comes after the settings' delay and runs over the update duration;
 * the second comes once that time has passed, with a duration of zero. Amounts are not changed
 * here, only shown.
 */
#include "pets/bonus/UiHudCurrencyAmountController.h"

#include "core/settings/IngameData.h"
#include "engine/animation/tween/Tweens.h"
#include "levels/data/BonusLevelObjectData.h"
#include "objects/bonus/RewardCollectComponent.h"
#include "pets/bonus/BonusLevelSettings.h"
#include "presentation/hud/UiHudTop.h"

namespace Inkvale {

UiHudCurrencyAmountController::UiHudCurrencyAmountController(UiHudTop* uiHudTop) : uiHudTop(uiHudTop) {}

void UiHudCurrencyAmountController::Initialize() {
    RewardCollectComponent::OnRewardDropped.AddOnce(
        this, &UiHudCurrencyAmountController::RewardCollectComponent_OnRewardDropped);
}

void UiHudCurrencyAmountController::Deinitialize() {
    RewardCollectComponent::OnRewardDropped.RemoveAll(this);
    // The sequences carry this object as their id, so a refresh still waiting is dropped here.
    Tweens::Kill(this);
}

void UiHudCurrencyAmountController::RewardCollectComponent_OnRewardDropped(PhysicalLevelObject* source,
                                                                           const BonusLevelObjectData& data) {
    if (data.rewardType != RewardType::Currency) return;

    const BonusLevelSettings& settings = *IngameData::Settings().bonusLevelSettings;
    // The HUD pointer and the currency type are copied in, because the callbacks run long after
    // the handler and its data reference are gone.
    const auto refresh = [hud = uiHudTop.Get(), type = data.currencyType](float duration) {
        return Callback<>(hud, [=] { hud->RefreshCertainCurrencyVisual(type, duration); });
    };
    Tweens::NewSequence()
        .AppendInterval(settings.delayBeforeCurrencyUpdate)
        .AppendCallback(refresh(settings.currencyUpdateDuration))
        .AppendInterval(settings.currencyUpdateDuration)
        .OnComplete(refresh(0.0f))
        .SetId(this);
}

}  // namespace Inkvale
