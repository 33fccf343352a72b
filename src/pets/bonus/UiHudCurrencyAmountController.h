#pragma once

#include "core/lifecycle/IDeinitializable.h"
#include "core/lifecycle/IInitializable.h"
#include "engine/base/Ref.h"

namespace Inkvale {

class PhysicalLevelObject;
class UiHudTop;
struct BonusLevelObjectData;

/// In a bonus level, moves a HUD's counter a moment after a crate of that currency was collected.
class UiHudCurrencyAmountController final : public Object, public IInitializable, public IDeinitializable {
public:
    explicit UiHudCurrencyAmountController(UiHudTop* uiHudTop);

    void Initialize() override;
    void Deinitialize() override;

private:
    void RewardCollectComponent_OnRewardDropped(PhysicalLevelObject* source, const BonusLevelObjectData& data);

    Ref<UiHudTop> uiHudTop;
};

}  // namespace Inkvale
