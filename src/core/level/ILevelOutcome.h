#pragma once

#include "core/enums/CurrencyType.h"
#include "core/level/LevelResult.h"

namespace Inkvale {

/// How the loaded level has ended and what its end pays, as the player's records read it when it finishes.
class ILevelOutcome {
public:
    virtual ~ILevelOutcome() = default;

    virtual LevelResult LevelResultState() const = 0;
    /// What is paid when the level finishes. A bonus level and an offer's scene pay only what the multiplier adds.
    virtual float CurrencyPerLevelEnd(CurrencyType type) = 0;
};

}  // namespace Inkvale
