#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "presentation/effects/HeldEffect.h"

namespace Inkvale {

/// The gravity gun's beam: an effect that is stretched along its object's x axis.
class GravitygunAimVfx final : public Behaviour {
public:
    void Initialize();
    void Deinitialize();
    void Play();
    void StopDrawing();
    void RecalculateDistance(float rayDistance);

private:
    HeldEffect effectHandler;
};

}  // namespace Inkvale
