#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Behaviour.h"

namespace Inkvale {

/// The one persistent object that turns the engine's callbacks into class-wide events, and runs routines for objects
/// that cannot host their own.
class BehaviourLifecycle final : public Behaviour {
public:
    static inline Event<bool> OnPaused;
    /// Each carries the scaled length of the step or frame.
    static inline Event<float> OnFixedUpdate;
    static inline Event<float> OnUpdate;
    static inline Event<float> OnLateUpdate;
    static inline Event<> OnQuit;

    /// Creates the hub. It runs once, before the first scene loads.
    static void Initialize();
    static RoutineHandle PlayRoutine(Routine routine);
    /// False for an empty handle.
    static bool StopPlayingRoutine(const RoutineHandle& handle);
    static void Exit();

    void CheckContent() override;

private:
    void Awake() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;
    void OnApplicationPause(bool isPaused) override { OnPaused.Raise(isPaused); }
    void OnApplicationQuit() override { OnQuit.Raise(); }
};

}  // namespace Inkvale
