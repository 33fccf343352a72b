/*
 * Ties routines and frame callbacks to the state of the component. `SyncState` is the one place
 * where a change of state stops the routines and updates the `BehaviourList`.
 */
#include "engine/scene/Behaviour.h"

#include "engine/base/ClassWide.h"
#include "engine/base/Log.h"
#include "engine/scene/BehaviourList.h"

namespace Inkvale {

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!CanHostRoutines()) {
        Log::Warning("A routine cannot start on \"{}\", which is inactive", Name());
        return {};
    }
    // Finished handles are dropped here, so the list does not grow with every start.
    std::erase_if(routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    RoutineHandle handle = RunRoutine(std::move(routine));
    // A deactivation during the first stretch came before this handle was listed, so
    // `StopAllRoutines` missed it.
    routines.push_back(handle);
    // Its first stretch may have deactivated the host.
    if (!CanHostRoutines()) handle.Stop();
    return handle;
}

void Behaviour::StopAllRoutines() {
    for (const RoutineHandle& handle : routines) handle.Stop();
    routines.clear();
}

bool Behaviour::CanHostRoutines() const {
    return !isDestroyed && sceneObject->IsActiveInHierarchy();
}

void Behaviour::SyncState() {
    // Runs before `OnDisable`. The check leaves out `enabled`, so merely disabling keeps routines
    // going.
    if (!CanHostRoutines()) StopAllRoutines();
    Component::SyncState();
    // Reads `isLive` only now, as a handler may have changed it again.
    ClassWide<BehaviourList>().SetListed(*this, isLive);
}

}  // namespace Inkvale
