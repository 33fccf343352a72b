/*
 * Makes the two lottery classes known to the type registry, each under a string equal to its class
 * name.
 */
#include "ui/lottery/RegisterLotteryUiTypes.h"

#include "engine/base/TypeRegistry.h"
#include "ui/lottery/RouletteElement.h"
#include "ui/lottery/RouletteScreen.h"

namespace Inkvale {

void RegisterLotteryUiTypes() {
    TypeRegistry::Add<Ui::RouletteElement>("RouletteElement");
    TypeRegistry::Add<Ui::RouletteScreen>("RouletteScreen");
}

}  // namespace Inkvale
