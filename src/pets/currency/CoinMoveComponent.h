#pragma once

#include "levels/model/LevelObjectComponentTemplate.h"

namespace Inkvale {

class CurrencyLevelObject;
class ICurrencyAbsorber;

/// Flies its coin, already the player's, to whoever absorbs it, where it is seen collected.
class CoinMoveComponent final : public LevelObjectComponentTemplate<CurrencyLevelObject> {
public:
    void Enable() override;
    void Disable() override;

private:
    void Coins_OnShouldAbsorbObject(CurrencyLevelObject* coin, ICurrencyAbsorber* absorber);
};

}  // namespace Inkvale
