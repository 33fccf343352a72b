/*
 * Holds one event system and the list of those who want it paused, both in shared state, and
 * passes UI queries and selections on to that system. While there is no system, the queries answer
 * with false, nullopt or null, and a new selection is dropped.
 */
#include "core/input/EventSystemController.h"

#include "engine/base/ClassWide.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/events/EventSystem.h"
#include "foundation/diagnostics/CustomDebug.h"

namespace Inkvale {

namespace {

struct State {
    Ref<EventSystem> eventSystem;
    std::vector<Lifetime> pauseSenders;
};

EventSystem* System() {
    return ClassWide<State>().eventSystem;
}

}  // namespace

void EventSystemController::SetupEventSystem(EventSystem* eventSystem) {
    ClassWide<State>().eventSystem = eventSystem;
    if (eventSystem == nullptr) CustomDebug::Log("No event system found");
}

bool EventSystemController::HasEventSystem() {
    return System() != nullptr;
}

void EventSystemController::SetSystemEnabled(bool enable, const Object* requester) {
    std::vector<Lifetime>& senders = ClassWide<State>().pauseSenders;
    // Removing the requester first keeps it in the list at most once: two requests to pause need
    // only one to resume.
    std::erase(senders, LifetimeOf(requester));
    if (!enable) senders.push_back(LifetimeOf(requester));
    std::erase_if(senders, [](const Lifetime& sender) { return !sender.IsAlive(); });
    // With A and B pausing, A's resume leaves B in the list and the system off until B resumes
    // too.
    if (System()) System()->SetEnabled(senders.empty());
}

void EventSystemController::EnableEventSystem() {
    // The list of pausers stays as it is, so the next SetSystemEnabled may switch the system off
    // again.
    if (System()) System()->SetEnabled(true);
}

bool EventSystemController::IsPointerOverSceneObject(int pointerId) {
    return System() && (System()->IsPointerOverUi(pointerId) || System()->Selected());
}

std::optional<PointerEventData> EventSystemController::CurrentPointerEventData() {
    if (!System()) return std::nullopt;
    return PointerEventData{.selectedObject = System()->Selected()};
}

Ref<SceneObject> EventSystemController::CurrentSelectedSceneObject() {
    return System() ? System()->Selected() : nullptr;
}

bool EventSystemController::SetSelectedSceneObject(SceneObject* object) {
    if (System()) System()->SetSelected(object);
    return HasEventSystem();
}

void EventSystemController::SimulateTouch(SceneObject* object) {
    EventSystem::Submit(object);
}

}  // namespace Inkvale
