/*
 * Fills line renderers with points, builds gradients from colour and alpha keys, and draws tinted
 * copies of sprites. The gradient methods give new values and keep no state; the tint needs a
 * current `Graphics`.
 */
#include "core/screen/GraphicsUtility.h"

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/lines/LineRenderer.h"

namespace Inkvale {

namespace {

// Where a fading line starts to vanish: the last 0.03 of its length. Colour and alpha share it, so
// they fade together.
constexpr float FadeOutStart = 0.97f;

void SwapTimes(auto& keys) {
    // The keys keep their places and trade times: A at 0, B at 0.3 and C at 1 become A at 1, B at
    // 0.3 and C at 0. The middle key of an odd count is left as it is.
    for (std::size_t i = 0; i < keys.size() / 2; ++i) std::swap(keys[i].time, keys[keys.size() - 1 - i].time);
}

}  // namespace

void GraphicsUtility::SetVertices(LineRenderer* lineRenderer, std::span<const Vector3> vertices) {
    lineRenderer->positions.assign(vertices.begin(), vertices.end());
}

Gradient GraphicsUtility::GetAlphaGradient() {
    return {{{Color::White(), 0.0f}}, {{0.0f, 0.0f}}};
}

Gradient GraphicsUtility::GetAlphaGradient(Color color, float ofset, float lag) {
    // The cap keeps the key times in order when the fade-in would run into the fade-out: `ofset`
    // 0.9 with `lag` 0.2 ends at 0.97, not 1.1. The order holds for an `ofset` up to 0.97 and a
    // `lag` of zero or more.
    const float fadeInEnd = std::min(ofset + lag, FadeOutStart);
    return {{{Color::Black(), ofset}, {color, fadeInEnd}, {color, FadeOutStart}, {Color::Black(), 1.0f}},
            {{0.0f, ofset}, {1.0f, fadeInEnd}, {1.0f, FadeOutStart}, {0.0f, 1.0f}}};
}

Gradient GraphicsUtility::GetSolidGradient(Color color, float alpha) {
    return {{{color, 0.0f}, {color, 1.0f}}, {{alpha, 0.0f}, {alpha, 1.0f}}};
}

Gradient GraphicsUtility::GetReversedGradient(Gradient gradient) {
    SwapTimes(gradient.colorKeys);
    SwapTimes(gradient.alphaKeys);
    return gradient;
}

std::shared_ptr<Sprite> GraphicsUtility::GetColorTexture(Color color, const Sprite& source, const Material& material) {
    const Ref<Graphics> graphics = Graphics::Current();
    if (!graphics) return nullptr;
    // The colour is set on a copy, so whatever else draws with the caller's material keeps its
    // look.
    const std::shared_ptr<Material> tinted = material.Copy();
    tinted->SetMainColor(color);
    return graphics->Blit(source, tinted.get());
}

}  // namespace Inkvale
