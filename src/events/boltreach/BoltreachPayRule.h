#pragma once

#include "levels/environment/ILevelPayRule.h"

namespace Inkvale {

/// In the spin-off's aiming modes every enemy killed pays coins, as many as the event's settings say.
class BoltreachPayRule final : public ILevelPayRule {
public:
    std::optional<float> PayPerKill(CurrencyType type) const override;
};

}  // namespace Inkvale
