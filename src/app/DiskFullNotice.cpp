/*
 * Creates or destroys a single notice so that its existence matches the store's state; an
 * unchanged state does nothing.
 */
#include "app/DiskFullNotice.h"

#include "engine/scene/SceneObject.h"
#include "platform/Platform.h"
#include "platform/PreferenceStore.h"

namespace Inkvale {

void DiskFullNotice::Refresh() {
    const bool isOutOfRoom = Platform::Preferences().IsOutOfRoom();
    if (isOutOfRoom == static_cast<bool>(notice)) return;
    if (isOutOfRoom) {
        notice = Instantiate("templates/ui/DiskFullNotice");
        notice->isPersistent = true;
    } else {
        // The member is emptied before Destroy runs.
        Destroy(std::exchange(notice, nullptr));
    }
}

}  // namespace Inkvale
