/*
 * Copies a portal from its template, then turns it, moves it off the given point and initializes
 * it with its type.
 */
#include "app/content/GameContentManagement.h"
#include "core/enums/CustomTemplateType.h"
#include "core/settings/IngameData.h"
#include "engine/scene/Transform.h"
#include "objects/portals/PortalObject.h"
#include "objects/portals/PortalsSettings.h"

namespace Inkvale {

Ref<PortalObject> GameContentManagement::CreatePortalObject(Transform* parent, Vector3 position, float angle,
                                                            PortalObjectType type) const {
    const Ref<PortalObject> portal = templates.Copy<PortalObject>(CustomTemplateType::PortalObject, parent);
    if (!portal) return nullptr;

    // Must come before the position: `Up` follows the rotation, so the offset runs along the
    // portal's own up direction, not the world's.
    portal->transform->SetRotation(RotationAboutZ(angle));
    portal->transform->SetPosition(position + portal->transform->Up() *
                                                  IngameData::Settings().portalsSettings->portalsCreateOffset);
    portal->Initialize(type);
    return portal;
}

}  // namespace Inkvale
