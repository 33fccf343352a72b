/*
 * Small helpers for the season widgets: the canvas height, one-shot effects in the world, and
 * outline colours in 8-bit steps.
 */
#include "events/seasonevent/ui/SeasonEventUi.h"

#include <cmath>

#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/effects/EffectHandler.h"
#include "presentation/effects/EffectManager.h"

namespace Inkvale::SeasonEventUi {

float CanvasHeight(const Transform& transform) {
    const Canvas* canvas = Canvas::Of(transform);
    // An object outside any canvas gets a fixed height, so layout sums still have a number to work
    // with.
    return canvas ? canvas->RootCanvas().GetRectTransform().Height() : 2208.0f;
}

void PlayFxOnce(std::string_view key, const Transform* at, float scale) {
    PlayFxOnce(key, at, Vector3(scale));
}

void PlayFxOnce(std::string_view key, const Transform* at, Vector3 scale) {
    // Without an object to play at or an effect manager, the effect is skipped silently.
    if (at == nullptr || EffectManager::InstanceIfExist() == nullptr) return;
    const Ref<EffectHandler> effect = EffectManager::Instance()->PlaySystemOnce(
        key, at->Position(), at->Rotation(), nullptr, TransformMode::World, MonitorEffectType::LevelUnload);
    if (effect) effect->transform->SetLocalScale(scale);
}

Color ToOutlineColor(Color color) {
    // For example, 0.5 becomes 127.5, rounds to the even 128 and returns as 128 / 255, about
    // 0.502.
    const auto channel = [](float value) { return std::nearbyint(std::clamp(value, 0.0f, 1.0f) * 255.0f) / 255.0f; };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

}  // namespace Inkvale::SeasonEventUi
