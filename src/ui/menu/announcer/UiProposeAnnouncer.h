#pragma once

#include <string>
#include <string_view>

#include "core/animation/ValueAnimation.h"
#include "engine/animation/animator/IClipEventReceiver.h"
#include "engine/base/Event.h"
#include "engine/scene/Behaviour.h"

namespace Inkvale {

class Animator;
class ParticleAttractor;
class CanvasGroup;
class Transform;
class UiText;

/// Flies newly earned points from where they appear into a menu widget: it pops up with its label, moves to its target
/// and pulls the particles of its effect in with it. The clip of its animator says when each step comes.
class UiProposeAnnouncer final : public Behaviour, public IClipEventReceiver {
public:
    void Fields(FieldVisitor& visit) override;
    void ClipMethods(ClipCall& call) override;

    /// The effect that trails the points. It must hold a `ParticleAttractor`.
    void SetupFxKey(std::string_view key) { fxKey = key; }
    /// Hidden at once.
    void Initialize();
    /// Hidden, with its motion and its pending calls dropped.
    void Deinitialize();
    /// Starts at `root`, and ends at `target`, which it follows no further than its position now.
    void Show(Transform* root, Transform* target, std::string_view text);

    bool IsShown() const;
    const std::string& FxKey() const { return fxKey; }

    Event<> OnAnimationFinished;
    Event<> OnShouldShowProgressBar;

private:
    void OnEnable() override { Initialize(); }
    void OnDisable() override { Deinitialize(); }

    void StartMoveIntoTarget();
    void CreateEffect();
    void AnimationFinished() { OnAnimationFinished.Raise(); }
    void MoveTo(Vector3 position);
    /// The effect travels with the announcer, so its attractor is put back on the target at each step of the flight.
    void HoldAttractorOnTarget();
    void ShouldShowProgressBar() { OnShouldShowProgressBar.Raise(); }

    Ref<UiText> labelText;
    Ref<CanvasGroup> canvasGroup;
    Ref<Animator> animator;
    VectorAnimation moveAnimation;
    Ref<Transform> fxRoot;
    Ref<Transform> finishRoot;
    std::string fxKey;
    Ref<ParticleAttractor> attractor;
};

}  // namespace Inkvale
