#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Rect.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/scene/Component.h"

namespace Inkvale {

class ColliderProxy;
class Rigidbody2D;
struct ConvexShape;

/// A shape in its object's space, which it follows through position, scale and mirroring. It belongs to the nearest
/// body up the tree; without one it is immovable to others. See `IContactListener` for hearing its contacts.
class Collider2D : public Component {
public:
    Collider2D();
    ~Collider2D() override;
    void Fields(FieldVisitor& visit) override;

    /// A trigger stops nothing. It meets every collider that its layer allows, except those of its own body.
    bool IsTrigger() const { return isTrigger; }
    void SetTrigger(bool value);
    Vector2 Offset() const { return offset; }
    void SetOffset(Vector2 value);
    const std::optional<PhysicsMaterial2D>& Material() const { return material; }
    void SetMaterial(std::optional<PhysicsMaterial2D> value) { material = value; }

    Ref<Rigidbody2D> AttachedRigidbody() const;
    /// In the world, also while it is disabled.
    Rect Bounds() const;

protected:
    /// Appends its convex pieces, without the offset.
    virtual void Describe(std::vector<ConvexShape>& pieces) const = 0;
    void MarkReshaped();

private:
    friend class ColliderProxy;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnParentChanged() override;
    void OnLayerChanged() override;

    bool isTrigger = false;
    Vector2 offset;
    std::optional<PhysicsMaterial2D> material;
    std::unique_ptr<ColliderProxy> proxy;
};

}  // namespace Inkvale
