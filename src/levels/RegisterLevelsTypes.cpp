#include "levels/RegisterLevelsTypes.h"

#include "engine/base/TypeRegistry.h"
#include "levels/collisions/CollidableObject.h"
#include "levels/collisions/CollisionNotifier.h"
#include "levels/model/LevelPortalsController.h"
#include "levels/physics/Rigidbody2DInfo.h"

namespace Inkvale {

void RegisterLevelsTypes() {
    TypeRegistry::Add<CollidableObject>("CollidableObject");
    TypeRegistry::Add<CollisionNotifier>("CollisionNotifier");
    TypeRegistry::Add<LevelPortalsController>("LevelPortalsController");
    TypeRegistry::Add<Rigidbody2DInfo>("Rigidbody2DInfo");
}

}  // namespace Inkvale
