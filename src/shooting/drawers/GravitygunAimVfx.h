#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

namespace Inkvale {

class EffectHandler;

/// The gravity gun's beam: an effect that is stretched along its object's x axis.
class GravitygunAimVfx final : public Behaviour {
public:
    void Initialize();
    void Deinitialize();
    void Play();
    void StopDrawing();
    void RecalculateDistance(float rayDistance);

private:
    Ref<EffectHandler> effectHandler;
};

}  // namespace Inkvale
