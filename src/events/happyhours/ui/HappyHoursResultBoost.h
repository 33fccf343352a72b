#pragma once

#include <functional>

#include "core/enums/CurrencyType.h"
#include "ui/level/result/ResultCurrencyBoosts.h"

namespace Inkvale {

class LiveOpsEventController;

/// Happy hours on a won level's result screen: their badge, and the item of their currency counted up from what was
/// collected to what they made of it.
class HappyHoursResultBoost final : public IResultCurrencyBoost {
public:
    /// `find` answers the happy hours, or none while their event is not there.
    HappyHoursResultBoost(std::function<LiveOpsEventController*()> find, CurrencyType currencyType)
        : find(std::move(find)), currencyType(currencyType) {}

    /// Without the happy hours or the badge, the badge stays as authored and the currency is not counted up.
    std::shared_ptr<IDeinitializable> Show(const std::vector<ResultCurrencyData>& items, SceneObject* badge) override;

private:
    std::function<LiveOpsEventController*()> find;
    CurrencyType currencyType;
};

}  // namespace Inkvale
