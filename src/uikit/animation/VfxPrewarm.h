#pragma once

#include "engine/scene/Behaviour.h"

namespace Inkvale {
class ParticleSystem;
}  // namespace Inkvale

namespace Inkvale::UiKit {

/// Makes the particle system of its object loop, and starts it afresh at its first frame.
class VfxPrewarm final : public Behaviour {
public:
    void Fields(FieldVisitor& visit) override;
    void Restart();

private:
    void Start() override;

    bool usePrewarm = false;
    Ref<ParticleSystem> particle;
};

}  // namespace Inkvale::UiKit
