#pragma once

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "levels/model/LevelObjectComponentTemplate.h"

namespace Inkvale {

class Collider2D;
class CollisionNotifier;
class CurrencyLevelObject;
class ICoinCollector;
class ICurrencyAbsorber;
class SceneObject;

/// Makes its coin the player's once: as the first collector touches it, or as an absorber pulls it in. A pulled coin is
/// the player's from the pull on, so that a win decided in the same frame holds it; its flight only shows it, and it is
/// seen collected as it touches a collector, the absorber among them, or else at the flight's end.
class CoinCollectComponent final : public LevelObjectComponentTemplate<CurrencyLevelObject> {
public:
    /// The coin is the player's: what it is worth is counted.
    static inline Event<CurrencyLevelObject*> OnCoinCounted;
    /// The coin is seen collected: at the touch, or as a pulled coin reaches its absorber.
    static inline Event<CurrencyLevelObject*, ICoinCollector*> OnShouldCollectCoin;

    explicit CoinCollectComponent(CollisionNotifier* collisionNotifier);

    void Enable() override;
    void Disable() override;

    /// A pulled coin has reached its absorber.
    static void Arrive(CurrencyLevelObject* coin);

private:
    static inline Event<CurrencyLevelObject*> OnArrived;

    void Count();
    void Show(ICoinCollector* collector);
    void Notifier_OnTriggerEnter(SceneObject* owner, Collider2D* other);
    void Coins_OnShouldAbsorbObject(CurrencyLevelObject* coin, ICurrencyAbsorber* absorber);
    void Coin_OnArrived(CurrencyLevelObject* coin);

    Ref<CollisionNotifier> collisionNotifier;
    bool isCounted = false;
};

}  // namespace Inkvale
