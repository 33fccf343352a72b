/*
 * Moves the builder's camera through a parent transform, the rig, while shakes move the camera
 * locally inside it. The service's event hub drives everything: anchored moves, free look with
 * panning and zooming, and the tutorial pointer. Tweens of the rig use the rig itself as their id,
 * so each new move first kills the one before it, whichever class began it. Panning writes the
 * rig's position directly in every frame, which is why it is switched off while a zoom runs.
 * Scroll zones correct rig positions by way of the ground point the camera looks at.
 */
#include "uikit/builder/camera/BuilderCamera.h"

#include <cmath>
#include <stdexcept>

#include "engine/animation/tween/Sequence.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/base/ClassWide.h"
#include "engine/base/Log.h"
#include "engine/base/Plane.h"
#include "engine/base/Time.h"
#include "engine/input/Input.h"
#include "engine/physics3d/BoxCollider3D.h"
#include "engine/render/Camera.h"
#include "engine/render/GradientBackground.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "uikit/builder/data/BuilderData.h"
#include "uikit/builder/data/BuilderSettings.h"
#include "uikit/builder/decor/BuilderDecor.h"
#include "uikit/builder/events/BuilderEvents.h"
#include "uikit/builder/scene/BuilderScene.h"
#include "uikit/builder/service/IBuilderService.h"

namespace Inkvale::UiKit {

namespace {

// Null when there is no builder service. Callers ask again each time instead of keeping the
// pointer, because the events belong to the service.
BuilderEvents* Hub() {
    const Ref<IBuilderService> service = IBuilderService::Service();
    return service ? &service->Events() : nullptr;
}

// More than a lookup: the first call for a camera adds the container and puts the camera under a
// new root. Later calls return that same root.
Transform* RigOf(Camera* camera) {
    return camera ? CameraExtension::GetOrAddShakesContainer(camera)->ShakesRoot() : nullptr;
}

Camera* BuilderCameraOfScene() {
    const Ref<BuilderController> controller = BuilderController::Instance();
    return controller ? controller->BuilderCamera() : nullptr;
}

}  // namespace

// Shakes root

CameraShakesContainer* CameraExtension::GetOrAddShakesContainer(Camera* camera) {
    Ref<CameraShakesContainer> container = camera->sceneObject->GetComponent<CameraShakesContainer>();
    if (!container) container = camera->sceneObject->AddComponent<CameraShakesContainer>();
    // Called on every request, but Build returns at once when the root exists.
    container->Build();
    return container.Get();
}

// The root takes over the camera's parent, position, rotation and layer, and the camera then sits
// at zero inside it. A camera at (3, 10, -5) gives a root at (3, 10, -5) and a local position of
// (0, 0, 0), so the view does not jump.
void CameraShakesContainer::Build() {
    if (shakesRoot) return;
    cameraTransform = transform;
    parentBackup = transform->Parent();
    const Ref<SceneObject> root = SceneObject::Create("Shakes_root", transform->Parent());
    root->transform->SetPosition(transform->Position());
    root->transform->SetRotation(transform->Rotation());
    root->SetLayer(sceneObject->GetLayer());
    transform->SetParent(root->transform);
    transform->SetLocalPosition(Vector3(0));
    transform->SetLocalRotation(Quaternion(1, 0, 0, 0));
    shakesRoot = root->transform;
}

Transform* CameraShakesContainer::ShakesRoot() const {
    if (!shakesRoot) throw std::logic_error("CameraShakesContainer: the shakes root does not exist yet");
    return shakesRoot.Get();
}

void CameraShakesContainer::OnDestroy() {
    EndInfiniteShake();
}

// Brings the camera back to rest inside the root. Without the reset, a shake cut off halfway would
// leave its offset behind and the next one would start from there.
void CameraShakesContainer::PrepareShake() {
    Tweens::Kill(this);
    transform->SetLocalPosition(Vector3(0));
    transform->SetLocalRotation(Quaternion(1, 0, 0, 0));
}

// A one-off shake gives way to an infinite one, and replaces an earlier shake or punch. It runs on
// unscaled time, so slowing or pausing the game's time does not affect it.
void CameraShakesContainer::Shake(float duration, Vector3 strength, int vibrato, float randomness) {
    if (infiniteShakeTween) return;
    PrepareShake();
    Tweens::ShakePosition(transform, duration, strength, vibrato, randomness).SetId(this).SetUnscaled();
}

void CameraShakesContainer::Punch(float duration, Vector3 punch, int vibrato, float elasticity) {
    if (infiniteShakeTween) return;
    PrepareShake();
    Tweens::PunchPosition(transform, punch, duration, vibrato, elasticity).SetId(this).SetUnscaled();
}

void CameraShakesContainer::BeginInfiniteShake(float duration, Vector3 strength, int vibrato, float randomness) {
    EndInfiniteShake();
    // This tween gets no id, so the Kill in PrepareShake does not reach it. The handle stored here
    // is what EndInfiniteShake uses to stop it.
    infiniteShakeTween =
        Tweens::ShakePosition(transform, duration, strength, vibrato, randomness).SetUnscaled().SetLoops(-1);
}

void CameraShakesContainer::EndInfiniteShake() {
    if (!infiniteShakeTween) return;
    infiniteShakeTween->Kill();
    // Shake and Punch test this handle, so they would stay blocked if it were kept after the kill.
    infiniteShakeTween.reset();
    PrepareShake();
}

void CameraShakesContainer::StopAll() {
    EndInfiniteShake();
    // Needed although EndInfiniteShake also resets the camera: that method returns early when no
    // infinite shake runs, and a one-off shake would then play on.
    PrepareShake();
}

// Anchored moves

Transform* BuilderCameraController::CameraTransform() const {
    return RigOf(BuilderCameraOfScene());
}

void BuilderCameraController::OnEnable() {
    if (BuilderEvents* hub = Hub()) {
        hub->CameraMoveStarted.Add(this, &BuilderCameraController::OnCameraMoveStarted);
        hub->CameraMovedImmediately.Add(this, &BuilderCameraController::OnCameraMovedImmediately);
    }
    if (Camera* camera = BuilderCameraOfScene()) {
        // Only a background that is already on the camera's object is painted; none is added.
        if (const Ref<GradientBackground> background = camera->sceneObject->GetComponent<GradientBackground>()) {
            background->gradientType = GradientType::Vertical;
            background->gradient = BuilderData::Instance()->BuilderBackgroundGradient();
        }
    }
}

void BuilderCameraController::OnDisable() {
    if (BuilderEvents* hub = Hub()) {
        hub->CameraMoveStarted.Remove(this, &BuilderCameraController::OnCameraMoveStarted);
        hub->CameraMovedImmediately.Remove(this, &BuilderCameraController::OnCameraMovedImmediately);
    }
}

void BuilderCameraController::OnCameraMoveStarted(const CameraMoveStartInfo& info) {
    Transform* rig = CameraTransform();
    if (!rig) return;
    // The id is shared with the free look zooms, so a move to an anchor also ends a zoom in
    // progress. Otherwise two tweens would write to the same transform.
    Tweens::Kill(rig);
    // Move and rotation run side by side for one second, and the finish is reported after both.
    Tweens::NewSequence()
        .Append(Tweens::Move(rig, info.target.position, 1))
        .Join(Tweens::Rotate(rig, info.target.rotation, 1))
        .AppendCallback({this, &BuilderCameraController::MoveFinished})
        .SetId(rig);
}

void BuilderCameraController::MoveFinished() {
    if (BuilderEvents* hub = Hub()) hub->FinishCameraMove();
}

void BuilderCameraController::OnCameraMovedImmediately(const CameraAnchorInfo& anchor) {
    Transform* rig = CameraTransform();
    if (!rig) return;
    // A move still running would pull the rig away again on its next step.
    Tweens::Kill(rig);
    CameraAnchorInfo copy = anchor;
    copy.ApplyToTransform(rig);
}

// Zones

void BuilderScrollZone::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("zones", zones);
    visit("zoneColor", zoneColor);
}

Transform* BuilderScrollZone::CameraTransform() const {
    return RigOf(BuilderCameraOfScene());
}

void BuilderScrollZone::OnEnable() {
    UpdateCameraOffset();
}

void BuilderScrollZone::Start() {
    // The zone under the view is preferred. The nearest one is taken only when the ground point
    // lies in none.
    UpdateCurrentZone();
    if (!currentZone) SetNearestZoneAsCurrent();
}

// Stores the way from the rig to the ground point in the middle of the view. With the ground at
// height 0, a camera at (0, 10, 0) looking 45 degrees down along z hits (0, 0, 10), which gives
// the offset (0, -10, 10). If the ray misses the ground, the previous offset stays in use.
void BuilderScrollZone::UpdateCameraOffset() {
    Camera* camera = BuilderCameraOfScene();
    Transform* rig = CameraTransform();
    if (!camera || !rig) return;
    const Plane ground(Vector3(0, 1, 0), transform->Position());
    const Ray ray{camera->transform->Position(), camera->transform->Forward()};
    float distance = 0;
    if (ground.Raycast(ray, distance)) cameraOffset = ray.GetPoint(distance) - rig->Position();
}

// Finds the first zone in list order that holds the ground point. currentZone points into the
// zones vector, so the vector must not be resized while a zone is held.
void BuilderScrollZone::UpdateCurrentZone() {
    Transform* rig = CameraTransform();
    const Vector3 g = (rig ? rig->Position() : Vector3(0)) + cameraOffset;
    currentZone = nullptr;
    for (const BuilderScrollZoneData& zone : zones) {
        const Vector2 half = zone.size * 0.5f;
        const Vector2 c = zone.centerOffset;
        // The y of a zone's size and centre stands for world z. The bounds are strict: with size
        // 10 around 0, a point at 4.9 is inside and one at 5 is outside.
        if (c.x - half.x < g.x && g.x < c.x + half.x && c.y - half.y < g.z && g.z < c.y + half.y) {
            currentZone = &zone;
            return;
        }
    }
}

void BuilderScrollZone::SetNearestZoneAsCurrent() {
    Transform* rig = CameraTransform();
    const Vector3 g = (rig ? rig->Position() : Vector3(0)) + cameraOffset;
    currentZone = nullptr;
    float best = 0;
    for (const BuilderScrollZoneData& zone : zones) {
        // Nearness is measured to the centre, not to the edge. For centres at x 0 and x 20, a
        // point at x 12 is 12 and 8 away, so the second zone wins; on a tie the earlier one stays.
        const float distance = glm::length(Vector2(g.x, g.z) - zone.centerOffset);
        if (!currentZone || distance < best) {
            currentZone = &zone;
            best = distance;
        }
    }
}

Vector3 BuilderScrollZone::ClampInside(Vector3 worldPosition) {
    if (zones.empty()) {
        // Nothing to fall back on: the position stands.
        if (!loggedEmpty)
            Log::Warning("BuilderScrollZone '{}' has no zone; the camera is not bounded", sceneObject->name);
        // The scroll controller asks in every frame, so the warning is held to one for each
        // component.
        loggedEmpty = true;
        return worldPosition;
    }
    UpdateCameraOffset();
    // Remembered before UpdateCurrentZone clears it, so that leaving all zones leads back to the
    // zone last occupied, and not to another whose centre happens to be closer.
    if (currentZone) lastZone = currentZone;
    UpdateCurrentZone();
    if (currentZone) return worldPosition;
    currentZone = lastZone;
    if (!currentZone) SetNearestZoneAsCurrent();
    return GetClampedPosition(worldPosition);
}

// Clamps the ground point, not the rig, then takes the offset off again. For a zone of size 10
// around 0 on an unrotated object at the origin, offset (0, -10, 10) and rig (8, 10, 0) give the
// ground point (8, 0, 10). It is clamped to (5, 0, 5), and the rig becomes (5, 10, -5). Height is
// left alone.
Vector3 BuilderScrollZone::GetClampedPosition(Vector3 worldPosition) const {
    if (!currentZone) return worldPosition;
    Vector3 local = transform->InverseTransformPoint(worldPosition + cameraOffset);
    const Vector2 half = currentZone->size * 0.5f;
    const Vector2 c = currentZone->centerOffset;
    local.x = std::clamp(local.x, c.x - half.x, c.x + half.x);
    local.z = std::clamp(local.z, c.y - half.y, c.y + half.y);
    return transform->TransformPoint(local) - cameraOffset;
}

// Pan

void BuilderCameraScrollController::Awake() {
    gameCamera = BuilderCameraOfScene();
    cameraTransform = RigOf(gameCamera.Get());
}

void BuilderCameraScrollController::OnEnable() {
    // A touch position or speed from before the disabling would make the rig jump or glide on the
    // first frame.
    isUnderTouch = false;
    viewportVelocity = Vector3(0);
    // The touch handlers stay subscribed from the first enable until OnDestroy, so enabling again
    // must not add them a second time.
    if (listening) return;
    if (BuilderEvents* hub = Hub()) {
        hub->TouchBegan.Add(this, &BuilderCameraScrollController::OnTouchBegan);
        hub->TouchEnded.Add(this, &BuilderCameraScrollController::OnTouchEnded);
        listening = true;
    }
}

void BuilderCameraScrollController::OnDestroy() {
    if (BuilderEvents* hub = Hub()) {
        hub->TouchBegan.Remove(this, &BuilderCameraScrollController::OnTouchBegan);
        hub->TouchEnded.Remove(this, &BuilderCameraScrollController::OnTouchEnded);
    }
}

Vector3 BuilderCameraScrollController::PointerViewportPosition() const {
    return gameCamera ? gameCamera->ScreenToViewportPoint(Vector3(Input::PointerPosition(), 0)) : Vector3(0);
}

// Turns a viewport delta into motion along the ground, negated so that the ground follows the
// finger. Viewport y counts screen heights, and dividing by the aspect brings it to widths. With
// right (1, 0, 0), sensitivity 20 and aspect 0.5, a delta of (0.1, 0.1) gives (-2, 0, -4).
Vector3 BuilderCameraScrollController::GetDeltaMove(Vector3 d) const {
    if (!gameCamera) return Vector3(0);
    Vector3 right = gameCamera->transform->Right();
    right.y = 0;
    // A right vector that points straight up or down has no length left on the ground, and
    // normalizing it would give NaN.
    right = glm::length(right) <= 0.00001f ? Vector3(0) : glm::normalize(right);
    const Vector3 forward(-right.z, 0, right.x);
    const float s = BuilderData::Instance()->ScrollData().WidthSensitivity();
    const float aspect = gameCamera->Aspect();
    return -(d.x * right * s + d.y * forward * s / aspect);
}

// isUnderTouch trails IsTouchingNow by one frame. The first frame of a touch only records where
// the finger is, the following ones pan, the frame that notices the release only clears the flag,
// and the glide starts in the one after.
void BuilderCameraScrollController::Update() {
    if (!cameraTransform) return;
    const float dt = Time::UnscaledDeltaTime();
    const BuilderScrollData& data = BuilderData::Instance()->ScrollData();
    Vector3 delta(0);
    if (isUnderTouch) {
        if (IsTouchingNow) {
            const Vector3 p = PointerViewportPosition();
            delta = GetDeltaMove(p - previousViewportTouchPosition);
            // A frame of no time keeps the speed it had, so that no NaN reaches the rig.
            if (dt > 0) viewportVelocity = (p - previousViewportTouchPosition) / dt;
            previousViewportTouchPosition = p;
        } else {
            isUnderTouch = false;
        }
    } else if (IsTouchingNow) {
        isUnderTouch = true;
        // Taken without moving the rig. A delta from the previous touch's last position would
        // throw the view across the screen.
        previousViewportTouchPosition = PointerViewportPosition();
        viewportVelocity = Vector3(0);
    } else {
        // Raising to the power of the frame time makes the slowdown independent of the frame rate.
        // With an inertia of 0.25, one frame of 0.5 s halves the speed, and so do two frames of
        // 0.25 s.
        viewportVelocity *= std::pow(data.Inertia(), dt);
        // The decay alone never reaches zero, so a speed this low is cut off.
        if (glm::length(viewportVelocity) <= data.InertiaStopSpeed()) viewportVelocity = Vector3(0);
        delta = GetDeltaMove(viewportVelocity * dt);
    }
    Vector3 position = cameraTransform->Position() + delta;
    if (scrollZone) position = scrollZone->ClampInside(position);
    cameraTransform->SetPosition(position);
}

// Free look

bool BuilderFreeLookCameraController::IsTap(Vector3 start, Vector3 end, float aspect) {
    // Both axes in screen widths: a tap moves a twentieth of the width at most.
    const Vector3 d = end - start;
    // With aspect 0.5, a move of (0.03, 0.01) becomes (0.03, 0.02) and sums to 0.0013, a tap. A
    // move of (0, 0.03) becomes 0.06 and sums to 0.0036, which is too far.
    const float y = d.y / aspect;
    return d.x * d.x + y * y + d.z * d.z <= 0.0025000002f;
}

Camera* BuilderFreeLookCameraController::GameCamera() const {
    return builderController ? builderController->BuilderCamera() : nullptr;
}

void BuilderFreeLookCameraController::Awake() {
    builderController = sceneObject->GetComponent<BuilderController>();
    cameraTransform = RigOf(GameCamera());
    scrollController = sceneObject->AddComponent<BuilderCameraScrollController>();
    scrollController->scrollZone = sceneObject->GetComponent<BuilderScrollZone>();
    // Panning stays off until the hub switches free look on.
    scrollController->SetEnabled(false);
}

void BuilderFreeLookCameraController::OnDestroy() {
    // This component added the scroll controller in Awake, so it also removes it.
    Destroy(scrollController.Get());
}

void BuilderFreeLookCameraController::OnEnable() {
    const Ref<IBuilderService> service = IBuilderService::Service();
    if (!service) return;
    service->Events().CameraFreeLookSetActive.Add(this, &BuilderFreeLookCameraController::OnFreeLookSetActive);
    service->Events().HidePreparing.Add(this, &BuilderFreeLookCameraController::OnHidePreparing);
    service->DecorEvents().ItemOpened.Add(this, &BuilderFreeLookCameraController::OnDecorItemOpened);
}

void BuilderFreeLookCameraController::OnDisable() {
    const Ref<IBuilderService> service = IBuilderService::Service();
    if (!service) return;
    service->Events().CameraFreeLookSetActive.Remove(this, &BuilderFreeLookCameraController::OnFreeLookSetActive);
    service->Events().HidePreparing.Remove(this, &BuilderFreeLookCameraController::OnHidePreparing);
    service->DecorEvents().ItemOpened.Remove(this, &BuilderFreeLookCameraController::OnDecorItemOpened);
}

void BuilderFreeLookCameraController::OnFreeLookSetActive(bool active) {
    if (!active) {
        Deactivate();
        return;
    }
    // A camera move still running would compete with the finger for the rig.
    if (cameraTransform) Tweens::Kill(cameraTransform.Get());
    if (scrollController) scrollController->SetEnabled(true);
    // The hub may announce free look twice in a row. The flag keeps a touch from being handled
    // twice.
    if (BuilderEvents* hub = Hub(); hub && !listeningToTouches) {
        hub->TouchBegan.Add(this, &BuilderFreeLookCameraController::OnTouchBegan);
        hub->TouchEnded.Add(this, &BuilderFreeLookCameraController::OnTouchEnded);
        listeningToTouches = true;
    }
}

void BuilderFreeLookCameraController::OnHidePreparing() {
    Deactivate();
}

// Shared by the end of free look and the hiding of the builder. Clearing the flag at the end lets
// the next activation subscribe to touches again.
void BuilderFreeLookCameraController::Deactivate() {
    if (cameraTransform) Tweens::Kill(cameraTransform.Get());
    if (scrollController) scrollController->SetEnabled(false);
    if (BuilderEvents* hub = Hub()) {
        hub->TouchBegan.Remove(this, &BuilderFreeLookCameraController::OnTouchBegan);
        hub->TouchEnded.Remove(this, &BuilderFreeLookCameraController::OnTouchEnded);
    }
    listeningToTouches = false;
}

Vector3 BuilderFreeLookCameraController::PointerViewportPosition() const {
    Camera* camera = GameCamera();
    return camera ? camera->ScreenToViewportPoint(Vector3(Input::PointerPosition(), 0)) : Vector3(0);
}

void BuilderFreeLookCameraController::OnTouchBegan() {
    // Further fingers are ignored, so the start position remains that of the first one.
    if (isTouching) return;
    isTouching = true;
    startTouchViewportPosition = PointerViewportPosition();
}

void BuilderFreeLookCameraController::OnTouchEnded() {
    isTouching = false;
    BuilderEvents* hub = Hub();
    // While zoomed in, the end of a touch zooms out whether it was a tap or a drag, and goes no
    // further, so the same touch cannot also pick a new target.
    if (isZooming) {
        isZooming = false;
        ZoomOut();
        if (hub) hub->ZoomCameraOut();
        return;
    }
    Camera* camera = GameCamera();
    // FindLookTarget uses the camera without a check of its own, so this one has to come first.
    if (!camera) return;
    BuilderFreeLookTarget* target = FindLookTarget();
    if (!target || !IsTap(startTouchViewportPosition, PointerViewportPosition(), camera->Aspect())) return;
    isZooming = true;
    ZoomIn(target->Anchor());
    if (hub) hub->ZoomCameraIn();
}

// Looks at no more than the 16 hits the buffer holds, and returns the first in buffer order that
// carries a target. Colliders without one are passed over.
BuilderFreeLookTarget* BuilderFreeLookCameraController::FindLookTarget() const {
    auto& hits = ClassWide<std::array<RaycastHit3D, 16>>();
    Camera* camera = GameCamera();
    const Ray ray = camera->ScreenPointToRay(Input::PointerPosition());
    const int count = Physics3D::Raycast(ray, hits);
    for (int i = 0; i < count; ++i) {
        if (!hits[i].collider) continue;
        if (const Ref<BuilderFreeLookTarget> target =
                hits[i].collider->sceneObject->GetComponent<BuilderFreeLookTarget>())
            return target.Get();
    }
    return nullptr;
}

void BuilderFreeLookCameraController::ZoomIn(Transform* lookAnchor) {
    if (!cameraTransform || !lookAnchor) return;
    // Saved only when the rig is fully zoomed out. Going from one item straight to another, or
    // back in during a zoom out, keeps the position from before the first zoom instead of one
    // close to an item.
    if (isCompletelyZoomedOut) cameraPositionBeforeZoomIn = cameraTransform->Position();
    // The scroll controller sets the rig's position in every frame and would work against the
    // tween.
    if (scrollController) scrollController->SetEnabled(false);
    isCompletelyZoomedOut = false;
    Transform* rig = cameraTransform.Get();
    Tweens::Kill(rig);
    Tweens::NewSequence()
        .Append(Tweens::Move(rig, lookAnchor->Position(), MoveDuration))
        .Join(Tweens::Rotate(rig, lookAnchor->Rotation(), MoveDuration))
        .SetId(rig);
}

// Returns either to the position saved by ZoomIn or to the height of the start view, as the
// settings choose. The rotation goes back to the start anchor's in both cases.
void BuilderFreeLookCameraController::ZoomOut() {
    if (!cameraTransform) return;
    Transform* rig = cameraTransform.Get();
    Tweens::Kill(rig);
    const std::vector<std::string>& defaults = BuilderData::Instance()->LocationIdsUnlockedByDefault();
    LocationController* first =
        builderController && !defaults.empty() ? builderController->FindLocationController(defaults.front()) : nullptr;
    // Without a default location the rig serves as its own anchor: it is already level with itself
    // and already has the wanted rotation.
    Transform* start = first ? first->CameraAnchor() : rig;
    const Ref<IBuilderService> service = IBuilderService::Service();
    const bool toPrevious = service && service->Settings() && service->Settings()->ZoomOutToPreviousPosition();

    Vector3 target = rig->Position();
    if (toPrevious) {
        target = cameraPositionBeforeZoomIn;
    } else {
        // Back along the start view's line of sight until level with the start anchor.
        const Plane level(Vector3(0, 1, 0), start->Position());
        // The half turn about the vertical axis reverses the view direction. If the start view
        // looks 45 degrees down along z from height 10, a rig at (0, 4, 6) travels 6 up and 6
        // back, to (0, 10, 0).
        const Quaternion turned = start->Rotation() * glm::angleAxis(glm::pi<float>(), Vector3(0, 1, 0));
        Ray ray{rig->Position(), glm::normalize(turned * Vector3(0, 0, 1))};
        float distance = 0;
        if (level.Raycast(ray, distance)) {
            target = ray.GetPoint(distance);
        } else {
            // The first ray misses when the plane lies behind it, as for a rig above a start
            // anchor that looks down. The opposite direction then leads down to the anchor's
            // height.
            ray.direction = -ray.direction;
            // A start view that looks level never meets its plane: the rig stays where it is.
            if (level.Raycast(ray, distance)) target = ray.GetPoint(distance);
        }
    }
    if (const Ref<BuilderScrollZone> zone = sceneObject->GetComponent<BuilderScrollZone>())
        target = zone->ClampInside(target);
    Tweens::NewSequence()
        .Append(Tweens::MoveBy(rig, target - rig->Position(), MoveDuration))
        .Join(Tweens::Rotate(rig, start->Rotation(), MoveDuration))
        .AppendCallback({this,
                         [this] {
                             // Panning returns only after the tween is done with the rig, and from
                             // then on ZoomIn may save a new position.
                             if (scrollController) scrollController->SetEnabled(true);
                             isCompletelyZoomedOut = true;
                         }})
        .SetId(rig);
}

void BuilderFreeLookCameraController::OnDecorItemOpened(DecorObject* object) {
    if (!object || !object->Target()) return;
    // Marks the camera as zoomed, so that the next touch to end zooms out just as after a tap on
    // the item.
    isZooming = true;
    ZoomIn(object->Target()->Anchor());
}

// Tutorial pointer

void BuilderFreeLookTutorial::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("tutorialFingerTemplate", tutorialFingerTemplate);
}

void BuilderFreeLookTutorial::OnEnable() {
    if (BuilderEvents* hub = Hub()) {
        hub->FreeLookTutorialRequested.Add(this, &BuilderFreeLookTutorial::OnTutorialRequested);
        hub->HidePreparing.Add(this, &BuilderFreeLookTutorial::Dispose);
        hub->CameraFreeLookSetActive.Add(this, &BuilderFreeLookTutorial::OnFreeLookSetActive);
    }
}

void BuilderFreeLookTutorial::OnDisable() {
    if (BuilderEvents* hub = Hub()) {
        hub->FreeLookTutorialRequested.Remove(this, &BuilderFreeLookTutorial::OnTutorialRequested);
        hub->HidePreparing.Remove(this, &BuilderFreeLookTutorial::Dispose);
        hub->CameraFreeLookSetActive.Remove(this, &BuilderFreeLookTutorial::OnFreeLookSetActive);
    }
    Dispose();
}

void BuilderFreeLookTutorial::OnTutorialRequested(Transform* lookAt) {
    BuilderEvents* hub = Hub();
    // One request is served for each time the component is enabled; OnEnable subscribes again.
    if (hub) hub->FreeLookTutorialRequested.Remove(this, &BuilderFreeLookTutorial::OnTutorialRequested);
    if (bounceTransform) throw std::logic_error("BuilderFreeLookTutorial: a pointer exists already");
    if (!lookAt || !tutorialFingerTemplate) return;
    const Ref<SceneObject> pointer = Instantiate(tutorialFingerTemplate.Get(), lookAt);
    bounceTransform = pointer->transform;
    // Only the first target found is used. Without one the pointer stays where it was created
    // under lookAt.
    for (const Ref<BuilderFreeLookTarget>& target :
         lookAt->sceneObject->GetComponentsInChildren<BuilderFreeLookTarget>()) {
        pointer->transform->SetPosition(target->transform->Position());
        break;
    }
    pointer->SetActive(false);
    // In free look the camera has already arrived. Otherwise the hidden pointer waits for the
    // current move to finish, because StartBounce takes its rotation from the rig.
    if (isFreeLook) {
        StartBounce();
    } else if (hub) {
        hub->CameraMoveFinished.Add(this, &BuilderFreeLookTutorial::StartBounce);
    }
}

void BuilderFreeLookTutorial::StartBounce() {
    BuilderEvents* hub = Hub();
    // Removed so that later camera moves do not start a second bounce.
    if (hub) hub->CameraMoveFinished.Remove(this, &BuilderFreeLookTutorial::StartBounce);
    if (!bounceTransform) return;
    bounceTransform->sceneObject->SetActive(true);
    // The pointer copies the rig's orientation once, here, and does not follow later turns.
    if (Transform* rig = RigOf(BuilderCameraOfScene()))
        bounceTransform->SetRotation(LookRotation(rig->Forward(), rig->Up()));
    // One round takes 0.6 s, down to 0.8 of the size and back to full, and repeats until Dispose
    // kills it by this id.
    Tweens::NewSequence()
        .Append(Tweens::Scale(bounceTransform.Get(), 0.8f, 0.3f).SetEase(Ease::InCubic))
        .Append(Tweens::Scale(bounceTransform.Get(), 1.0f, 0.3f).SetEase(Ease::OutCubic))
        .SetLoops(-1)
        .SetId(this);
    if (hub) hub->CameraZoomedIn.Add(this, &BuilderFreeLookTutorial::Dispose);
}

// Reached from a zoom in, the hiding of the builder and OnDisable, with or without a pointer. The
// tween goes before the object it scales, and dropping StartBounce cancels a bounce that was still
// waiting for the camera.
void BuilderFreeLookTutorial::Dispose() {
    Tweens::Kill(this);
    if (bounceTransform) Destroy(bounceTransform->sceneObject);
    // Cleared so that a request after the next enable passes the check for an existing pointer.
    bounceTransform = nullptr;
    if (BuilderEvents* hub = Hub()) {
        hub->CameraZoomedIn.Remove(this, &BuilderFreeLookTutorial::Dispose);
        hub->CameraMoveFinished.Remove(this, &BuilderFreeLookTutorial::StartBounce);
    }
}

}  // namespace Inkvale::UiKit
