/*
 * Makes the tweens of colours, alphas and anchored positions. Each passes its object to
 * ValueState::Start as the subject, which also becomes the first target, so the tween ends with
 * the object and can be found by it. Change serves values that are plain members, while anchored
 * positions go through their getter and setter.
 */
#include "engine/animation/tween/Tweens.h"
#include "engine/animation/tween/ValueState.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Graphic.h"

namespace Inkvale::Tweens {
namespace {

/// `field` returns a reference to the value inside the object.
template <class Owner, class Field, class T>
Tween Change(Owner* object, Field field, T to, float seconds) {
    // The lambdas outlive this call, so they hold a Ref and not the bare pointer.
    const Ref<Owner> owner = object;
    return ValueState::Start(
        object, [=] { return field(*owner); }, [=](T value) { field(*owner) = value; }, to, seconds);
}

// Generic, so that one lambda serves both Graphic and SpriteRenderer. Returning a reference lets
// Change read and write through the same function.
constexpr auto colorOf = [](auto& owner) -> Color& { return owner.color; };
constexpr auto alphaOf = [](auto& owner) -> float& { return owner.color.a; };

Tween AnchoredMoveAlong(Ref<RectTransform> rect, int axis, float to, float seconds) {
    const auto write = [=](float value) {
        // Reads the position afresh on each write and replaces one axis, so an X and a Y tween can
        // run on the same rect without undoing each other.
        Vector2 position = rect->AnchoredPosition();
        position[axis] = value;
        rect->SetAnchoredPosition(position);
    };
    return ValueState::Start(
        rect, [=] { return rect->AnchoredPosition()[axis]; }, write, to, seconds);
}

}  // namespace

Tween AnchoredMove(RectTransform* rect, Vector2 to, float seconds) {
    const Ref<RectTransform> moved = rect;
    const auto write = [moved](Vector2 position) { moved->SetAnchoredPosition(position); };
    return ValueState::Start(
        rect, [moved] { return moved->AnchoredPosition(); }, write, to, seconds);
}

Tween AnchoredMoveX(RectTransform* rect, float to, float seconds) {
    return AnchoredMoveAlong(rect, 0, to, seconds);
}

Tween AnchoredMoveY(RectTransform* rect, float to, float seconds) {
    return AnchoredMoveAlong(rect, 1, to, seconds);
}

Tween Fade(CanvasGroup* group, float to, float seconds) {
    return Change(
        group, [](CanvasGroup& owner) -> float& { return owner.alpha; }, to, seconds);
}

Tween Fade(Graphic* graphic, float to, float seconds) {
    // Writes the alpha in place and leaves red, green and blue to whatever else changes them. A
    // Tint running at the same time writes the alpha too.
    return Change(graphic, alphaOf, to, seconds);
}

Tween Fade(SpriteRenderer* renderer, float to, float seconds) {
    return Change(renderer, alphaOf, to, seconds);
}

Tween Tint(Graphic* graphic, Color to, float seconds) {
    return Change(graphic, colorOf, to, seconds);
}

Tween Tint(SpriteRenderer* renderer, Color to, float seconds) {
    return Change(renderer, colorOf, to, seconds);
}

}  // namespace Inkvale::Tweens
