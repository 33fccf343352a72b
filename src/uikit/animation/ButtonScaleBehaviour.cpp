/*
 * Plays the press and release scaling of a button as tweens on its transform, each new one
 * replacing the last.
 */
#include "uikit/animation/ButtonScaleBehaviour.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/base/Fields.h"
#include "engine/scene/Transform.h"

namespace Inkvale::UiKit {

void ButtonScaleBehaviour::Fields(FieldVisitor& visit) {
    Component::Fields(visit);
    visit("pointerDownEase", pointerDownEase);
    visit("pointerDownDuration", pointerDownDuration);
    visit("pointerDownScale", pointerDownScale);
    visit("pointerUpEase", pointerUpEase);
    visit("pointerUpDuration", pointerUpDuration);
    visit("pointerUpScale", pointerUpScale);
}

void ButtonScaleBehaviour::ScaleTo(Vector2 scale, float duration, Ease ease) {
    Tweens::Kill(transform);
    // The depth takes the horizontal scale: a scale of (0.9, 0.8) becomes (0.9, 0.8, 0.9).
    Tweens::Scale(transform, Vector3(scale, scale.x), duration).SetEase(ease).SetId(this);
}

}  // namespace Inkvale::UiKit
