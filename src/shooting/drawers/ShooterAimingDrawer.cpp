/*
 * Holds what the aiming drawers share: an effect that follows the finger, a sound during the
 * stroke and the direction of the aim. Subclasses extend the steps and choose the effect and the
 * sound through virtual keys. The effect may be null, so each use is guarded.
 */
#include "shooting/drawers/ShooterAimingDrawer.h"

#include "engine/scene/Transform.h"
#include "foundation/effects/EffectHandler.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/sound/SoundManager.h"

namespace Inkvale {

void ShooterAimingDrawer::Initialize(Transform* levelTransform, WeaponType type) {
    effectHandler = EffectManager::Instance()->CreateSystem(UnderFingerFxKey(), true, {}, {}, levelTransform);
    ApplySettings(type);
    // Runs after ApplySettings, so a clear duration set there would not last.
    SetInitalClearDuration();
}

void ShooterAimingDrawer::Deinitialize() {
    effectHandler.ReturnToPool();
    StopSound();
    SetInitalClearDuration();
}

void ShooterAimingDrawer::StartDrawing(Vector2 touchPosition) {
    if (effectHandler) {
        effectHandler->transform->SetPosition(touchPosition);
        effectHandler->Play();
    }
    PlaySound();
}

void ShooterAimingDrawer::DrawShotDirection(Vector2 startPosition, Vector2 touchPosition) {
    if (effectHandler) effectHandler->transform->SetPosition(touchPosition);
    // Only the direction is kept, not the length: from (1, 1) to (4, 5) the difference (3, 4)
    // becomes (0.6, 0.8).
    currentDirection = Normalized(touchPosition - startPosition);
}

void ShooterAimingDrawer::EndDrawShotDirection(Vector2, Vector2) {
    StopSound();
}

void ShooterAimingDrawer::ClearDraw(bool) {
    if (effectHandler) effectHandler->Clear();
    StopSound();
}

void ShooterAimingDrawer::SetReloadVisualEnabled(bool value) {
    if (!effectHandler) return;
    if (value) {
        effectHandler->Play();
    } else {
        effectHandler->Clear();
        effectHandler->Pause();
    }
}

void ShooterAimingDrawer::PlaySound() {
    const std::string key = DrawSfxKey();
    // A second start while the sound still plays does not lay another over it.
    if (key.empty() || SoundManager::Instance()->IsActive(drawSoundGuid)) return;
    drawSoundGuid = SoundManager::Instance()->PlaySound(key, 1, true);
}

void ShooterAimingDrawer::StopSound() {
    // The id is emptied as it is passed on, so a later stop, such as ClearDraw after
    // EndDrawShotDirection, does not name the old sound again.
    SoundManager::Instance()->StopSound(std::exchange(drawSoundGuid, {}));
}

}  // namespace Inkvale
