/*
 * Switches an icon between full and spent by toggling the slot image and animating the scale of
 * the bullet image. The tweens are tied to `enabled`, which is how completing or killing them
 * finds the running one. Initialize plays the scale-in at once, so the animations have to be in
 * place before it.
 */
#include "shooting/weapons/ammo/BulletUi.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/base/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"

namespace Inkvale {

void BulletUi::Fields(FieldVisitor& visit) {
    visit("enabled", enabled);
    visit("disabled", disabled);
    visit("parentSceneObject", parentSceneObject);
    visit("scaleOutAnimation", scaleOutAnimation);
    visit("scaleInAnimation", scaleInAnimation);
}

void BulletUi::InitializeAnimation(const VectorAnimation& scaleIn, const VectorAnimation& scaleOut) {
    scaleInAnimation = scaleIn;
    scaleOutAnimation = scaleOut;
}

void BulletUi::InitializeVisual(Sprite* enabledSprite, Sprite* disabledSprite, Color disabledColor) {
    enabled->sprite = enabledSprite;
    enabled->SetNativeSize();
    disabled->sprite = disabledSprite;
    disabled->SetNativeSize();
    disabled->color = disabledColor;
}

void BulletUi::Initialize() {
    parentSceneObject->SetActive(true);
    ChangeState(true);
}

void BulletUi::Deinitialize() {
    Tweens::Kill(enabled);
}

void BulletUi::ChangeState(bool isEnabled) {
    disabled->sceneObject->SetActive(!isEnabled);
    // Both animations write the same scale, so a running one is brought to its end before the next
    // begins.
    CompleteAnimation();
    const Ref<Transform> bullet = enabled->transform;
    // The bullet grows from nothing; when it is spent, it shrinks from the scale it has.
    if (isEnabled) bullet->SetLocalScale(0);
    (isEnabled ? scaleInAnimation : scaleOutAnimation)
        .Play([bullet](Vector3 scale) { bullet->SetLocalScale(scale); }, enabled);
}

void BulletUi::Disable() {
    parentSceneObject->SetActive(false);
}

void BulletUi::CompleteAnimation() {
    Tweens::Complete(enabled);
}

Vector3 BulletUi::Position() const {
    return parentSceneObject->transform->Position();
}

}  // namespace Inkvale
