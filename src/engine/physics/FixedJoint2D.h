#pragma once

#include "engine/physics/Joint2D.h"

namespace Inkvale {

/// Holds the two anchors together and keeps the angle between the bodies.
class FixedJoint2D final : public Joint2D {
private:
    b2Joint* Create(const Ends& ends) override;
};

}  // namespace Inkvale
