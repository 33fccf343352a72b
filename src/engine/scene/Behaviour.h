#pragma once

#include "engine/base/Routine.h"
#include "engine/scene/SceneObject.h"

namespace Inkvale {

/// A component with frame callbacks and routines: the base of the game's scene classes. The callbacks run while it is
/// active and enabled, in the order of enabling.
class Behaviour : public Component {
public:
    /// Runs the routine up to its first wait. It stops when the object is deactivated or the behaviour destroyed, not
    /// when the behaviour is only disabled. On an inactive object nothing starts.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    /// Runs once, before the first of the three below.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnApplicationPause(bool isPaused) {}
    virtual void OnApplicationQuit() {}

private:
    friend class BehaviourList;

    void SyncState() final;
    bool CanHostRoutines() const;

    std::vector<RoutineHandle> routines;
    /// Its place in the `BehaviourList`, while it has one.
    std::ptrdiff_t listIndex = -1;
    bool hasStarted = false;
};

}  // namespace Inkvale
