#include "pets/currency/CoinCollectComponent.h"

#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "levels/collisions/CollidableObject.h"
#include "levels/collisions/CollisionNotifier.h"
#include "pets/currency/CurrencyLevelObject.h"
#include "pets/currency/ICoinCollector.h"

namespace Inkvale {

CoinCollectComponent::CoinCollectComponent(CollisionNotifier* collisionNotifier)
    : collisionNotifier(collisionNotifier) {}

void CoinCollectComponent::Enable() {
    collisionNotifier->OnCustomTriggerEnter2D.Add(this, &CoinCollectComponent::Notifier_OnTriggerEnter);
}

void CoinCollectComponent::Disable() {
    collisionNotifier->OnCustomTriggerEnter2D.RemoveAll(this);
}

void CoinCollectComponent::Notifier_OnTriggerEnter(SceneObject*, Collider2D* other) {
    const CollidableObject* tag = other->GetComponent<CollidableObject>();
    ICoinCollector* collector = tag ? tag->Owner<ICoinCollector>() : nullptr;
    if (!collector) return;

    Disable();
    OnShouldCollectCoin.Raise(levelObject, collector);
}

}  // namespace Inkvale
