/*
 * Follows one finger at a time, from the frame loop's UI input phase. A touch that begins is
 * matched to the best object under it, whose listeners hear the press. That object is then kept in
 * `pressed` until the same finger lifts, and its listeners hear the release even if the finger has
 * moved off it.
 */
#include "engine/physics/ScenePointer.h"

#include "engine/base/FrameLoop.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/IPressListener.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/InstanceList.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Inkvale {
namespace {

// Null for a component that is inactive or does not listen.
IPressListener* AsListener(const std::unique_ptr<Component>& component) {
    return component->IsActiveAndEnabled() ? dynamic_cast<IPressListener*>(component.get()) : nullptr;
}

void Tell(const SceneObject& object, void (IPressListener::*method)()) {
    // By index, since a handler may add components.
    for (size_t i = 0; i < object.Components().size(); ++i) {
        if (IPressListener* listener = AsListener(object.Components()[i])) RunGuarded([&] { (listener->*method)(); });
    }
}

}  // namespace

ScenePointer::ScenePointer() {
    FrameLoop::On(FramePhase::UiInput).Add(this, &ScenePointer::Update);
}

Ref<SceneObject> ScenePointer::ObjectAt(Vector2 screenPoint) {
    SceneObject* found = nullptr;
    std::pair<float, float> foundRank;
    std::vector<Ref<Collider2D>> colliders;
    InstanceList<Camera>::ForEachEnabled([&](const Camera& camera) {
        Physics2D::OverlapCircleAll(camera.ScreenToWorldPoint(screenPoint), 0, camera.cullingMask, colliders);
        for (const Collider2D* collider : colliders) {
            // An object without an active listener is passed over, so it does not block one behind
            // it.
            if (std::ranges::none_of(collider->sceneObject->Components(), AsListener)) continue;
            // The lower rank wins: first the greater camera depth, then the smaller viewport z.
            // Depth 1 at z 10 ranks (-1, 10) and beats depth 0 at z 2, which ranks (0, 2). On a
            // tie the first found stays.
            const std::pair rank(-camera.depth, camera.WorldToViewportPoint(collider->transform->Position()).z);
            if (found != nullptr && rank >= foundRank) continue;
            found = collider->sceneObject;
            foundRank = rank;
        }
    });
    return found;
}

void ScenePointer::Update() {
    if (pressed) {
        const std::span<const Touch> touches = Input::Touches();
        const auto touch = std::ranges::find(touches, fingerId, &Touch::fingerId);
        // A finger that is missing from the list counts as lifted. `pressed` is emptied before the
        // handlers run.
        if (touch == touches.end() || touch->IsOver())
            Tell(*std::exchange(pressed, nullptr), &IPressListener::OnRelease);
    } else if (Input::TouchCount() > 0 && Input::Touches().front().phase == TouchPhase::Began) {
        fingerId = Input::Touches().front().fingerId;
        // If nothing is found, `pressed` stays null and this touch does nothing more, even if it
        // later slides onto a listener.
        pressed = ObjectAt(Input::Touches().front().position);
        if (pressed) Tell(*pressed, &IPressListener::OnPress);
    }
}

}  // namespace Inkvale
