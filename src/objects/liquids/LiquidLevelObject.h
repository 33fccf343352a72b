/*
 * Declares the pool that holds its components and shares with them its size, collider, collision
 * notifier and outline. The components reach these through the accessors, and GetSpline hands out
 * the outline for writing, which is how the surface is built and moved.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "levels/model/ComponentLevelObject.h"
#include "objects/liquids/LiquidLevelObjectType.h"

namespace Inkvale {

class BoxCollider2D;
class CollisionNotifier;
class LiquidComponent;
class SpriteRenderer;
class SpriteShapeRenderer;
struct LevelObjectData;
struct Spline;

/// A rectangular pool of acid or lava. It has no floor, so it is set into a wall.
class LiquidLevelObject final : public ComponentLevelObject {
public:
    // The saved record of a pool. CheckData accepts it only with a positive width and height and a
    // kind that has a visual row.
    struct SerializableData {
        void Fields(FieldVisitor& visit);

        Vector2 size;
        LiquidLevelObjectType type = LiquidLevelObjectType::None;
    };

    void Fields(FieldVisitor& visit) override;
    void CheckData(const LevelObjectData& data) const override;
    void SetData(const LevelObjectData& data) override;

    const SerializableData& LoadedData() const { return loadedData; }
    const Ref<CollisionNotifier>& GetCollisionNotifier() const { return collisionNotifier; }
    const Ref<BoxCollider2D>& MainCollider2D() const { return mainCollider2D; }
    const Ref<SpriteShapeRenderer>& OutlineShapeRenderer() const { return outlineShapeController; }
    Spline& GetSpline() const;

private:
    void InitializeComponents() override;
    void EnableComponents() override;
    void DisableComponents() override;

    Ref<SpriteRenderer> gradientSpriteRenderer;
    Ref<BoxCollider2D> mainCollider2D;
    Ref<CollisionNotifier> collisionNotifier;
    // One renderer supplies both the spline that ripples and the colours that are painted.
    Ref<SpriteShapeRenderer> outlineShapeController;
    // Filled with the default set by InitializeComponents if it is still empty.
    std::vector<std::shared_ptr<LiquidComponent>> components;
    SerializableData loadedData;
};

}  // namespace Inkvale
