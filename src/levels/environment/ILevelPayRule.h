#pragma once

#include <optional>
#include <utility>

#include "core/enums/CurrencyType.h"

namespace Inkvale {

/// A rule of the meta game about what a level pays. The layer that owns a currency registers its rule with
/// `LevelPayRules` when the services are built. A rule answers only for what it owns and leaves the rest as it was.
class ILevelPayRule {
public:
    virtual ~ILevelPayRule() = default;

    /// What `value` of `type`, paid at a level's end, becomes under this rule; happy hours multiply their event's.
    virtual float Multiply(CurrencyType type, float value) const { return value; }
    /// The factor by which the result's video multiplies what a level collected, `passedSeconds` after it was
    /// offered; none when this rule does not set it.
    virtual std::optional<float> BonusMultiplier(int passedSeconds) const { return std::nullopt; }
    /// What every enemy killed pays of `type` in the modes that pay by the kill rather than by what is collected;
    /// none when this rule does not set it.
    virtual std::optional<float> PayPerKill(CurrencyType type) const { return std::nullopt; }
    /// Whether every enemy killed pays one of `type`.
    virtual bool PaysForEachKill(CurrencyType type) const { return false; }
    /// What the end of a whole level pays besides what was collected in it; none when this rule pays nothing there.
    virtual std::optional<std::pair<CurrencyType, float>> LevelEndPay() const { return std::nullopt; }
};

}  // namespace Inkvale
