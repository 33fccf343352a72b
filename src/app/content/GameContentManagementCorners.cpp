/*
 * Takes corner graphics from the template pool and gives them back. Both methods must name the
 * same template, or a corner would return to a pool it did not come from.
 */
#include "app/content/GameContentManagement.h"
#include "core/pool/ComponentPool.h"
#include "engine/render/Sprite.h"
#include "levels/monolith/CornerGraphic.h"
#include "levels/monolith/CornerInfo.h"

namespace Inkvale {

Ref<CornerGraphic> GameContentManagement::CreateCorner(const CornerInfo& cornerInfo, Transform* parent) {
    const Ref<CornerGraphic> corner = templates.Pop<CornerGraphic>(CustomTemplateType::Corner);
    if (!corner) return nullptr;
    // Parented first, because the position and rotation set next are relative to the new parent.
    corner->transform->SetParent(parent, Keep::LocalPose);
    corner->transform->SetLocalPosition(Vector3(cornerInfo.Position(), 0.0f));
    corner->transform->SetLocalRotation(RotationAboutZ(cornerInfo.Rotation()));
    corner->Initialize(cornerInfo.cornerSprite, Color::White());
    return corner;
}

void GameContentManagement::DestroyCorner(CornerGraphic* corner) {
    if (ComponentPool* pool = templates.PoolOf<CornerGraphic>(CustomTemplateType::Corner)) pool->Push(corner);
}

}  // namespace Inkvale
