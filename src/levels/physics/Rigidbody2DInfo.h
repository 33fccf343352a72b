#pragma once

#include "engine/scene/Behaviour.h"

namespace Inkvale {

class Rigidbody2D;

/// A debugging aid that logs the velocity of the body on its object.
class Rigidbody2DInfo final : public Behaviour {
public:
    void Fields(FieldVisitor& visit) override;

    Ref<Rigidbody2D> Body();
    void PrintVelocity();

private:
    void FixedUpdate() override;
    std::string VelocityText();

    bool needEveryFrameTracking = false;
    Ref<Rigidbody2D> body;
    int trackFrame = 0;
};

}  // namespace Inkvale
