/*
 * Declares the controller that owns the currency labels of a level, from the event that creates
 * one to the reset that returns it to the pool.
 */
#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "levels/controllers/IInitialStateReturn.h"
#include "levels/controllers/ILevelController.h"
#include "levels/data/BonusLevelObjectData.h"

namespace Inkvale {

class CurrencyLevelObject;
class ICoinCollector;
class PhysicalLevelObject;
class WorldText;

/// Shows "+N" over each coin and crate that is collected.
class LevelCurrencyAnnouncersController final : public Object, public ILevelController, public IInitialStateReturn {
public:
    void Initialize() override;
    void Deinitialize() override;
    void ReturnToInitialState() override;

private:
    // Shared by both handlers; `position` is a wish, moved sideways if the label would cross the
    // view's edge.
    void Announce(Vector3 position, float amount);
    void Coin_OnShouldCollectCoin(CurrencyLevelObject* coin, ICoinCollector* collector);
    void Crate_OnRewardDropped(PhysicalLevelObject* crate, const BonusLevelObjectData& reward);

    // Labels made since the last reset. A reference that has become null is skipped when they are
    // returned.
    std::vector<Ref<WorldText>> announcers;
};

}  // namespace Inkvale
