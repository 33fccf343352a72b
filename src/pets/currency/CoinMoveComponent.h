#pragma once

#include "levels/model/LevelObjectComponentTemplate.h"

namespace Inkvale {

class CurrencyLevelObject;
class ICurrencyAbsorber;

/// Flies its coin, already the player's, to whoever absorbs it; the coin is seen collected as it meets the absorber, or
/// at the flight's end.
class CoinMoveComponent final : public LevelObjectComponentTemplate<CurrencyLevelObject> {
public:
    void Enable() override;
    void Disable() override;

private:
    void Coins_OnShouldAbsorbObject(CurrencyLevelObject* coin, ICurrencyAbsorber* absorber);
};

}  // namespace Inkvale
