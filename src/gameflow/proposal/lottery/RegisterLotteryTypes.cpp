/*
 * Registers the lottery's settings type with the type registry under a string name, which does not
 * follow a rename of the class.
 */
#include "gameflow/proposal/lottery/RegisterLotteryTypes.h"

#include "engine/base/TypeRegistry.h"
#include "gameflow/proposal/lottery/RouletteRewardPackSettings.h"

namespace Inkvale {

void RegisterLotteryTypes() {
    TypeRegistry::Add<RouletteRewardPackSettings>("RouletteRewardPackSettings");
}

}  // namespace Inkvale
