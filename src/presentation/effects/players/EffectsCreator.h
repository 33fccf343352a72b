#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"

namespace Inkvale {

/// Puts a named effect under its object, where it stays until its particles die or the object is destroyed.
class EffectsCreator final : public Behaviour {
public:
    void Fields(FieldVisitor& visit) override;
    /// Does nothing while there is no effect manager.
    void CreateEffect();

    std::string effectName;
    bool isLooped = false;
    /// Otherwise at its start.
    bool isCreateOnAwake = true;
    Vector3 targetLocalScale{1.0f};

private:
    void Awake() override;
    void Start() override;
};

}  // namespace Inkvale
