/*
 * Adds the points announcer to the type registry; the menu's own registration calls this.
 */
#include "ui/menu/announcer/RegisterAnnouncerTypes.h"

#include "engine/base/TypeRegistry.h"
#include "ui/menu/announcer/UiProposeAnnouncer.h"

namespace Inkvale {

void RegisterAnnouncerTypes() {
    TypeRegistry::Add<UiProposeAnnouncer>("UiProposeAnnouncer");
}

}  // namespace Inkvale
