#pragma once

#include "core/lifecycle/IDeinitializable.h"
#include "engine/base/Callback.h"
#include "engine/base/Enum.h"
#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "presentation/effects/HeldEffect.h"

namespace Inkvale {

class Collider2D;
class CollisionNotifier;
class ITeleportable;
class SceneObject;

INKVALE_ENUM(PortalObjectType, None = 0, First = 1, Second = 2);

/// One end of the portal gun's passage, lying on a wall's edge with its up axis pointing out of the wall.
class PortalObject final : public Component, public IDeinitializable {
public:
    using Type = PortalObjectType;

    void Fields(FieldVisitor& visit) override;

    void Initialize(Type type);
    void Deinitialize() override;
    void Show();
    void Hide(const Callback<>& onHided);
    void PlayTeleportedEffect() const;

    Type CurrentType() const { return currentType; }
    float Width() const;
    /// Along the world's x axis whatever its rotation, and the left one lies on the right.
    Vector3 LeftPoint() const;
    Vector3 RightPoint() const;

    Event<PortalObject*, ITeleportable*> OnPortalEnter;
    Event<PortalObject*, ITeleportable*> OnPortalExit;

private:
    static ITeleportable* TryGetTeleportableObject(Collider2D* collider);
    void ProcessEnter(SceneObject* owner, Collider2D* other);
    void ProcessExit(SceneObject* owner, Collider2D* other);

    Ref<CollisionNotifier> collisionNotifier;
    float portalFxWidth = 0;
    HeldEffect idleEffectHandler;
    Type currentType = Type::None;
};

}  // namespace Inkvale
