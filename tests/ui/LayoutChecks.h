#pragma once

#include <algorithm>
#include <cstdio>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ads/banner/BannerHelper.h"
#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBatch.h"
#include "engine/render/Sprite.h"
#include "engine/render/gpu/DrawList.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/skeleton/Bone.h"
#include "engine/skeleton/ISkeletonAnimation.h"
#include "engine/skeleton/Slot.h"
#include "engine/skeleton/data/Attachment.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Graphic.h"

namespace Inkvale::Layout {

/// The shapes of screen on which the layouts are looked at: 9:16, 9:21 and 3:4.
inline constexpr std::string_view Shapes[] = {"540x960", "450x1050", "768x1024"};

/// Where an object's rectangle lies in the world, or nothing for one without a rectangle.
inline Rect WorldRect(const Transform& object) {
    const auto* rect = dynamic_cast<const RectTransform*>(&object);
    return rect ? rect->WorldRect() : Rect{};
}

inline Rect WorldRect(const Transform& root, std::string_view path) {
    const Ref<Transform> found = root.Find(path);
    EXPECT_TRUE(found) << path;
    return found ? WorldRect(*found) : Rect{};
}

/// The box around what a graphic draws, in the world: the glyphs of a text, the picture of an image that keeps its
/// aspect, the pose of a skeleton. Empty when it draws nothing.
inline Rect DrawnBounds(Graphic& graphic) {
    MeshBatch batch;
    batch.Begin(DrawList::Box::Everything(), 1.0f);
    batch.SetTransform(graphic.transform->LocalToWorld());
    batch.SetMaterial(graphic.material);
    graphic.Draw(batch, Color::White());
    const DrawList& list = batch.End();
    if (list.Vertices().empty()) return {};
    Vector2 low(list.Vertices().front().position), high = low;
    for (const DrawList::Vertex& vertex : list.Vertices()) {
        low = glm::min(low, Vector2(vertex.position));
        high = glm::max(high, Vector2(vertex.position));
    }
    return Rect::FromMinMax(low, high);
}

/// The drawn bounds of the graphic at that path below `root`.
template <class GraphicType = Graphic>
Rect DrawnBounds(const Transform& root, std::string_view path) {
    const Ref<Transform> found = root.Find(path);
    EXPECT_TRUE(found) << path;
    GraphicType* graphic = found ? found->GetComponent<GraphicType>().Get() : nullptr;
    EXPECT_NE(graphic, nullptr) << path << " draws nothing";
    return graphic ? DrawnBounds(*graphic) : Rect{};
}

/// The upright box around the picture that one slot of a skeleton draws now, in the world; empty when it draws none
/// or is see-through.
inline Rect DrawnBounds(const ISkeletonAnimation& skeleton, const Slot& slot) {
    const Attachment* attachment = slot.GetAttachment();
    if (!attachment || !attachment->art || slot.color.a <= 0) return {};
    const Rect box = attachment->art->Box();
    Vector2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const Vector2& corner : {box.Min(), box.Max(), Vector2(box.x, box.YMax()), Vector2(box.XMax(), box.y)}) {
        const Vector2 at = skeleton.GetTransform().TransformPoint(
            Vector3(slot.GetBone().World().Point(corner) * skeleton.UnitSize(), 0));
        low = glm::min(low, at);
        high = glm::max(high, at);
    }
    return Rect::FromMinMax(low, high);
}

/// A rectangle of the world of `object`'s canvas, in screen pixels: what screens on canvases of their own are
/// compared in.
inline Rect OnScreen(const Transform& object, const Rect& world) {
    const Canvas* canvas = Canvas::Of(object);
    EXPECT_NE(canvas, nullptr) << object.sceneObject->Path();
    if (canvas == nullptr) return {};
    const Vector2 a = canvas->WorldToScreen(world.Min()), b = canvas->WorldToScreen(world.Max());
    return Rect::FromMinMax(glm::min(a, b), glm::max(a, b));
}

inline Rect OnScreen(const Transform& object) {
    return OnScreen(object, WorldRect(object));
}

/// The rectangle at that path below `root`, in screen pixels.
inline Rect OnScreen(const Transform& root, std::string_view path) {
    const Ref<Transform> found = root.Find(path);
    EXPECT_TRUE(found) << path;
    return found ? OnScreen(*found) : Rect{};
}

/// Where a sprite of the level lies on the screen, as the main camera shows it.
inline Rect OnScreen(const SpriteRenderer& sprite) {
    const Rect world = sprite.Bounds();
    const Camera& camera = *Camera::Main();
    const Vector2 a = camera.WorldToScreenPoint(world.Min()), b = camera.WorldToScreenPoint(world.Max());
    return Rect::FromMinMax(glm::min(a, b), glm::max(a, b));
}

/// The strip behind the banner, in screen pixels, while the banner is up; empty otherwise.
inline Rect BannerOnScreen() {
    if (!BannerHelper::BannerIsShown()) return {};
    for (const BannerHelper* helper : Scene::Get().FindAll<BannerHelper>()) {
        if (const Ref<Transform> strip = helper->transform->Find("Strip")) return OnScreen(*strip);
    }
    return {};
}

inline std::string Describe(const Rect& rect) {
    char text[96];
    std::snprintf(text, sizeof text, "[%.1f, %.1f .. %.1f, %.1f]", rect.x, rect.y, rect.XMax(), rect.YMax());
    return text;
}

/// Whether two rectangles share more than a sliver of `slack` on either axis: edges that touch, or anti-aliased rims
/// that brush, do not count. A `slack` below 0 asks for that much room between them.
inline bool Overlap(const Rect& a, const Rect& b, float slack = 0.5f) {
    if (slack < 0.0f) {
        const Rect grown = Rect::FromMinMax(a.Min() + slack, a.Max() - slack);
        return grown.Overlaps(b);
    }
    const Rect shared = a.Intersection(b);
    return shared.width > slack && shared.height > slack;
}

inline ::testing::AssertionResult Apart(const Rect& a, const Rect& b, float slack = 0.5f) {
    if (a.width <= 0.0f || a.height <= 0.0f || b.width <= 0.0f || b.height <= 0.0f)
        return ::testing::AssertionFailure() << "an empty rectangle: " << Describe(a) << " and " << Describe(b);
    if (!Overlap(a, b, slack)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Describe(a) << (slack < 0.0f ? " comes too near " : " overlaps ")
                                         << Describe(b);
}

inline ::testing::AssertionResult Inside(const Rect& inner, const Rect& outer, float slack = 0.5f) {
    if (inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.XMax() <= outer.XMax() + slack &&
        inner.YMax() <= outer.YMax() + slack)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Describe(inner) << " reaches out of " << Describe(outer);
}

/// Whether `back` is drawn before `front`, so that `front` covers it where they meet: one canvas draws its graphics and
/// effects in the order of its hierarchy, a parent before its children.
inline ::testing::AssertionResult DrawnBehind(const Transform& back, const Transform& front) {
    if (Canvas::Of(back) != Canvas::Of(front))
        return ::testing::AssertionFailure()
               << back.sceneObject->Path() << " and " << front.sceneObject->Path() << " are on different canvases";
    const auto order = [](const Transform& object) {
        std::vector<int> indices;
        for (const Transform* at = &object; at->Parent() != nullptr; at = at->Parent())
            indices.push_back(at->SiblingIndex());
        std::ranges::reverse(indices);
        return indices;
    };
    if (order(back) < order(front)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << back.sceneObject->Path() << " is drawn over " << front.sceneObject->Path();
}

/// The particle systems of the effects called `key` that play below `root`.
inline std::vector<const Transform*> EffectSystems(const Transform& root, std::string_view key) {
    std::vector<const Transform*> systems;
    for (const ParticleSystem* system : root.GetComponentsInChildren<ParticleSystem>()) {
        for (const Transform* at = system->transform; at != nullptr && at != &root; at = at->Parent()) {
            if (at->Name() == key) {
                systems.push_back(system->transform);
                break;
            }
        }
    }
    return systems;
}

/// Rectangles, each with the name that a failure reports it by.
using Named = std::vector<std::pair<std::string, Rect>>;

/// Each pair of `these` and `those` that share a pixel or more on both axes, as "A over B".
inline std::vector<std::string> Overlaps(const Named& these, const Named& those) {
    std::vector<std::string> found;
    for (const auto& [name, rect] : these) {
        for (const auto& [otherName, other] : those) {
            if (name != otherName && Overlap(rect, other, 1.0f)) found.push_back(name + " over " + otherName);
        }
    }
    return found;
}

/// Each pair of them that share a pixel or more on both axes.
inline std::vector<std::string> Overlaps(const Named& rects) {
    std::vector<std::string> found;
    for (std::size_t i = 0; i < rects.size(); ++i) {
        for (std::size_t j = i + 1; j < rects.size(); ++j) {
            if (Overlap(rects[i].second, rects[j].second, 1.0f))
                found.push_back(rects[i].first + " over " + rects[j].first);
        }
    }
    return found;
}

/// The bars of the balances that a HUD shows now, in screen pixels.
inline Named HudBars(const Transform& hud) {
    Named bars;
    for (const Transform* bar : hud.Children()) {
        if (bar->sceneObject->IsActiveInHierarchy()) bars.emplace_back(bar->Name(), OnScreen(*bar));
    }
    return bars;
}

}  // namespace Inkvale::Layout
