/*
 * Keeps the figure passed to `Initialize`, through which subclasses reach its state and events.
 */
#include "targets/LevelTargetComponent.h"

#include "targets/LevelTarget.h"

namespace Inkvale {

void LevelTargetComponent::Initialize(LevelTarget* target) {
    levelTarget = target;
}

}  // namespace Inkvale
