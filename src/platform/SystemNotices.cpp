/*
 * Turns the system's moves to back and front into a pause and a visibility notice. The state
 * itself is kept by AppLifecycle.
 */
#include "platform/SystemNotices.h"

#include "engine/input/InputFeed.h"
#include "engine/scene/AppLifecycle.h"
#include "platform/Platform.h"
#include "platform/PreferenceStore.h"

namespace Inkvale {

bool SystemNotices::IsInBackground() const {
    return AppLifecycle::IsPaused();
}

void SystemNotices::EnterBackground() {
    if (IsInBackground()) return;
    InputFeed::CancelAll();
    // Set before the notice, so that a handler that calls EnterBackground again returns at once.
    AppLifecycle::SetPaused(true);
    OnVisibilityChanged.Raise(false);
    Platform::Preferences().Flush();
}

void SystemNotices::EnterForeground() {
    if (!IsInBackground()) return;
    AppLifecycle::SetPaused(false);
    OnVisibilityChanged.Raise(true);
}

}  // namespace Inkvale
