#pragma once

#include <memory>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/animation/Ease.h"
#include "engine/animation/tween/Sequence.h"
#include "engine/base/Color.h"
#include "engine/base/Enum.h"
#include "engine/base/Event.h"
#include "engine/scene/Behaviour.h"

namespace Inkvale {
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace Inkvale

namespace Inkvale::UiKit {

INKVALE_ENUM(TweenType, Move = 0, LocalMove = 1, AnchoredMove = 2, Rotate = 3, LocalRotate = 4, Scale = 5, Fade = 6,
             Color = 7);
INKVALE_ENUM(JoinType, Join = 0, Append = 1);
INKVALE_ENUM(AnimationTargetValueType, None = 0, Target = 1, Start = 2);

/// One property of one object, moved between its authored value and the object's resting value.
struct TweenSettings {
    void Fields(FieldVisitor& visit);

    Ref<SceneObject> target;
    TweenType type = TweenType::Move;
    JoinType joinType = JoinType::Append;
    float delay = 0;
    float duration = 0;
    Ease ease = Ease::Linear;
    Curve curve;
    /// Swaps which end is the resting value.
    bool inverted = false;
    float floatValue = 0;
    Vector3 vectorValue;
    Color colorValue;
};

class IAnimationTween {
public:
    virtual ~IAnimationTween() = default;
    virtual Tween Animate(AnimationTargetValueType type) = 0;
    virtual void ForceSetTargetValue(AnimationTargetValueType type) = 0;
};

/// Whether the resting value is the one asked for: not inverted, Target and None are at rest; inverted, Start is.
bool IsRestingValue(const TweenSettings& settings, AnimationTargetValueType type);

/// Makes the tween of a description's type, reading its resting value now. Throws when the target lacks what the
/// type animates.
std::unique_ptr<IAnimationTween> CreateAnimationTween(const TweenSettings& settings);

/// A part of a screen that moves by its list of tween descriptions.
class DynamicElement final : public Behaviour, public IAnimationTween {
public:
    void Fields(FieldVisitor& visit) override;

    /// Builds the tweens once.
    void Initialize();
    Tween Animate(AnimationTargetValueType type) override;
    void ForceSetTargetValue(AnimationTargetValueType type) override;
    Tween StartAnimationFromStartValue();
    void Stop();
    /// The sum of every description's delay and duration.
    float FullDuration() const;
    std::vector<TweenSettings>& AnimationsSettings() { return animationsSettings; }
    const Sequence& TweensSequence() const { return tweensSequence; }

    Event<DynamicElement*> OnSequenceComplete;

private:
    void OnDisable() override;
    void KillTargetTweens(bool complete) const;

    std::vector<TweenSettings> animationsSettings;
    std::vector<std::unique_ptr<IAnimationTween>> animationTweens;
    Sequence tweensSequence;
};

}  // namespace Inkvale::UiKit
