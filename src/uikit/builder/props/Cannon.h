#pragma once

#include "engine/base/Fields.h"
#include "engine/scene/Behaviour.h"

namespace Inkvale::UiKit {

class CannonAnimation;

/// The parts of a cannon prop, for whoever aims and fires it; the builder itself only shows it.
class Cannon final : public Behaviour {
public:
    void Fields(FieldVisitor& visit) override;

    Transform* GrindableOnShotRoot() const { return grindableOnShotRoot.Get(); }
    Transform* RotateYawRoot() const { return rotateYawRoot.Get(); }
    Transform* RotatePitchRoot() const { return rotatePitchRoot.Get(); }
    CannonAnimation* Animation() const { return animation.Get(); }
    Transform* PhysicsRoot() const { return physicsRoot.Get(); }

    Ref<Transform> grindableOnShotRoot;
    Ref<Transform> rotateYawRoot;
    Ref<Transform> rotatePitchRoot;
    Ref<CannonAnimation> animation;
    Ref<Transform> physicsRoot;
};

}  // namespace Inkvale::UiKit
