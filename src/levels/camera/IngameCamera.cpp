/*
 * Drives the level's camera through tweens, with one id for each kind of effect so that a kind can
 * be ended without touching the others. Zooming changes the orthographic size, moving shifts
 * `movingRoot`, and shaking acts on the camera's own transform. `Initialize` must come first,
 * since it makes the ids and records the size and place that `ClearAll` restores.
 */
#include "levels/camera/IngameCamera.h"

#include "core/settings/IngameCameraSettings.h"
#include "core/settings/IngameData.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/base/ClassWide.h"
#include "engine/base/Fields.h"
#include "engine/render/Camera.h"
#include "levels/camera/StateComponent.h"

namespace Inkvale {
namespace {

// Shared by the whole class rather than kept per camera, so the static accessors work without an
// instance.
struct CameraSwitches {
    bool isSizeLocked = false;
    bool allowShake = false;
    bool isPortrait = true;
};

}  // namespace

bool IngameCamera::IsSizeLocked() {
    return ClassWide<CameraSwitches>().isSizeLocked;
}

void IngameCamera::SetSizeLocked(bool value) {
    ClassWide<CameraSwitches>().isSizeLocked = value;
}

bool IngameCamera::AllowShake() {
    return ClassWide<CameraSwitches>().allowShake;
}

void IngameCamera::SetAllowShake(bool value) {
    ClassWide<CameraSwitches>().allowShake = value;
}

bool IngameCamera::IsPortrait() {
    return ClassWide<CameraSwitches>().isPortrait;
}

void IngameCamera::SetPortrait(bool value) {
    ClassWide<CameraSwitches>().isPortrait = value;
}

void IngameCamera::Fields(FieldVisitor& visit) {
    SingletonBehaviour::Fields(visit);
    visit("defaultCameraLocalPosition", defaultCameraLocalPosition);
    visit("ingameCamera", ingameCamera);
    visit("movingRoot", movingRoot);
}

void IngameCamera::Initialize() {
    for (Guid* id : {&zoomId, &moveId, &shakeId}) *id = Guid::NewGuid();
    RefreshCameraSize();
    defaultWorldPosition = movingRoot->Position();
    // A repeated call without `Deinitialize` keeps the present component, so it does not subscribe
    // to the level's states twice.
    if (stateComponent) return;
    stateComponent = Make<StateComponent>(ingameCamera, defaultSize);
    stateComponent->Initialize();
}

void IngameCamera::Deinitialize() {
    if (stateComponent) std::exchange(stateComponent, nullptr)->Deinitialize();
    for (const Guid& id : {zoomId, moveId, shakeId}) Tweens::Kill(id);
}

void IngameCamera::RefreshCameraSize() {
    const IngameCameraSettings& settings = *IngameData::Settings().ingameCameraSettings;
    SetCameraSize(IsPortrait() ? settings.portraitCameraSize : settings.landscapeCameraSize);
}

// Sets the default along with the live size, while `Zoom` changes only the live one; that is how
// `ClearAll` can undo a zoom. When locked, neither changes.
void IngameCamera::SetCameraSize(float value) {
    if (!IsSizeLocked()) ingameCamera->orthographicSize = defaultSize = value;
}

void IngameCamera::Zoom(float zoomFactor, float duration, const Curve& curve) {
    // Ended before the size is read, so that factors build on a finished zoom: from 40, a factor
    // of 0.5 leads to 20, and a following factor of 2 leads back to 40.
    Tweens::Complete(zoomId);
    if (IsSizeLocked()) return;
    const float size = ingameCamera->orthographicSize;
    Tweens::ToFloat(size, size * zoomFactor, duration,
                    {this, [this](float value) { ingameCamera->orthographicSize = value; }})
        .SetEase(curve)
        .SetId(zoomId);
}

void IngameCamera::MoveLocal(Vector3 localPosition, float duration, const Curve& curve) {
    Tweens::Complete(moveId);
    Tweens::LocalMove(movingRoot, localPosition, duration).SetEase(curve).SetId(moveId);
}

void IngameCamera::MoveLocalOffSetY(float offset, float duration, const Curve& curve) {
    const Vector3 position = movingRoot->LocalPosition();
    MoveLocal({position.x, offset, position.z}, duration, curve);
}

void IngameCamera::Shake(const CameraShakeSettings::Shake& data, bool resetPreviousShake) {
    if (!AllowShake()) return;
    // Comes before the duration check, so a shake of zero duration just ends the running one.
    if (resetPreviousShake) Tweens::Complete(shakeId);
    if (Approximately(data.duration, 0)) return;
    Tweens::ShakePosition(ingameCamera->transform, data.duration, data.strength, data.vibrato, data.randomness)
        .SetDelay(data.delay)
        .SetId(shakeId);
}

void IngameCamera::ClearAll() {
    // The effects end first, as a tween still running would write over the values restored below.
    for (const Guid& id : {zoomId, moveId, shakeId}) Tweens::Complete(id);
    SetCameraSize(defaultSize);
    ingameCamera->transform->SetLocalPosition(defaultCameraLocalPosition);
    movingRoot->SetPosition(defaultWorldPosition);
}

}  // namespace Inkvale
