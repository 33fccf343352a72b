#pragma once

#include <vector>

#include "objects/liquids/LiquidComponent.h"

namespace Inkvale {

class Collider2D;
class Rigidbody2D;
class SceneObject;

/// Adds drag to the figures and props in a pool, and takes just that much away when they leave.
class LiquidSlowdownComponent final : public LiquidComponent {
public:
    void Enable() override;
    void Disable() override;

private:
    struct SlowedBody {
        void ChangeDrag(float sign) const;

        Ref<Rigidbody2D> body;
        float linearDrag = 0;
        float angularDrag = 0;
    };

    std::vector<SlowedBody>::iterator FindSlowed(const Rigidbody2D* body);
    void Notifier_OnTriggerEnter(SceneObject* owner, Collider2D* other);
    void Notifier_OnTriggerExit(SceneObject* owner, Collider2D* other);

    std::vector<SlowedBody> slowedBodies;
};

}  // namespace Inkvale
