/*
 * Picks extra components by material alone; size and shape play no part. AddCommonComponents
 * appends the result to the prop's own list, and each call makes new instances because a component
 * keeps a reference to a single prop.
 */
#include "objects/physical/PhysicalLevelObjectComponentsFabric.h"

#include "core/enums/ProjectileType.h"
#include "objects/damage/ImpulsePushComponent.h"
#include "objects/damage/WeaponDestroy.h"
#include "objects/physical/PhysicalLevelObjectComponent.h"
#include "objects/physical/PhysicalLevelObjectData.h"

namespace Inkvale {

std::vector<std::shared_ptr<PhysicalLevelObjectComponent>> PhysicalLevelObjectComponentsFabric::GetNecessaryComponents(
    const PhysicalLevelObjectData& data) {
    using enum ProjectileType;
    switch (data.type) {
        case PhysicalLevelObjectType::Wood:
            return {Make<WeaponDestroy>(std::vector{Arrow, BoltreachSniperBullet, BoltreachShotgunBullet})};
        // Differs from wood only in that BossRocket is on the list too.
        case PhysicalLevelObjectType::Dynamite:
            return {Make<WeaponDestroy>(std::vector{Arrow, BossRocket, BoltreachSniperBullet, BoltreachShotgunBullet})};
        case PhysicalLevelObjectType::Metal: return {Make<ImpulsePushComponent>()};
        // None, Monolit and Bonus add nothing, and so would a new material until it gets a case
        // here.
        default: return {};
    }
}

}  // namespace Inkvale
