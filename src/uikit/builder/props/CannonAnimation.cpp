/*
 * Starts a cannon shot and answers the events its clip sends back. PlayShotAnimations only sets
 * the trigger; showing the charge, spawning the effect and calling back wait for the clip.
 */
#include "uikit/builder/props/CannonAnimation.h"

#include "engine/animation/animator/Animator.h"
#include "engine/scene/SceneObject.h"

namespace Inkvale::UiKit {

void CannonAnimation::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("animator", animator);
    visit("shotVfxRoot", shotVfxRoot);
    visit("powerVfxRoot", powerVfxRoot);
    visit("shotVfx", shotVfx);
}

void CannonAnimation::Awake() {
    SetPowerVisible(false);
}

void CannonAnimation::SetPowerVisible(bool visible) {
    if (powerVfxRoot) powerVfxRoot->SetActive(visible);
}

void CannonAnimation::PlayShotAnimations(std::function<void()> callback) {
    // Replaces the callback of a shot still running, so that shot's end would run the new one.
    shotCallback = std::move(callback);
    if (animator) animator->SetTrigger(Shot);
}

void CannonAnimation::ShotStart() {
    SetPowerVisible(true);
}

void CannonAnimation::ShotEnd() {
    SetPowerVisible(false);
    if (shotVfx) Instantiate(shotVfx.Get(), shotVfxRoot ? shotVfxRoot.Get() : transform);
    if (shotCallback) shotCallback();
}

}  // namespace Inkvale::UiKit
