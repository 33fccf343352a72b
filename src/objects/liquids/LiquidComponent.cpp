/*
 * Keeps the owning pool, so Initialize has to run before Enable.
 */
#include "objects/liquids/LiquidComponent.h"

#include "objects/liquids/LiquidLevelObject.h"

namespace Inkvale {

void LiquidComponent::Initialize(LiquidLevelObject* owner) {
    liquid = owner;
}

}  // namespace Inkvale
