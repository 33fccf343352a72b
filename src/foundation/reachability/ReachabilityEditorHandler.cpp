/*
 * Checks the platform's reachability in an endless routine and tells the ReachabilityEditor when
 * it differs from the last one seen.
 */
#include "foundation/reachability/ReachabilityEditorHandler.h"

#include "foundation/reachability/ReachabilityEditor.h"
#include "platform/Platform.h"

namespace Inkvale {

void ReachabilityEditorHandler::Initialize(ReachabilityEditor* reachabilityEditor) {
    // Keeps a repeated Initialize from leaving two routines polling.
    StopChecking();
    reachability = reachabilityEditor;
    // Read before the routine starts; otherwise a connected device would show up as a change from
    // the initial NotReachable.
    applicationNetworkReachability = Platform::Network().InternetReachability();
    checking = RunRoutine(CheckNetworkReachability(NetworkReachabilityCheckFrequency));
}

void ReachabilityEditorHandler::SetApplicationNetworkReachability(NetworkReachability value) {
    // Stores the new value and compares the old one in one step, so the editor is told after the
    // field is up to date.
    if (std::exchange(applicationNetworkReachability, value) == value) return;
    if (reachability) reachability->InternetReachabilityChanged(value);
}

Routine ReachabilityEditorHandler::CheckNetworkReachability(float frequency) {
    while (true) {
        SetApplicationNetworkReachability(Platform::Network().InternetReachability());
        // A change that is undone between two checks goes unnoticed.
        co_await Wait::RealSeconds(frequency);
    }
}

}  // namespace Inkvale
