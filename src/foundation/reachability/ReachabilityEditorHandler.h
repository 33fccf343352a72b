/*
 * Holds what the polling needs between checks: the last reachability seen, the running routine and
 * the editor to notify.
 */
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Routine.h"
#include "platform/NetworkState.h"

namespace Inkvale {

// Only declared, because ReachabilityEditor.h includes this header for its handler member.
class ReachabilityEditor;

/// Polls the platform's reachability for a ReachabilityEditor, until it is stopped or dies.
class ReachabilityEditorHandler final : public Object {
public:
    // The seconds between two checks, not checks per second: it is passed to Wait::RealSeconds.
    static constexpr float NetworkReachabilityCheckFrequency = 1.0f;

    // The routine uses this object's members, so it has to stop before they are gone.
    ~ReachabilityEditorHandler() override { StopChecking(); }

    void Initialize(ReachabilityEditor* reachabilityEditor);
    void StopChecking() { checking.Stop(); }

    NetworkReachability ApplicationNetworkReachability() const { return applicationNetworkReachability; }
    void SetApplicationNetworkReachability(NetworkReachability value);

private:
    Routine CheckNetworkReachability(float frequency);

    NetworkReachability applicationNetworkReachability = NetworkReachability::NotReachable;
    RoutineHandle checking;
    // Null until Initialize, and tested before it is used.
    Ref<ReachabilityEditor> reachability;
};

}  // namespace Inkvale
