/*
 * Waits, while enabled, for the coin register to pull its coin, then plays the settings' absorb
 * animation from the coin's place to the absorber's. The end of the flight is reported to
 * CoinCollectComponent, which shows the collection.
 */
#include "pets/currency/CoinMoveComponent.h"

#include "core/animation/ValueAnimation.h"
#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/base/Math.h"
#include "engine/scene/Transform.h"
#include "levels/controllers/ILevelControllerService.h"
#include "pets/currency/CoinCollectComponent.h"
#include "pets/currency/CoinLevelObjectSettings.h"
#include "pets/currency/CurrencyLevelObject.h"
#include "pets/currency/CurrencyObjectsLevelController.h"
#include "pets/currency/ICurrencyAbsorber.h"

namespace Inkvale {

void CoinMoveComponent::Enable() {
    GameServices::Instance()->LevelControllerService()->CurrencyObjectsLevelController()->OnShouldAbsorbObject.Add(
        this, &CoinMoveComponent::Coins_OnShouldAbsorbObject);
}

void CoinMoveComponent::Disable() {
    GameServices::Instance()
        ->LevelControllerService()
        ->CurrencyObjectsLevelController()
        ->OnShouldAbsorbObject.RemoveAll(this);
    // Ends a flight midway: the coin is not moved any further and its arrival is not reported.
    Tweens::Kill(this);
}

void CoinMoveComponent::Coins_OnShouldAbsorbObject(CurrencyLevelObject* coin, ICurrencyAbsorber* absorber) {
    if (coin == nullptr || coin != levelObject) return;

    // A copy, since each flight sets its own ends and the shared settings must not keep them.
    VectorAnimation flight = IngameData::Settings().coinLevelObjectSettings->absorbAnimation;
    flight.beginValue = coin->transform->Position();
    // Read once at the start, so an absorber that moves during the flight is not followed.
    flight.endValue = absorber->TargetAbsorbTransform()->Position();
    flight.Play({coin, [coin](Vector3 position) { coin->transform->SetPosition(position); }}, this,
                {coin, [coin] { CoinCollectComponent::Arrive(coin); }});
}

}  // namespace Inkvale
