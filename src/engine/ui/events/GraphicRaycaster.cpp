/*
 * Lists what lies under a point of the screen, topmost first. Enabled raycasters keep themselves
 * in a class-wide list, from which RaycastAll takes the canvases that have their own order and
 * sorts them front to back. Collect then walks the tree of each canvas, asking IsMaskedOut before
 * it goes down and Catches before it adds the object itself.
 */
#include "engine/ui/events/GraphicRaycaster.h"

#include "engine/base/ClassWide.h"
#include "engine/base/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EnabledComponents.h"
#include "engine/ui/events/PointerHandlers.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Mask.h"
#include "engine/ui/graphics/RectMask.h"

namespace Inkvale {
namespace {

struct Raycasters {
    std::vector<Ref<GraphicRaycaster>> enabled;
    std::vector<Canvas*> canvases;
};

bool IsMaskedOut(const SceneObject& object, Vector2 point) {
    // A RectMask takes precedence, and a Mask is looked for if there is none. An object with
    // neither masks nothing.
    const UiBehaviour* mask = FindEnabled<RectMask>(object);
    if (mask == nullptr) mask = FindEnabled<Mask>(object);
    return mask && !mask->GetRectTransform().ContainsWorldPoint(point);
}

bool Catches(const Transform& node, Vector2 point) {
    const auto* rect = dynamic_cast<const RectTransform*>(&node);
    if (rect == nullptr) return false;
    const Graphic* graphic = FindEnabled<Graphic>(*node.sceneObject);
    if (!rect->ContainsWorldPoint(point, graphic ? graphic->raycastPadding : Insets{})) return false;
    // A press or drag handler catches touches even without a graphic. It is looked up whether
    // enabled or not, so a disabled control still stops touches from reaching what is behind it.
    return (graphic && graphic->raycastTarget) || node.GetComponent<IPressHandler>() ||
           node.GetComponent<IDragHandler>();
}

void Collect(const Transform& node, Canvas& canvas, Vector2 point, std::vector<RaycastResult>& hits) {
    // A mask cuts off the children but not its own object, which is still tested below.
    if (!node.Children().empty() && !IsMaskedOut(*node.sceneObject, point)) {
        // Later children lie over earlier ones, and children over their parent. Walking backwards
        // and adding the node last gives topmost first: a panel with children A and B yields B, A,
        // panel.
        for (auto child = node.Children().rbegin(); child != node.Children().rend(); ++child) {
            if (Canvas::IsDrawnWithParent(*(*child)->sceneObject)) Collect(**child, canvas, point, hits);
        }
    }
    if (Catches(node, point) && CanvasGroup::BlocksRaycastsAt(node)) hits.push_back({node.sceneObject, &canvas});
}

}  // namespace

void GraphicRaycaster::Fields(FieldVisitor& visit) {
    Component::Fields(visit);
    visit("isAlwaysOn", isAlwaysOn);
}

void GraphicRaycaster::CheckContent() {
    if (!GetComponent<Canvas>()) throw ContentError("a raycaster needs a canvas on its object");
}

void GraphicRaycaster::OnEnable() {
    ClassWide<Raycasters>().enabled.emplace_back(this);
}

void GraphicRaycaster::OnDisable() {
    std::erase(ClassWide<Raycasters>().enabled, this);
}

void GraphicRaycaster::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& hits) {
    auto& [enabled, canvases] = ClassWide<Raycasters>();
    // This list outlives the call, so canvases from the previous one must go first.
    canvases.clear();
    for (const GraphicRaycaster* raycaster : enabled) {
        Canvas* canvas = raycaster ? FindEnabled<Canvas>(*raycaster->sceneObject) : nullptr;
        if (canvas && canvas->HasOwnOrder()) canvases.push_back(canvas);
    }
    std::ranges::sort(canvases, [](const Canvas* a, const Canvas* b) { return a->IsInFrontOf(*b); });

    hits.clear();
    for (Canvas* canvas : canvases) {
        // Converted anew for each canvas, since the masks, rectangles and clip are tested in world
        // space.
        const Vector2 point = canvas->ScreenToWorld(screenPoint);
        const std::optional<Rect> clip = canvas->InheritedClip();
        // A clip from further up that misses the point rules out the whole canvas without a walk.
        if (!clip || clip->Contains(point)) Collect(*canvas->transform, *canvas, point, hits);
    }
}

}  // namespace Inkvale
