#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace Inkvale {

class Shooter;

/// Marks the collider on which a stroke of that shooter starts. It must be in the layer "Enemy".
class ShooterTapZone final : public Component {
public:
    void Fields(FieldVisitor& visit) override;

    Shooter* GetShooter() const { return shooter; }

private:
    Ref<Shooter> shooter;
};

}  // namespace Inkvale
