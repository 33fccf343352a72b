#include "pets/currency/CoinCollectComponent.h"

#include "core/services/GameServices.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "levels/collisions/CollidableObject.h"
#include "levels/collisions/CollisionNotifier.h"
#include "levels/controllers/ILevelControllerService.h"
#include "pets/currency/CurrencyLevelObject.h"
#include "pets/currency/CurrencyObjectsLevelController.h"
#include "pets/currency/ICoinCollector.h"

namespace Inkvale {

CoinCollectComponent::CoinCollectComponent(CollisionNotifier* collisionNotifier)
    : collisionNotifier(collisionNotifier) {}

void CoinCollectComponent::Enable() {
    collisionNotifier->OnCustomTriggerEnter2D.Add(this, &CoinCollectComponent::Notifier_OnTriggerEnter);
    GameServices::Instance()->LevelControllerService()->CurrencyObjectsLevelController()->OnShouldAbsorbObject.Add(
        this, &CoinCollectComponent::Coins_OnShouldAbsorbObject);
}

void CoinCollectComponent::Disable() {
    collisionNotifier->OnCustomTriggerEnter2D.RemoveAll(this);
    GameServices::Instance()
        ->LevelControllerService()
        ->CurrencyObjectsLevelController()
        ->OnShouldAbsorbObject.RemoveAll(this);
}

void CoinCollectComponent::Arrive(CurrencyLevelObject* coin) {
    OnShouldCollectCoin.Raise(coin, nullptr);
}

void CoinCollectComponent::Notifier_OnTriggerEnter(SceneObject*, Collider2D* other) {
    const CollidableObject* tag = other->GetComponent<CollidableObject>();
    ICoinCollector* collector = tag ? tag->Owner<ICoinCollector>() : nullptr;
    if (!collector) return;

    Disable();
    OnCoinCounted.Raise(levelObject);
    OnShouldCollectCoin.Raise(levelObject, collector);
}

void CoinCollectComponent::Coins_OnShouldAbsorbObject(CurrencyLevelObject* coin, ICurrencyAbsorber*) {
    if (coin == nullptr || coin != levelObject) return;

    // Nothing that the coin touches on its way collects it again.
    Disable();
    OnCoinCounted.Raise(levelObject);
}

}  // namespace Inkvale
