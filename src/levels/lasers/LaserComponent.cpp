/*
 * Stores the owning laser, which the derived behaviours read once enabled.
 */
#include "levels/lasers/LaserComponent.h"

#include "levels/lasers/LaserLevelObject.h"

namespace Inkvale {

void LaserComponent::Initialize(LaserLevelObject* owner) {
    laser = owner;
}

}  // namespace Inkvale
