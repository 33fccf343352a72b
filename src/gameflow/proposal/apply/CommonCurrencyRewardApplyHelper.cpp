/*
 * Grants a currency reward and, where the screen allows it, shows it as a trail flying to the top
 * HUD. The HUD stops following the balance before the reward is applied and catches up when the
 * trail lands, so the number does not jump ahead of the animation. Overlapping flights share one
 * counter and one remembered HUD state.
 */
#include "gameflow/proposal/apply/CommonCurrencyRewardApplyHelper.h"

#include <algorithm>
#include <utility>

#include "core/rewards/CommonRewardSettings.h"
#include "core/rewards/RewardData.h"
#include "core/settings/IngameData.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/scene/Transform.h"
#include "gameflow/proposal/apply/CurrencyRewardTrail.h"
#include "gameflow/proposal/rewards/CurrencyReward.h"
#include "presentation/hud/UiHudTop.h"
#include "ui/level/rewards/RewardReceiveScreen.h"

namespace Inkvale {

CommonCurrencyRewardApplyHelper::CommonCurrencyRewardApplyHelper(RewardReceiveScreen* screen)
    : screen(screen), trail(Make<CurrencyRewardTrail>(screen)) {}

void CommonCurrencyRewardApplyHelper::ApplyReward(const std::shared_ptr<RewardData>& reward, Callback<> onClaimed) {
    const auto* currency = dynamic_cast<const CurrencyReward*>(reward.get());
    if (currency == nullptr) return;

    UiHudTop* hud = screen->Hud();
    const bool flies = hud != nullptr && CanPlayTrail(*currency);
    if (flies) {
        // The first flight alone records whether the HUD was listening, since a second would see
        // it already switched off. Two overlapping flights count 1, 2, then 1, 0 as they land, and
        // the HUD is restored at 0.
        if (flightsCount++ == 0) wasHudListening = hud->IsSubscribed();
        hud->DeinitializeCurrencyRefresh();
    }
    reward->Open();
    reward->Apply();
    // Without a trail nothing will land later, so the claim is reported at once.
    if (!flies) return onClaimed();

    if (Transform* root = screen->GetCurrencyBounceRoot(currency->currencyType)) Bounce(root);
    Callback<> onLanded{this, &CommonCurrencyRewardApplyHelper::Trail_OnLanded};
    // Added after the helper's own handler, so the HUD is brought up to date as part of the
    // landing.
    onLanded += onClaimed;
    trail->PlayTrailFx(currency->currencyType, screen->GetCurrencyStartPosition(currency), std::move(onLanded));
}

void CommonCurrencyRewardApplyHelper::Deinitialize() {
    trail->Deinitialize();
    flightsCount = 0;
    // The list is emptied before the loop, which walks the old contents; a target that has gone
    // since is skipped.
    for (Transform* target : std::exchange(currencyTargets, {})) {
        if (target != nullptr) Tweens::Kill(target);
    }
}

void CommonCurrencyRewardApplyHelper::Bounce(Transform* root) {
    // A root is listed once however often it bounces.
    if (std::ranges::count(currencyTargets, root, &Ref<Transform>::Get) == 0) currencyTargets.emplace_back(root);
    Tweens::Kill(root, true);

    const CommonRewardSettings& settings = *IngameData::Settings().commonRewardSettings;
    const Callback<Vector3> setScale{root, [root](Vector3 scale) { root->SetLocalScale(scale); }};
    settings.scaleInCurrencyAnimation.Play(setScale, root,
                                           {screen.Get(), &RewardReceiveScreen::OnCurrencyRootScaledIn});
    settings.scaleOutCurrencyAnimation.Play(setScale, root);
}

void CommonCurrencyRewardApplyHelper::Trail_OnLanded() {
    UiHudTop& hud = *screen->Hud();
    if (--flightsCount == 0 && wasHudListening) hud.InitializeCurrencyRefresh();
    hud.RefreshCurrencyVisual(CountDuration);
}

}  // namespace Inkvale
