#pragma once

#include "core/animation/CameraShakeSettings.h"
#include "core/lifecycle/IDeinitializable.h"
#include "core/lifecycle/IInitializable.h"
#include "engine/animation/Curve.h"
#include "engine/base/Guid.h"
#include "foundation/singletons/SingletonBehaviour.h"

namespace Inkvale {

class Camera;
class StateComponent;

/// Holds the camera that shows the level, and zooms, moves and shakes it. A new effect replaces the running one of its
/// kind.
class IngameCamera final : public SingletonBehaviour<IngameCamera>, public IInitializable, public IDeinitializable {
public:
    static bool IsSizeLocked();
    static void SetSizeLocked(bool value);
    /// Off unless set, and then every shake is ignored.
    static bool AllowShake();
    static void SetAllowShake(bool value);
    static bool IsPortrait();
    static void SetPortrait(bool value);

    void Fields(FieldVisitor& visit) override;
    void Initialize() override;
    void Deinitialize() override;

    const Ref<Camera>& GetCamera() const { return ingameCamera; }
    void RefreshCameraSize();
    void SetCameraSize(float value);

    void Zoom(float zoomFactor, float duration, const Curve& curve = {});
    void MoveLocal(Vector3 localPosition, float duration, const Curve& curve = {});
    void MoveLocalOffSetY(float offset, float duration, const Curve& curve = {});
    void Shake(const CameraShakeSettings::Shake& data, bool resetPreviousShake = true);
    /// Ends all effects and goes back to the default size and place.
    void ClearAll();

private:
    Vector3 defaultCameraLocalPosition{0, 0, -100};
    Ref<Camera> ingameCamera;
    Ref<Transform> movingRoot;
    Guid zoomId;
    Guid moveId;
    Guid shakeId;
    float defaultSize = 0;
    Vector3 defaultWorldPosition;
    std::shared_ptr<StateComponent> stateComponent;
};

}  // namespace Inkvale
