#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/render/Camera.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/LayoutChecks.h"

namespace Inkvale::OnScreen {

/// The shapes of screen on which the layouts are looked at: 9:16, 9:21 and 3:4.
inline constexpr std::string_view Shapes[] = {"540x960", "450x1050", "768x1024"};

/// Where a rectangle of a canvas lies on the screen, in pixels from the lower left.
inline Rect Of(const Transform& ui) {
    return Layout::OnScreen(ui);
}

/// Where a sprite of the level lies on the screen, as the main camera shows it.
inline Rect Of(const SpriteRenderer& sprite) {
    const Rect world = sprite.Bounds();
    const Camera& camera = *Camera::Main();
    return Rect::FromMinMax(camera.WorldToScreenPoint(world.Min()), camera.WorldToScreenPoint(world.Max()));
}

inline Rect OfPath(const Transform& root, std::string_view path) {
    const Transform* found = root.Find(path);
    if (found == nullptr) throw std::invalid_argument("no " + std::string(path));
    return Of(*found);
}

/// Rectangles that only touch, or overlap by less than a pixel, are apart.
inline bool Apart(const Rect& a, const Rect& b) {
    return !Layout::Overlap(a, b, 1.0f);
}

using Named = std::vector<std::pair<std::string, Rect>>;

/// Each pair of `these` and `those` that overlap, as "A over B".
inline std::vector<std::string> Overlaps(const Named& these, const Named& those) {
    std::vector<std::string> found;
    for (const auto& [name, rect] : these) {
        for (const auto& [otherName, other] : those) {
            if (name != otherName && !Apart(rect, other)) found.push_back(name + " over " + otherName);
        }
    }
    return found;
}

/// Each pair of them that overlap.
inline std::vector<std::string> Overlaps(const Named& rects) {
    std::vector<std::string> found;
    for (std::size_t i = 0; i < rects.size(); ++i) {
        for (std::size_t j = i + 1; j < rects.size(); ++j) {
            if (!Apart(rects[i].second, rects[j].second)) found.push_back(rects[i].first + " over " + rects[j].first);
        }
    }
    return found;
}

/// The bars of the balances that a HUD shows now.
inline Named HudBars(const Transform& hud) {
    Named bars;
    for (const Transform* bar : hud.Children()) {
        if (bar->sceneObject->IsActiveInHierarchy()) bars.emplace_back(bar->Name(), Of(*bar));
    }
    return bars;
}

}  // namespace Inkvale::OnScreen
