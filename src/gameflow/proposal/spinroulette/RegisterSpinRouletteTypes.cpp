/*
 * Registers the wheel's settings and its segment behaviour with the type registry, each under its
 * own name, in a single call.
 */
#include "gameflow/proposal/spinroulette/RegisterSpinRouletteTypes.h"

#include "engine/base/TypeRegistry.h"
#include "gameflow/proposal/spinroulette/SkeletonRouletteElement.h"
#include "gameflow/proposal/spinroulette/SpinRouletteSettings.h"

namespace Inkvale {

void RegisterSpinRouletteTypes() {
    TypeRegistry::Add<SpinRouletteSettings>("SpinRouletteSettings");
    TypeRegistry::Add<SkeletonRouletteElement>("SkeletonRouletteElement");
}

}  // namespace Inkvale
