/*
 * Takes an effect from the pool, moves it to the currency's counter with a tween and has the
 * scheduler return it after the landing. The timers and the tween run under this object, which
 * lets Deinitialize cancel them together before it returns the effects that are still held.
 */
#include "gameflow/proposal/apply/CurrencyRewardTrail.h"

#include <utility>

#include "core/animation/ValueAnimation.h"
#include "core/rewards/CommonRewardSettings.h"
#include "core/settings/IngameData.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/scene/Transform.h"
#include "foundation/scheduling/Scheduler.h"
#include "presentation/effects/EffectManager.h"
#include "ui/level/rewards/RewardReceiveScreen.h"

namespace Inkvale {

CurrencyRewardTrail::CurrencyRewardTrail(RewardReceiveScreen* screen) : screen(screen) {}

void CurrencyRewardTrail::Deinitialize() {
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
    Tweens::Kill(this);
    for (HeldEffect& effect : std::exchange(effects, {})) effect.ReturnToPool();
}

void CurrencyRewardTrail::PlayTrailFx(CurrencyType currencyType, Vector3 startPosition, Callback<> callback) {
    const CommonRewardSettings& settings = *IngameData::Settings().commonRewardSettings;
    VectorAnimation flight = settings.moneyTrailAnimation;
    const HeldEffect effect = EffectManager::Instance()->CreateSystem(settings.FindCurrencyTrailFx(currencyType), true,
                                                                      startPosition, {}, screen->transform);
    // Without an effect the callback still waits for the flight's time, so the caller's timing
    // stays the same.
    if (!effect) {
        Scheduler::Instance()->CallMethodWithDelay(this, std::move(callback), flight.Time());
        return;
    }

    // Drops handles whose effect has already gone back, or the list would grow with each flight.
    std::erase_if(effects, [](const HeldEffect& returned) { return !returned; });
    effects.push_back(effect);
    // A flight of 0.8 seconds gives its effect back after 1.8. The captured handle is const inside
    // the lambda, hence the copy.
    Scheduler::Instance()->CallMethodWithDelay(
        this, [effect] { HeldEffect(effect).ReturnToPool(); }, flight.Time() + FadeTime);
    effect->SetSortingOrder(screen->SortingOrder() + OrdersAboveScreen);
    effect->transform->SetLocalScale(1.0f);
    effect->Play();

    flight.SetupBeginValue(startPosition);
    flight.SetupEndValue(screen->GetCurrencyFinishPosition(currencyType));
    const auto move = [effect](Vector3 position) {
        if (effect) effect->transform->SetPosition(position);
    };
    flight.Play(move, this, std::move(callback));
}

}  // namespace Inkvale
