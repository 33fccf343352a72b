#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/animation/tween/Tween.h"
#include "engine/base/Color.h"
#include "engine/base/Fields.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/scene/Behaviour.h"

namespace Inkvale {
class Camera;
class GradientBackground;
}  // namespace Inkvale

namespace Inkvale::UiKit {

class BuilderController;
class DecorObject;
struct CameraAnchorInfo;
struct CameraMoveStartInfo;

/// Puts the camera inside a parent of its own, the shakes root, so that travel moves the root and shakes move the
/// camera inside it, and the two never fight.
class CameraShakesContainer final : public Behaviour {
public:
    /// Throws std::logic_error before the root exists.
    Transform* ShakesRoot() const;
    void Shake(float duration, Vector3 strength, int vibrato, float randomness);
    void Punch(float duration, Vector3 punch, int vibrato, float elasticity);
    void BeginInfiniteShake(float duration, Vector3 strength, int vibrato, float randomness);
    void EndInfiniteShake();
    void StopAll();
    void PrepareShake();

private:
    friend struct CameraExtension;
    void Build();
    void OnDestroy() override;

    Ref<Transform> parentBackup;
    Ref<Transform> cameraTransform;
    Ref<Transform> shakesRoot;
    std::optional<Tween> infiniteShakeTween;
};

struct CameraExtension {
    /// The one container of the camera's object, added on first use.
    static CameraShakesContainer* GetOrAddShakesContainer(Camera* camera);
};

/// Moves the rig to camera anchors on the hub's request, and paints the builder's background.
class BuilderCameraController final : public Behaviour {
public:
    Transform* CameraTransform() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnCameraMoveStarted(const CameraMoveStartInfo& info);
    void OnCameraMovedImmediately(const CameraAnchorInfo& anchor);
    void MoveFinished();
};

/// Rectangles on the ground, in world x and z, within which the ground point at the centre of the view must stay.
class BuilderScrollZone final : public Behaviour {
public:
    struct BuilderScrollZoneData {
        void Fields(FieldVisitor& visit) {
            visit("size", size);
            visit("centerOffset", centerOffset);
        }
        Vector2 size{10, 10};
        Vector2 centerOffset;
    };

    void Fields(FieldVisitor& visit) override;
    /// The rig position to use instead of `worldPosition`.
    Vector3 ClampInside(Vector3 worldPosition);
    Vector3 GetClampedPosition(Vector3 worldPosition) const;
    void UpdateCurrentZone();
    void SetNearestZoneAsCurrent();
    void UpdateCameraOffset();
    Transform* CameraTransform() const;
    const BuilderScrollZoneData* CurrentZone() const { return currentZone; }
    Vector3 CameraOffset() const { return cameraOffset; }

    std::vector<BuilderScrollZoneData> zones;
    Color zoneColor = Color(1, 0, 0, 1);

private:
    void OnEnable() override;
    void Start() override;

    const BuilderScrollZoneData* currentZone = nullptr;
    const BuilderScrollZoneData* lastZone = nullptr;
    Vector3 cameraOffset;
    bool loggedEmpty = false;
};

/// Pans the rig with the finger in free look, and lets it glide on after the release.
class BuilderCameraScrollController final : public Behaviour {
public:
    void Initialize(BuilderScrollZone* zone) { scrollZone = zone; }
    /// The world motion for a viewport delta.
    Vector3 GetDeltaMove(Vector3 viewportDelta) const;
    Vector3 ViewportVelocity() const { return viewportVelocity; }

    bool IsTouchingNow = false;
    Ref<BuilderScrollZone> scrollZone;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;
    void OnTouchBegan() { IsTouchingNow = true; }
    void OnTouchEnded() { IsTouchingNow = false; }
    Vector3 PointerViewportPosition() const;

    Ref<Camera> gameCamera;
    Ref<Transform> cameraTransform;
    bool listening = false;
    bool isUnderTouch = false;
    Vector3 previousViewportTouchPosition;
    Vector3 viewportVelocity;
};

/// Free look: taps on built things zoom the camera onto them, and the next touch that ends zooms back out.
class BuilderFreeLookCameraController final : public Behaviour {
public:
    static constexpr float MoveDuration = 0.5f;
    /// Whether a move between two viewport points is short enough to be a tap, both axes in screen widths.
    static bool IsTap(Vector3 start, Vector3 end, float aspect);

    Camera* GameCamera() const;
    BuilderCameraScrollController* ScrollController() const { return scrollController.Get(); }
    bool IsZooming() const { return isZooming; }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnFreeLookSetActive(bool active);
    void OnHidePreparing();
    void OnTouchBegan();
    void OnTouchEnded();
    void OnDecorItemOpened(DecorObject* object);
    void Deactivate();
    void ZoomIn(Transform* lookAnchor);
    void ZoomOut();
    Vector3 PointerViewportPosition() const;
    class BuilderFreeLookTarget* FindLookTarget() const;

    Ref<BuilderController> builderController;
    Ref<Transform> cameraTransform;
    Ref<BuilderCameraScrollController> scrollController;
    bool isZooming = false;
    bool isTouching = false;
    bool listeningToTouches = false;
    Vector3 startTouchViewportPosition;
    Vector3 cameraPositionBeforeZoomIn;
    bool isCompletelyZoomedOut = true;
};

/// A bouncing finger over a built item on the first free look, until the player has zoomed in once.
class BuilderFreeLookTutorial final : public Behaviour {
public:
    void Fields(FieldVisitor& visit) override;
    void Dispose();
    Transform* Pointer() const { return bounceTransform.Get(); }

    Ref<SceneObject> tutorialFingerTemplate;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTutorialRequested(Transform* lookAt);
    void OnFreeLookSetActive(bool active) { isFreeLook = active; }
    void StartBounce();

    Ref<Transform> bounceTransform;
    bool isFreeLook = false;
};

}  // namespace Inkvale::UiKit
