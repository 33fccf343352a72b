/*
 * Gives a rate for CurrencyType::Simple alone, read from the settings on each call; other
 * currencies get no value rather than zero.
 */
#include "events/boltreach/BoltreachPayRule.h"

#include "events/boltreach/BoltreachLinks.h"
#include "events/boltreach/BoltreachSettings.h"

namespace Inkvale {

std::optional<float> BoltreachPayRule::PayPerKill(CurrencyType type) const {
    if (type != CurrencyType::Simple) return std::nullopt;
    return BoltreachLinks::Get().settings->currencyForKilledEnemy;
}

}  // namespace Inkvale
