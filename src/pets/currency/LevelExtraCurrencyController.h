#pragma once

#include "core/enums/CurrencyType.h"
#include "engine/base/Object.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "levels/controllers/IInitialStateReturn.h"
#include "levels/controllers/ILevelController.h"

namespace Inkvale {

class IPlayerStatisticService;

/// Reports what has been paid straight into the player's balances during the level, as crates are.
class LevelExtraCurrencyController final : public Object, public ILevelController, public IInitialStateReturn {
public:
    explicit LevelExtraCurrencyController(IPlayerStatisticService* playerStatisticService);

    void Initialize() override;
    void Deinitialize() override;
    void ReturnToInitialState() override;

private:
    void Balances_OnCurrencyAdded(CurrencyType type, float value);

    Ref<IPlayerStatisticService> playerStatisticService;
    OrderedMap<CurrencyType, float> earnedCurrencyValues;
};

}  // namespace Inkvale
