#pragma once

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "levels/model/LevelObjectComponentTemplate.h"

namespace Inkvale {

class Collider2D;
class CollisionNotifier;
class CurrencyLevelObject;
class ICoinCollector;
class SceneObject;

/// Reports the first collector that touches its coin.
class CoinCollectComponent final : public LevelObjectComponentTemplate<CurrencyLevelObject> {
public:
    static inline Event<CurrencyLevelObject*, ICoinCollector*> OnShouldCollectCoin;

    explicit CoinCollectComponent(CollisionNotifier* collisionNotifier);

    void Enable() override;
    void Disable() override;

private:
    void Notifier_OnTriggerEnter(SceneObject* owner, Collider2D* other);

    Ref<CollisionNotifier> collisionNotifier;
};

}  // namespace Inkvale
