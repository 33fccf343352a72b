/*
 * Creates one persistent scene object and passes the engine's callbacks on as static events.
 * `Awake` publishes the component in a class-wide reference, which `Initialize` tests and
 * `PlayRoutine` needs.
 */
#include "core/lifecycle/BehaviourLifecycle.h"

#include "engine/assets/Asset.h"
#include "engine/base/ClassWide.h"
#include "engine/base/Time.h"
#include "engine/scene/AppLifecycle.h"

namespace Inkvale {
namespace {

Ref<BehaviourLifecycle>& Instance() {
    return ClassWide<Ref<BehaviourLifecycle>>();
}

}  // namespace

void BehaviourLifecycle::Initialize() {
    // A repeated call keeps the existing hub, so no event is raised twice a frame.
    if (Instance()) return;
    const Ref<SceneObject> hub = SceneObject::Create("BehaviourLifecycle");
    hub->AddComponent<BehaviourLifecycle>();
    hub->isPersistent = true;
}

// Without a hub the routine never starts, and the caller gets an empty handle.
RoutineHandle BehaviourLifecycle::PlayRoutine(Routine routine) {
    // At quit the hub goes first, and destroy handlers may still ask.
    return Instance() ? Instance()->StartRoutine(std::move(routine)) : RoutineHandle();
}

bool BehaviourLifecycle::StopPlayingRoutine(const RoutineHandle& handle) {
    handle.Stop();
    return static_cast<bool>(handle);
}

void BehaviourLifecycle::Exit() {
    AppLifecycle::RequestQuit();
}

// Throws every time: the `Awake` of a hub placed in content would replace the reference to the one
// made by `Initialize`.
void BehaviourLifecycle::CheckContent() {
    throw ContentError("the hub is created automatically before the scene loads");
}

void BehaviourLifecycle::Awake() {
    Instance() = this;
}

void BehaviourLifecycle::FixedUpdate() {
    OnFixedUpdate.Raise(Time::FixedDeltaTime());
}

void BehaviourLifecycle::Update() {
    OnUpdate.Raise(Time::DeltaTime());
}

void BehaviourLifecycle::LateUpdate() {
    OnLateUpdate.Raise(Time::DeltaTime());
}

}  // namespace Inkvale
