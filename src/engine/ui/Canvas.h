#pragma once

#include <optional>

#include "engine/render/Renderer.h"

namespace Inkvale {

class RectTransform;

/// Draws the graphics at and below its object at one sorting order, by default on the sorting layer "UI".
///
/// A root canvas, one with no other above it, keeps its rectangle over the view of its camera, so UI objects have
/// world positions. A nested one lifts its part of the tree to an order of its own, and needs its own
/// `GraphicRaycaster` to be touched.
class Canvas final : public Renderer {
public:
    Canvas();
    void Fields(FieldVisitor& visit) override;
    void CheckContent() override;

    /// The nearest at or above an object, active or not; null outside any canvas.
    static Canvas* Of(const Transform& transform);
    /// Whether an object belongs to the drawing and the hit test of its parent's canvas.
    static bool IsDrawnWithParent(const SceneObject& object);

    const Canvas& RootCanvas() const;
    bool HasOwnOrder() const { return overrideSorting || &RootCanvas() == this; }
    bool IsInFrontOf(const Canvas& other) const;
    RectTransform& GetRectTransform() const;

    /// That of the root canvas: the one it was given, or else the last drawn of those that see the layer "UI". With no
    /// camera at all it is not drawn, and its world is the screen's pixels.
    Camera* WorldCamera() const;
    /// Also fits it to the view at once, active or not.
    void SetWorldCamera(Camera* camera);

    /// Pixels to a canvas unit.
    float ScaleFactor() const;
    Vector2 ScreenToWorld(Vector2 screenPoint) const;
    Vector2 WorldToScreen(Vector2 worldPoint) const;
    /// What the rectangular masks above its object leave visible, in the world.
    std::optional<Rect> InheritedClip() const;

    bool IsSeenBy(const Camera& camera) const override;
    void Draw(MeshBatch& batch) override;

    /// A root canvas is scaled so that this much of it is on the screen, and more along one axis. Zero makes its units
    /// pixels.
    Vector2 referenceSize{1242.0f, 2208.0f};
    /// Off, a nested canvas is just a part of the one above it.
    bool overrideSorting = true;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override { FitToView(); }

    void FitToView();

    Ref<Camera> worldCamera;
    /// Of two at the same order and depth, the younger is in front.
    int birth;
};

}  // namespace Inkvale
