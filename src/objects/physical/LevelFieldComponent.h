#pragma once

#include "engine/base/Rect.h"
#include "objects/physical/PhysicalLevelObjectComponent.h"

namespace Inkvale {

class Camera;
class CollisionNotifier;
class PhysicalLevelObject;
class Rigidbody2D;

/// Destroys a prop that leaves the playing field.
class LevelFieldComponent final : public PhysicalLevelObjectComponent {
public:
    /// Centred on the camera, and at least as large as its view.
    static Rect ClampBounds(const Camera* camera, Rect bounds);

    void Initialize(CollisionNotifier* notifier, Rigidbody2D* rigidbody, PhysicalLevelObject* sourceObject) override;
    void Enable() override;
    void Disable() override;

private:
    void BehaviourLifecycle_OnUpdate();

    Rect levelFieldBounds;
};

}  // namespace Inkvale
