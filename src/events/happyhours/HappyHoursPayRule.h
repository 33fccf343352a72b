#pragma once

#include "events/happyhours/LiveOpsEventController.h"
#include "levels/environment/ILevelPayRule.h"

namespace Inkvale {

/// Happy hours that were on when a level started multiply what its end pays of their event's currency.
class HappyHoursPayRule final : public ILevelPayRule {
public:
    HappyHoursPayRule(const LiveOpsEventController* happyHours, CurrencyType currency)
        : happyHours(happyHours), currency(currency) {}

    float Multiply(CurrencyType type, float value) const override {
        if (type != currency || !happyHours->WasActiveBeforeLevelStart()) return value;
        return happyHours->GetPlayerMultipliedValue(value);
    }
    CurrencyType Currency() const { return currency; }

private:
    const LiveOpsEventController* happyHours;
    CurrencyType currency;
};

}  // namespace Inkvale
