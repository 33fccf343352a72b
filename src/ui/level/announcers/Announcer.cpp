/*
 * Runs a banner's life: showing activates its object, plays the scale animation and the optional
 * effect, and the end of the animation hides it again. The tweens are tagged with the announcer
 * itself, which is how hiding or deinitialising stops them.
 */
#include "ui/level/announcers/Announcer.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "presentation/effects/EffectManager.h"

namespace Inkvale {

Announcer::Announcer(Transform* animatable, const VectorAnimation& animation, std::string_view effectKey)
    : animatedObject(animatable), animation(animation), effectKey(effectKey) {}

void Announcer::Show() {
    // Resets a banner that is still running, so its old animation cannot hide the new showing
    // halfway.
    Hide();
    animatedObject->sceneObject->SetActive(true);
    animation.Play({this, &Announcer::SetScale}, this, {this, &Announcer::Hide});
    if (effectKey.empty()) return;
    EffectManager::Instance()->PlaySystemOnce(effectKey, animatedObject->Position(), {}, nullptr, TransformMode::World,
                                              MonitorEffectType::LevelUnload);
}

void Announcer::Hide() {
    Tweens::Kill(this);
    SetScale(animation.beginValue);
    if (animatedObject) animatedObject->sceneObject->SetActive(false);
}

void Announcer::Deinitialize() {
    Tweens::Kill(this);
}

void Announcer::SetScale(Vector3 scale) {
    if (animatedObject) animatedObject->SetLocalScale(scale);
}

}  // namespace Inkvale
