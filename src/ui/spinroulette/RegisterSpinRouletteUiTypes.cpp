/*
 * Adds the roulette's screen and its proposal widget to the type registry, each under its class
 * name as a string.
 */
#include "ui/spinroulette/RegisterSpinRouletteUiTypes.h"

#include "engine/base/TypeRegistry.h"
#include "ui/spinroulette/SpinRouletteScreen.h"
#include "ui/spinroulette/SpinRouletteUiPropose.h"

namespace Inkvale {

void RegisterSpinRouletteUiTypes() {
    TypeRegistry::Add<SpinRouletteScreen>("SpinRouletteScreen");
    TypeRegistry::Add<SpinRouletteUiPropose>("SpinRouletteUiPropose");
}

}  // namespace Inkvale
