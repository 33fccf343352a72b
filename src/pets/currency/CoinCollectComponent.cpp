#include "pets/currency/CoinCollectComponent.h"

#include <utility>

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
namespace {

CurrencyObjectsLevelController& Coins() {
    return *GameServices::Instance()->LevelControllerService()->CurrencyObjectsLevelController();
}

}  // namespace

CoinCollectComponent::CoinCollectComponent(CollisionNotifier* collisionNotifier)
    : collisionNotifier(collisionNotifier) {}

void CoinCollectComponent::Enable() {
    isCounted = false;
    collisionNotifier->OnCustomTriggerEnter2D.Add(this, &CoinCollectComponent::Notifier_OnTriggerEnter);
    Coins().OnShouldAbsorbObject.Add(this, &CoinCollectComponent::Coins_OnShouldAbsorbObject);
    OnArrived.Add(this, &CoinCollectComponent::Coin_OnArrived);
}

void CoinCollectComponent::Disable() {
    collisionNotifier->OnCustomTriggerEnter2D.RemoveAll(this);
    Coins().OnShouldAbsorbObject.RemoveAll(this);
    OnArrived.RemoveAll(this);
}

void CoinCollectComponent::Arrive(CurrencyLevelObject* coin) {
    OnArrived.Raise(coin);
}

void CoinCollectComponent::Count() {
    if (!std::exchange(isCounted, true)) OnCoinCounted.Raise(levelObject);
}

void CoinCollectComponent::Show(ICoinCollector* collector) {
    Disable();
    OnShouldCollectCoin.Raise(levelObject, collector);
}

void CoinCollectComponent::Notifier_OnTriggerEnter(SceneObject*, Collider2D* other) {
    const CollidableObject* tag = other->GetComponent<CollidableObject>();
    ICoinCollector* collector = tag ? tag->Owner<ICoinCollector>() : nullptr;
    if (!collector) return;

    Count();
    Show(collector);
}

void CoinCollectComponent::Coins_OnShouldAbsorbObject(CurrencyLevelObject* coin, ICurrencyAbsorber*) {
    if (coin == nullptr || coin != levelObject) return;

    // Counted now, so that a win decided in the same frame holds it. It is seen collected where it meets the absorber,
    // or whatever collects it on its way, as a touched coin is: at the absorber's centre all the pulled coins would
    // show their amounts on one spot in one frame.
    Coins().OnShouldAbsorbObject.RemoveAll(this);
    Count();
}

void CoinCollectComponent::Coin_OnArrived(CurrencyLevelObject* coin) {
    if (coin == levelObject) Show(nullptr);
}

}  // namespace Inkvale
