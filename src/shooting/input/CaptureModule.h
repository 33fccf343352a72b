#pragma once

#include <vector>

#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "presentation/input/TouchManager.h"

namespace Inkvale {

/// Finds the component `T` of a collider under the finger. It holds on to what it found until it is reset.
template <class T>
class CaptureModule final : public Object {
public:
    CaptureModule(Camera* camera, LayerMask layerMask) : camera(camera), layerMask(layerMask) {}

    void Initialize() {
        TouchManager::OnBegan.Add(this, &CaptureModule::Touch_OnBegan);
        TouchManager::OnMove.Add(this, &CaptureModule::Touch_OnMove);
        TouchManager::OnEnded.Add(this, &CaptureModule::ResetDrag);
        ResetDrag();
    }

    void Deinitialize() {
        TouchManager::OnBegan.RemoveAll(this);
        TouchManager::OnMove.RemoveAll(this);
        TouchManager::OnEnded.RemoveAll(this);
        ResetCapture();
        ResetDrag();
    }

    T* Current() const { return current; }
    bool IsCaptured() const { return current != nullptr; }
    void ResetCapture() { current = nullptr; }
    /// The touch that is held now captures nothing more.
    void ResetDrag() { isDraging = false; }

    /// With the position of the touch.
    Event<T*, Vector2> OnCapture;

private:
    void Touch_OnBegan(Vector2 position) {
        Cast(position);
        isDraging = true;
    }

    void Touch_OnMove(Vector2 position) {
        if (isDraging) Cast(position);
    }

    void Cast(Vector2 position) {
        if (IsCaptured()) return;
        const Ray ray = camera->ScreenPointToRay(Input::PointerPosition());
        Physics2D::RaycastAll(ray.origin, ray.direction, Physics2D::Unlimited, layerMask, hits);
        for (const RaycastHit2D& hit : hits) {
            // A handler that keeps the capture has started something with it, which a second one must not start again.
            if (IsCaptured()) return;
            current = hit.collider ? hit.collider->GetComponent<T>() : nullptr;
            if (current) OnCapture.Raise(current, position);
        }
    }

    Ref<Camera> camera;
    LayerMask layerMask;
    bool isDraging = false;
    Ref<T> current;
    std::vector<RaycastHit2D> hits;
};

}  // namespace Inkvale
