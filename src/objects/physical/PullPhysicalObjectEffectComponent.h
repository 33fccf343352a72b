#pragma once

#include <string>

#include "engine/base/Math.h"
#include "objects/physical/PhysicalLevelObjectComponent.h"
#include "presentation/effects/HeldEffect.h"

namespace Inkvale {

class LevelObject;
class Rigidbody2D;

/// Shows effects on a prop while the gravity gun holds it. `Enable` empties both keys, so none shows.
class PullPhysicalObjectEffectComponent final : public PhysicalLevelObjectComponent {
public:
    void Fields(FieldVisitor& visit) override;
    void Enable() override;
    void Disable() override;

private:
    void Gun_OnObjectPull(LevelObject* object, Rigidbody2D* body);
    void Gun_OnObjectReleased(LevelObject* object);

    std::string startEffectKey;
    std::string effectKey;
    Vector3 effectsScale{1};
    HeldEffect pulledEffectHandler;
};

}  // namespace Inkvale
