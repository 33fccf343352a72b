#pragma once

#include "engine/animation/animator/IClipEventReceiver.h"
#include "engine/scene/Component.h"

namespace Inkvale {

class EffectHandler;
class ParticleSystem;

/// The burst of emoji that greets a charged pet on the result screen.
class ResultPetCompleteFx final : public Component, public IClipEventReceiver {
public:
    void Fields(FieldVisitor& visit) override;
    void ClipMethods(ClipCall& call) override;

    void Play();
    /// Narrows the emoji to a random run of the sheet's frames.
    void RandomFrameOverTime();

private:
    Ref<EffectHandler> effectHandler;
    Ref<ParticleSystem> emodjiSystem;
    float minFrameOverTime = 0.0f;
    float maxFrameOverTime = 0.0f;
};

}  // namespace Inkvale
