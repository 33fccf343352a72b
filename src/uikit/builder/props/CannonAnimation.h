#pragma once

#include <functional>

#include "engine/animation/animator/IClipEventReceiver.h"
#include "engine/base/Fields.h"
#include "engine/scene/Behaviour.h"

namespace Inkvale {
class Animator;
}  // namespace Inkvale

namespace Inkvale::UiKit {

/// A cannon's shot: the clip of trigger "Shot" shows the charge at its event "ShotStart", and at "ShotEnd" hides it,
/// fires the muzzle effect and runs the callback.
class CannonAnimation final : public Behaviour, public IClipEventReceiver {
public:
    static constexpr const char* Shot = "Shot";

    void Fields(FieldVisitor& visit) override;
    /// The callback stays stored and runs at every shot's end.
    void PlayShotAnimations(std::function<void()> callback);
    void ShotStart();
    void ShotEnd();
    void ClipMethods(ClipCall& call) override {
        call.Offer("ShotStart", this, &CannonAnimation::ShotStart);
        call.Offer("ShotEnd", this, &CannonAnimation::ShotEnd);
    }

    Ref<Animator> animator;
    Ref<Transform> shotVfxRoot;
    Ref<SceneObject> powerVfxRoot;
    /// May be empty. Its instances are left to end by themselves.
    Ref<SceneObject> shotVfx;

private:
    void Awake() override;
    void SetPowerVisible(bool visible);

    std::function<void()> shotCallback;
};

}  // namespace Inkvale::UiKit
