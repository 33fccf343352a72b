#pragma once

#include "engine/scene/Behaviour.h"

namespace Inkvale {

class Image;

/// Lets an invisible image show faintly for a moment.
class ImageAnimator final : public Behaviour {
public:
    void Fields(FieldVisitor& visit) override;
    void Fade();

private:
    Routine Blink();
    void MoveAlphaTowards(float alpha);

    Ref<Image> image;
    /// Alpha a second.
    float fadeSpeedAnimation = 1.0f;
    RoutineHandle fadeRoutine;
};

}  // namespace Inkvale
