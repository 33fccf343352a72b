/*
 * Declares the coin as a level object that holds its worth and its scene parts, while components
 * made from those parts do the work. Level data fills in the worth through SetData, and the
 * components read it through the getters.
 */
#pragma once

#include <memory>
#include <vector>

#include "core/enums/CurrencyType.h"
#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "levels/model/ComponentLevelObject.h"
#include "levels/model/LevelObjectComponentTemplate.h"

namespace Inkvale {

class Collider2D;
class CollisionNotifier;
struct LevelObjectData;
class MeshFilter;
class MeshRenderer;

/// A coin: an amount of one currency, which a projectile, a figure or the pet collects by touching it.
class CurrencyLevelObject final : public ComponentLevelObject {
public:
    // The coin's own part of the level data. Its default count of 10 is separate from the member's
    // 1 below, which SetData overwrites.
    struct SerializableData {
        void Fields(FieldVisitor& visit);

        CurrencyType currencyType = CurrencyType::Simple;
        float currencyCount = 10;
    };

    void Fields(FieldVisitor& visit) override;
    void CheckData(const LevelObjectData& data) const override;
    void SetData(const LevelObjectData& data) override;

    // After SetData this is the currency to show and to count, which may differ from the one in
    // the level data.
    CurrencyType GetCurrencyType() const { return currencyType; }
    float CurrencyCount() const { return currencyCount; }
    Collider2D* MainCollider2D() const { return mainCollider2D; }

    /// The coin's scene object is being destroyed.
    Event<> OnLevelDestroy;

protected:
    // Lets listeners let go of the coin; CoinVisualComponent stops its tweens and leaves its
    // events on it.
    void OnDestroy() override { OnLevelDestroy.Raise(); }

private:
    void InitializeComponents() override;
    void EnableComponents() override;
    void DisableComponents() override;

    Ref<CollisionNotifier> collisionNotifier;
    Ref<Collider2D> mainCollider2D;
    Ref<MeshRenderer> mainRenderer;
    Ref<MeshFilter> mainMeshFilter;
    // Empty until InitializeComponents first runs, then kept for the coin's later uses.
    std::vector<std::shared_ptr<LevelObjectComponentTemplate<CurrencyLevelObject>>> components;
    CurrencyType currencyType = CurrencyType::Simple;
    float currencyCount = 1;
};

}  // namespace Inkvale
