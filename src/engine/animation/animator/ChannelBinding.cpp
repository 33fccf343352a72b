/*
 * Ties one channel to the component that holds its property and writes blended values there. The
 * constructor finds the target; without one, Drive does nothing. The first Drive notes the
 * property's own value, later ones mix from `blendStart` towards the value given, and Release
 * leads back to the own value before letting go. Read and Show convert between the packed vector
 * and the property.
 */
#include "engine/animation/animator/ChannelBinding.h"

#include "engine/animation/Packed.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Graphic.h"

namespace Inkvale {
namespace {

Component* FindColored(const Transform& object) {
    if (Graphic* graphic = object.GetComponent<Graphic>()) return graphic;
    return object.GetComponent<SpriteRenderer>();
}

Color& ColorOf(Component& colored) {
    if (auto* graphic = dynamic_cast<Graphic*>(&colored)) return graphic->color;
    // This cast needs no check as long as targets come from FindColored, which returns one of
    // these two classes.
    return static_cast<SpriteRenderer&>(colored).color;
}

float& AlphaOf(Component& faded) {
    if (auto* group = dynamic_cast<CanvasGroup*>(&faded)) return group->alpha;
    return ColorOf(faded).a;
}

// A rect fades through a CanvasGroup even if it has none yet; the constructor then adds it.
bool FadesAsGroup(const Transform& object) {
    return dynamic_cast<const RectTransform*>(&object) != nullptr || object.GetComponent<CanvasGroup>();
}

/// A rect's position is its anchored one.
Vector3 PositionOf(const Transform& object) {
    const auto* rect = dynamic_cast<const RectTransform*>(&object);
    return rect ? Vector3(rect->AnchoredPosition(), 0) : object.LocalPosition();
}

// Mirrors PositionOf, so that a value read there can be written back here.
void SetPosition(Transform& object, Vector3 position) {
    if (auto* rect = dynamic_cast<RectTransform*>(&object))
        rect->SetAnchoredPosition(position);
    else
        object.SetLocalPosition(position);
}

}  // namespace

ChannelBinding::ChannelBinding(const AnimationChannel& channel, Transform& root) : property(channel.property) {
    Transform* object = channel.FindObject(root);
    if (object == nullptr) return;
    if (property == AnimatedProperty::Alpha && FadesAsGroup(*object)) {
        target = object->GetComponent<CanvasGroup>();
        if (!target) target = object->sceneObject->AddComponent<CanvasGroup>();
    } else if (property == AnimatedProperty::Alpha || property == AnimatedProperty::Color) {
        target = FindColored(*object);
    } else {
        target = object;
    }
}

// Must accept just what the constructor can find a target for. A rect without a graphic can take
// Alpha, but not Color.
bool ChannelBinding::CanDrive(const Transform& object, AnimatedProperty property) {
    if (property != AnimatedProperty::Alpha && property != AnimatedProperty::Color) return true;
    return FindColored(object) != nullptr || (property == AnimatedProperty::Alpha && FadesAsGroup(object));
}

void ChannelBinding::Drive(const Vector4& value, float weight) {
    if (!target) return;
    // Reads the property only when it was not being driven, so a change of state in between does
    // not mistake an animated value for the object's own.
    if (!std::exchange(isDriven, true)) own = blendStart = shown = Read();
    // Being active has no halfway, so it switches at once whatever the weight.
    if (weight == 1 || property == AnimatedProperty::Active) return Show(value);

    Vector4 change = value - blendStart;
    // Goes the short way round: from 350 to 10 the change of -340 becomes 20, and half the weight
    // gives 360 instead of 180.
    if (property == AnimatedProperty::Rotation)
        for (int axis = 0; axis < 3; ++axis) change[axis] = DeltaAngle(0, change[axis]);
    Show(blendStart + change * weight);
}

void ChannelBinding::Release(float weight) {
    if (!isDriven) return;
    Drive(own, weight);
    // At a lower weight it stays driven, so the next call continues the way back. Once let go, the
    // next Drive reads the own value afresh and respects what other code has set since.
    isDriven = weight < 1;
}

Vector4 ChannelBinding::Read() const {
    const Transform& object = *target->transform;
    switch (property) {
        case AnimatedProperty::Position: return Packed::From(PositionOf(object));
        case AnimatedProperty::Rotation: return Packed::From(object.LocalEulerAngles());
        case AnimatedProperty::Scale: return Packed::From(object.LocalScale());
        case AnimatedProperty::Color: return Packed::From(ColorOf(*target));
        case AnimatedProperty::Alpha: return Packed::From(AlphaOf(*target));
        case AnimatedProperty::Active: return Packed::From(object.sceneObject->IsActiveSelf() ? 1.f : 0.f);
        // An offset is relative, so its own value is zero.
        case AnimatedProperty::Offset: break;
    }
    return {};
}

void ChannelBinding::Show(const Vector4& value) {
    const Vector3 change = value - shown;
    shown = value;
    Transform& object = *target->transform;
    switch (property) {
        case AnimatedProperty::Position: return SetPosition(object, value);
        // Adds only the difference to what was last shown, which keeps movement by other code.
        // With 2 shown, a new value of 5 moves an object from 10 to 13.
        case AnimatedProperty::Offset: return SetPosition(object, PositionOf(object) + change);
        case AnimatedProperty::Rotation: return object.SetLocalEulerAngles(value);
        case AnimatedProperty::Scale: return object.SetLocalScale(Vector3(value));
        case AnimatedProperty::Color: ColorOf(*target) = Packed::To<Color>(value); return;
        // Keys are mixed by LerpUnclamped, so a value may lie outside 0 to 1.
        case AnimatedProperty::Alpha: AlphaOf(*target) = Clamp01(value.x); return;
        case AnimatedProperty::Active: return object.sceneObject->SetActive(value.x != 0);
    }
}

}  // namespace Inkvale
