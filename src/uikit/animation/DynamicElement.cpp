/*
 * Turns a list of tween descriptions into tweens and plays them as one sequence.
 * CreateAnimationTween picks a class by type; its constructor reads the property's present value
 * as the resting value, while the description supplies the authored one. A request for Start or
 * Target is resolved to one of these two, which is then either animated to or set at once.
 * DynamicElement builds the tweens on first use and afterwards pairs them with their descriptions
 * by index, so the two lists must keep the same order.
 */
#include "uikit/animation/DynamicElement.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/base/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"

namespace Inkvale::UiKit {

namespace {

// Brings angles into one positive turn. -90 keeps its sign through fmod and becomes 270 by the
// addition, while 450 becomes 90.
Vector3 Wrapped(Vector3 degrees) {
    for (int i = 0; i < 3; ++i) {
        degrees[i] = std::fmod(degrees[i], 360.0f);
        if (degrees[i] < 0) degrees[i] += 360.0f;
    }
    return degrees;
}

// Applies the delay and ease that all kinds have in common. The description's curve counts only
// when the ease is Custom.
Tween Shaped(const Tween& tween, const TweenSettings& settings) {
    tween.SetDelay(settings.delay);
    if (settings.ease == Ease::Custom) return tween.SetEase(settings.curve);
    return tween.SetEase(settings.ease);
}

/// What every kind shares: its description, and the value it rests at.
template <class Value>
class ValueTween : public IAnimationTween {
public:
    // The description is copied, so later edits through AnimationsSettings() do not change the
    // duration, ease or values of a tween already built.
    ValueTween(const TweenSettings& settings, Value resting, Value authored)
        : settings(settings), resting(resting), authored(authored) {}

    Tween Animate(AnimationTargetValueType type) override { return Shaped(Make(Choose(type)), settings); }
    void ForceSetTargetValue(AnimationTargetValueType type) override { Set(Choose(type)); }

protected:
    Value Choose(AnimationTargetValueType type) const { return IsRestingValue(settings, type) ? resting : authored; }
    // Subclasses supply only these two steps, tweening to a value and setting it; which value it
    // is has been decided by Choose.
    virtual Tween Make(Value to) = 0;
    virtual void Set(Value value) = 0;

    TweenSettings settings;
    Value resting;
    Value authored;
};

/// A transform's position or turn, in its parent's space or in the world; `Part` reads, writes and tweens it.
template <class Part>
class TransformTween final : public ValueTween<Vector3> {
public:
    TransformTween(const TweenSettings& settings, bool isLocal)
        : ValueTween(settings, Part::Get(*settings.target->transform, isLocal), settings.vectorValue),
          animateObject(settings.target->transform),
          isLocal(isLocal) {}

private:
    Tween Make(Vector3 to) override { return Part::Make(animateObject.Get(), to, settings.duration, isLocal); }
    void Set(Vector3 value) override { Part::Set(*animateObject, value, isLocal); }

    Ref<Transform> animateObject;
    bool isLocal;
};

struct Position {
    static Vector3 Get(const Transform& transform, bool isLocal) {
        return isLocal ? transform.LocalPosition() : transform.Position();
    }
    static void Set(Transform& transform, Vector3 value, bool isLocal) {
        isLocal ? transform.SetLocalPosition(value) : transform.SetPosition(value);
    }
    static Tween Make(Transform* transform, Vector3 to, float duration, bool isLocal) {
        return isLocal ? Tweens::LocalMove(transform, to, duration) : Tweens::Move(transform, to, duration);
    }
};

struct Turn {
    static Vector3 Get(const Transform& transform, bool isLocal) {
        // Only the resting turn is wrapped. The authored angles are passed on as they are, so 450
        // degrees stays 450.
        return Wrapped(isLocal ? transform.LocalEulerAngles() : transform.EulerAngles());
    }
    static void Set(Transform& transform, Vector3 value, bool isLocal) {
        isLocal ? transform.SetLocalEulerAngles(value) : transform.SetEulerAngles(value);
    }
    static Tween Make(Transform* transform, Vector3 to, float duration, bool isLocal) {
        return isLocal ? Tweens::LocalRotate(transform, to, duration) : Tweens::Rotate(transform, to, duration);
    }
};

using MoveTween = TransformTween<Position>;
using RotateTween = TransformTween<Turn>;

class AnchoredMoveTween final : public ValueTween<Vector2> {
public:
    explicit AnchoredMoveTween(const TweenSettings& settings, RectTransform& rect)
        : ValueTween(settings, rect.AnchoredPosition(), Vector2(settings.vectorValue)), rect(&rect) {}

private:
    Tween Make(Vector2 to) override { return Tweens::AnchoredMove(rect, to, settings.duration); }
    void Set(Vector2 value) override { rect->SetAnchoredPosition(value); }

    Ref<RectTransform> rect;
};

class ScaleTween final : public ValueTween<Vector3> {
public:
    explicit ScaleTween(const TweenSettings& settings)
        : ValueTween(settings, settings.target->transform->LocalScale(), settings.vectorValue),
          animateObject(settings.target->transform) {}

private:
    Tween Make(Vector3 to) override { return Tweens::Scale(animateObject, to, settings.duration); }
    void Set(Vector3 value) override { animateObject->SetLocalScale(value); }

    Ref<Transform> animateObject;
};

class FadeTween final : public ValueTween<float> {
public:
    FadeTween(const TweenSettings& settings, CanvasGroup& group)
        : ValueTween(settings, group.alpha, settings.floatValue), canvasGroup(&group) {}

private:
    Tween Make(float to) override {
        // The group takes no touches while it fades, and takes them again only when the fade ends.
        canvasGroup->interactable = false;
        // The callback holds its own reference and not this object, and checks it, because the
        // group may be gone by the time the fade ends.
        const Ref<CanvasGroup> group = canvasGroup;
        return Tweens::Fade(canvasGroup, to, settings.duration).OnComplete([group] {
            if (group) group->interactable = true;
        });
    }
    // Setting the alpha directly leaves interactable as it is.
    void Set(float value) override { canvasGroup->alpha = value; }

    Ref<CanvasGroup> canvasGroup;
};

class ColorTween final : public ValueTween<Color> {
public:
    ColorTween(const TweenSettings& settings, Image& image)
        : ValueTween(settings, image.color, settings.colorValue), image(&image) {}

private:
    Tween Make(Color to) override { return Tweens::Tint(image, to, settings.duration); }
    void Set(Color value) override { image->color = value; }

    Ref<Image> image;
};

// Finds the component a tween type works on, or throws with the type and component in the message,
// so that a wrong setup shows when the tween is built and not while it plays.
template <class T>
T& Require(const TweenSettings& settings, std::string_view what) {
    T* component = settings.target ? settings.target->GetComponent<T>().Get() : nullptr;
    if (component == nullptr)
        throw std::invalid_argument(fmt::format("A {} tween needs a {} on its target", EnumName(settings.type), what));
    return *component;
}

}  // namespace

void TweenSettings::Fields(FieldVisitor& visit) {
    visit("target", target);
    visit("type", type);
    visit("joinType", joinType);
    visit("delay", delay);
    visit("duration", duration);
    visit("ease", ease);
    visit("curve", curve);
    visit("inverted", inverted);
    visit("floatValue", floatValue);
    visit("vectorValue", vectorValue);
    visit("colorValue", colorValue);
}

// Example: a group rests at alpha 1 and floatValue is 0. Not inverted, Start gives 0 and Target
// gives 1, so the element fades in; inverted, Start gives 1 and Target gives 0, so it fades out.
bool IsRestingValue(const TweenSettings& settings, AnimationTargetValueType type) {
    return settings.inverted ? type == AnimationTargetValueType::Start : type != AnimationTargetValueType::Start;
}

std::unique_ptr<IAnimationTween> CreateAnimationTween(const TweenSettings& settings) {
    if (!settings.target) throw std::invalid_argument("A tween description needs its target");
    switch (settings.type) {
        case TweenType::Move: return std::make_unique<MoveTween>(settings, false);
        case TweenType::LocalMove: return std::make_unique<MoveTween>(settings, true);
        case TweenType::AnchoredMove:
            return std::make_unique<AnchoredMoveTween>(settings, Require<RectTransform>(settings, "RectTransform"));
        case TweenType::Rotate: return std::make_unique<RotateTween>(settings, false);
        case TweenType::LocalRotate: return std::make_unique<RotateTween>(settings, true);
        case TweenType::Scale: return std::make_unique<ScaleTween>(settings);
        case TweenType::Fade:
            return std::make_unique<FadeTween>(settings, Require<CanvasGroup>(settings, "CanvasGroup"));
        case TweenType::Color: return std::make_unique<ColorTween>(settings, Require<Image>(settings, "Image"));
    }
    // Reached only if type holds a number that is none of the cases above.
    throw std::invalid_argument("Unknown tween type");
}

void DynamicElement::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("animationsSettings", animationsSettings);
}

void DynamicElement::Initialize() {
    // The resting values are read once, on the first call, and kept for good. The objects should
    // therefore stand at their resting values when Initialize, Animate or ForceSetTargetValue is
    // first called.
    if (!animationTweens.empty()) return;
    for (const TweenSettings& settings : animationsSettings) animationTweens.push_back(CreateAnimationTween(settings));
}

void DynamicElement::KillTargetTweens(bool complete) const {
    for (const TweenSettings& settings : animationsSettings) {
        if (!settings.target) continue;
        // Tweens are found by what they act on: moves, turns and scales by the transform, fades by
        // the group, tints by the image. Each of these therefore needs its own call.
        Tweens::Kill(settings.target.Get(), complete);
        Tweens::Kill(settings.target->transform, complete);
        if (const Ref<CanvasGroup> group = settings.target->GetComponent<CanvasGroup>())
            Tweens::Kill(group.Get(), complete);
        if (const Ref<Image> image = settings.target->GetComponent<Image>()) Tweens::Kill(image.Get(), complete);
    }
}

Tween DynamicElement::Animate(AnimationTargetValueType type) {
    Initialize();
    // Tweens still running on the targets are brought to their ends first, so that they do not
    // compete with the new ones for the same property.
    KillTargetTweens(true);
    // The scene object is the key by which ForceSetTargetValue finds and ends this sequence.
    Sequence sequence = Tweens::NewSequence().SetTarget(sceneObject);
    tweensSequence = sequence;
    for (std::size_t i = 0; i < animationTweens.size(); ++i) {
        const Tween tween = animationTweens[i]->Animate(type);
        // Unlike the values copied into the tweens, joinType is read from the list each time, so a
        // change to it takes effect at the next Animate.
        animationsSettings[i].joinType == JoinType::Append ? sequence.Append(tween) : sequence.Join(tween);
    }
    sequence.OnComplete({this, [this] { OnSequenceComplete.Raise(this); }});
    return sequence;
}

void DynamicElement::ForceSetTargetValue(AnimationTargetValueType type) {
    Initialize();
    // The sequence is ended before the values are set; otherwise it would go on and overwrite
    // them.
    Tweens::Kill(sceneObject, true);
    for (const auto& tween : animationTweens) tween->ForceSetTargetValue(type);
}

Tween DynamicElement::StartAnimationFromStartValue() {
    // Animate alone does not put the objects at their start values, so they are set here first.
    ForceSetTargetValue(AnimationTargetValueType::Start);
    return Animate(AnimationTargetValueType::Target);
}

void DynamicElement::Stop() {
    // Nothing is completed here: the objects stay where the sequence had brought them, unlike in
    // OnDisable.
    tweensSequence.Kill(false);
}

float DynamicElement::FullDuration() const {
    float total = 0;
    // Joined descriptions are added as if they ran one after another. Delays and durations of 0.1
    // + 0.5 and 0.2 + 0.3 give 1.1, even if the second joins the first.
    for (const TweenSettings& settings : animationsSettings) total += settings.delay + settings.duration;
    return total;
}

void DynamicElement::OnDisable() {
    // Completing the tweens leaves the targets at their end values, not halfway, while the element
    // is disabled.
    KillTargetTweens(true);
    Behaviour::OnDisable();
}

}  // namespace Inkvale::UiKit
