/*
 * Polls the screen size and the device orientation in one endless routine and raises an event for
 * each change. The last values seen live in the routine's own parameters; the shared state holds
 * just its handle, through which `Deinitialize` stops it.
 */
#include "core/screen/ScreenChangesMonitor.h"

#include "core/lifecycle/BehaviourLifecycle.h"
#include "engine/base/ClassWide.h"
#include "engine/render/Screen.h"
#include "platform/Platform.h"

namespace Inkvale {

namespace {

struct State {
    RoutineHandle checkRoutine;
};

bool IsUpright(DeviceOrientation orientation) {
    using enum DeviceOrientation;
    // Readings that fail this are skipped without being remembered, so upright, flat and the same
    // upright again raises nothing.
    return orientation != Unknown && orientation != FaceUp && orientation != FaceDown;
}

Routine CheckForChanges(Vector2 resolution, DeviceOrientation orientation) {
    while (true) {
        if (resolution != Screen::Size()) {
            resolution = Screen::Size();
            ScreenChangesMonitor::OnResolutionChange.Raise(resolution);
        }
        const DeviceOrientation reading = Platform::Device().Orientation();
        if (IsUpright(reading) && reading != orientation) {
            orientation = reading;
            ScreenChangesMonitor::OnOrientationChange.Raise(orientation);
        }
        co_await Wait::Seconds(ScreenChangesMonitor::CheckDelay);
    }
}

}  // namespace

void ScreenChangesMonitor::Initialize() {
    // Stops a routine from an earlier call; two running at once would announce each change twice.
    Deinitialize();
    // Starting from the present readings keeps the first look from announcing them. If the device
    // lies flat now, its first upright reading counts as a change.
    ClassWide<State>().checkRoutine =
        BehaviourLifecycle::PlayRoutine(CheckForChanges(Screen::Size(), Platform::Device().Orientation()));
}

void ScreenChangesMonitor::Deinitialize() {
    BehaviourLifecycle::StopPlayingRoutine(ClassWide<State>().checkRoutine);
}

}  // namespace Inkvale
