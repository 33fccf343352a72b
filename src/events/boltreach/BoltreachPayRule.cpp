#include "events/boltreach/BoltreachPayRule.h"

#include "core/settings/IngameData.h"
#include "events/boltreach/BoltreachSettings.h"

namespace Inkvale {

std::optional<float> BoltreachPayRule::PayPerKill(CurrencyType type) const {
    if (type != CurrencyType::Simple) return std::nullopt;
    return IngameData::Settings().boltreach.settings->currencyForKilledEnemy;
}

}  // namespace Inkvale
