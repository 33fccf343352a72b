#pragma once

#include "levels/model/LevelObjectComponentTemplate.h"

namespace Inkvale {

class CurrencyLevelObject;
class ICurrencyAbsorber;

/// Flies its coin to whoever absorbs it. The touch at the end of the flight collects it.
class CoinMoveComponent final : public LevelObjectComponentTemplate<CurrencyLevelObject> {
public:
    void Enable() override;
    void Disable() override;

private:
    void Coins_OnShouldAbsorbObject(CurrencyLevelObject* coin, ICurrencyAbsorber* absorber);
};

}  // namespace Inkvale
