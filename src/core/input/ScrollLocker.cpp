/*
 * Finds the drag handler above once at the start and switches that component off and on as the
 * finger enters and leaves.
 */
#include "core/input/ScrollLocker.h"

#include "foundation/diagnostics/CustomDebug.h"

namespace Inkvale {

void ScrollLocker::Start() {
    dragHandler = GetComponentInParent<IDragHandler>().As<Component>();
    if (dragHandler) return;
    CustomDebug::Log("No drag handler found above the scroll locker", this);
    Destroy(this);
}

void ScrollLocker::AllowDragging(bool isAllowed) {
    if (dragHandler) dragHandler->SetEnabled(isAllowed);
}

}  // namespace Inkvale
