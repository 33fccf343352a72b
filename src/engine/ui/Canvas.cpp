/*
 * Draws a tree of UI objects into a mesh batch and keeps a root canvas fitted over its camera's
 * view. `Draw` gathers the clip and alpha of the ancestors, then `DrawTree` walks down, leaving
 * out the subtrees that `IsDrawnWithParent` refuses. Camera and reference size are asked of the
 * root, so nested canvases share them. While enabled, a canvas listens for the event before
 * layout, where `FitToView` follows changes of screen or camera.
 */
#include "engine/ui/Canvas.h"

#include "engine/base/ClassWide.h"
#include "engine/base/Fields.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/InstanceList.h"
#include "engine/render/MeshBatch.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EnabledComponents.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Mask.h"
#include "engine/ui/graphics/RectMask.h"
#include "engine/ui/layout/UiLayout.h"

namespace Inkvale {
namespace {

struct CanvasDefaults {
    Layer layer = Layer::Named("UI");
    SortingLayer sortingLayer = SortingLayer::Named("UI");
    int births = 0;
};

void DrawGraphic(Graphic& graphic, MeshBatch& batch, Color tint) {
    if (tint.a <= 0.0f) return;
    batch.SetTransform(graphic.transform->LocalToWorld());
    batch.SetMaterial(graphic.material);
    RunGuarded([&] { graphic.Draw(batch, tint); });
}

// `alpha` is the product of the groups above. Under two groups of 0.5, a graphic of alpha 0.8 is
// drawn at 0.2.
void DrawTree(const Transform& node, MeshBatch& batch, float alpha) {
    const SceneObject& object = *node.sceneObject;
    if (const CanvasGroup* group = FindEnabled<CanvasGroup>(object)) alpha *= Clamp01(group->alpha);
    if (alpha <= 0.0f) return;

    Graphic* graphic = FindEnabled<Graphic>(object);
    // A mask takes its shape from the graphic, so without one it is ignored, and `graphic` is
    // never null where `mask` is set.
    const Mask* mask = graphic ? FindEnabled<Mask>(object) : nullptr;
    if (graphic && (mask == nullptr || mask->showsGraphic)) {
        DrawGraphic(*graphic, batch, graphic->color.WithAlpha(graphic->color.a * alpha));
    }
    // Clip and mask apply only to the children, so a leaf needs neither.
    if (node.Children().empty()) return;

    const RectMask* clip = FindEnabled<RectMask>(object);
    if (clip) batch.PushClip(clip->GetRectTransform().WorldRect());
    if (mask) {
        batch.BeginMask();
        // White, not the faded colour: a fading graphic must still mask its children with its full
        // shape.
        DrawGraphic(*graphic, batch, Color::White());
        batch.EndMask();
    }
    for (const Transform* child : node.Children()) {
        if (Canvas::IsDrawnWithParent(*child->sceneObject)) DrawTree(*child, batch, alpha);
    }
    // Popped in the reverse order of the pushes above.
    if (mask) batch.PopMask();
    if (clip) batch.PopClip();
}

}  // namespace

Canvas::Canvas() : birth(++ClassWide<CanvasDefaults>().births) {
    sortingLayer = ClassWide<CanvasDefaults>().sortingLayer;
}

void Canvas::Fields(FieldVisitor& visit) {
    Renderer::Fields(visit);
    visit("referenceSize", referenceSize);
    visit("overrideSorting", overrideSorting);
    visit("worldCamera", worldCamera);
}

void Canvas::CheckContent() {
    GetRectTransform();
}

Canvas* Canvas::Of(const Transform& transform) {
    return transform.GetComponentInParent<Canvas>(Inactive::Include);
}

// A disabled canvas gives false too, which hides its whole subtree.
bool Canvas::IsDrawnWithParent(const SceneObject& object) {
    if (!IsSwitchedOn(object)) return false;
    const Canvas* canvas = object.GetComponent<Canvas>();
    return canvas == nullptr || (canvas->IsEnabled() && !canvas->overrideSorting);
}

// The search starts at the parent, since `Of` would find this canvas itself.
const Canvas& Canvas::RootCanvas() const {
    const Canvas* above = transform->Parent() ? Of(*transform->Parent()) : nullptr;
    return above ? above->RootCanvas() : *this;
}

// Compares entry by entry, the first difference deciding. Depth is negated, so z = -1 is in front
// of z = 0.
bool Canvas::IsInFrontOf(const Canvas& other) const {
    const auto rank = [](const Canvas& canvas) {
        const Camera* camera = canvas.WorldCamera();
        return std::tuple(camera ? camera->depth : 0.0f, canvas.sortingLayer, canvas.sortingOrder,
                          -canvas.transform->Position().z, canvas.birth);
    };
    return rank(*this) > rank(other);
}

RectTransform& Canvas::GetRectTransform() const {
    return RectTransform::Of(*this);
}

Camera* Canvas::WorldCamera() const {
    if (Camera* given = RootCanvas().worldCamera) return given;
    Camera* last = nullptr;
    InstanceList<Camera>::ForEachEnabled([&](Camera& camera) {
        if (!camera.cullingMask.Contains(ClassWide<CanvasDefaults>().layer)) return;
        // With `>=`, the later visited of two cameras at equal depth wins.
        if (last == nullptr || camera.depth >= last->depth) last = &camera;
    });
    return last;
}

// On a nested canvas this has no visible effect, as `WorldCamera` reads the root's.
void Canvas::SetWorldCamera(Camera* camera) {
    worldCamera = camera;
    FitToView();
}

float Canvas::ScaleFactor() const {
    const Vector2 reference = RootCanvas().referenceSize;
    if (reference.x <= 0.0f || reference.y <= 0.0f) return 1.0f;
    const Vector2 ratio = Screen::Size() / reference;
    // The smaller ratio keeps the whole reference visible: 1242 x 2208 on a screen of 621 x 2208
    // gives min(0.5, 1) = 0.5, and a canvas of 1242 x 4416 units.
    return std::min(ratio.x, ratio.y);
}

Vector2 Canvas::ScreenToWorld(Vector2 screenPoint) const {
    const Camera* camera = WorldCamera();
    return camera ? camera->ScreenToWorldPoint(screenPoint) : screenPoint;
}

Vector2 Canvas::WorldToScreen(Vector2 worldPoint) const {
    const Camera* camera = WorldCamera();
    return camera ? camera->WorldToScreenPoint(worldPoint) : worldPoint;
}

// Begins at the parent because `DrawTree` pushes the object's own mask. Empty means no mask,
// unlike an empty rectangle.
std::optional<Rect> Canvas::InheritedClip() const {
    std::optional<Rect> clip;
    for (const Transform* at = transform->Parent(); at != nullptr; at = at->Parent()) {
        const RectMask* mask = FindEnabled<RectMask>(*at->sceneObject);
        if (mask == nullptr) continue;
        const Rect rect = mask->GetRectTransform().WorldRect();
        clip = clip ? clip->Intersection(rect) : rect;
    }
    return clip;
}

// Without an order of its own it is drawn by the canvas above, and would otherwise appear twice.
bool Canvas::IsSeenBy(const Camera& camera) const {
    return HasOwnOrder() && WorldCamera() == &camera;
}

void Canvas::Draw(MeshBatch& batch) {
    const std::optional<Rect> clip = InheritedClip();
    if (clip) batch.PushClip(*clip);
    // Starts at the parent, since `DrawTree` multiplies in this object's own group.
    DrawTree(*transform, batch, transform->Parent() ? CanvasGroup::AlphaAt(*transform->Parent()) : 1.0f);
    if (clip) batch.PopClip();
}

void Canvas::OnEnable() {
    UiLayout::Get().OnBeforeLayout.Add(this, &Canvas::FitToView);
    FitToView();
}

void Canvas::OnDisable() {
    UiLayout::Get().OnBeforeLayout.Remove(this, &Canvas::FitToView);
}

void Canvas::FitToView() {
    if (&RootCanvas() != this || sceneObject->IsTemplate()) return;
    const Camera* camera = WorldCamera();
    const Rect view = camera ? camera->VisibleRect() : Rect::FromMinMax({}, Screen::Size());
    const Vector2 size = Screen::Size() / ScaleFactor();
    const Transform* parent = transform->Parent();

    RectTransform& rect = GetRectTransform();
    // The pivot goes to the middle first, so that the position set below is that of the centre.
    rect.SetPivot(Vector2(0.5f));
    rect.SetSize(size);
    rect.SetPosition(view.Center());
    // A view 10 high over 2208 units gives 10 / 2208. Dividing by the parent's scale keeps that
    // size in the world.
    rect.SetLocalScale(view.height / size.y / (parent ? parent->LossyScale().y : 1.0f));
}

}  // namespace Inkvale
