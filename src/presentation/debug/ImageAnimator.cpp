/*
 * Raises an image's alpha from zero to a faint peak and lowers it again, one step a frame; a new
 * Fade stops the one in progress.
 */
#include "presentation/debug/ImageAnimator.h"

#include "engine/base/Fields.h"
#include "engine/base/Time.h"
#include "engine/ui/graphics/Image.h"

namespace Inkvale {

void ImageAnimator::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("image", image);
    visit("fadeSpeedAnimation", fadeSpeedAnimation);
}

void ImageAnimator::Fade() {
    fadeRoutine.Stop();
    image->SetAlpha(0.0f);
    fadeRoutine = StartRoutine(Blink());
}

Routine ImageAnimator::Blink() {
    constexpr float Peak = 0.4f;
    constexpr float Tolerance = 0.05f;
    // The rise ends within 0.05 of the peak, so at a speed of 1 it takes about 0.35 seconds from
    // zero.
    while (std::abs(image->color.a - Peak) > Tolerance) {
        MoveAlphaTowards(Peak);
        co_await Wait::Frame();
    }
    while (image->color.a > 0.0f) {
        MoveAlphaTowards(0.0f);
        co_await Wait::Frame();
    }
}

void ImageAnimator::MoveAlphaTowards(float alpha) {
    image->SetAlpha(MoveTowards(image->color.a, alpha, fadeSpeedAnimation * Time::DeltaTime()));
}

}  // namespace Inkvale
