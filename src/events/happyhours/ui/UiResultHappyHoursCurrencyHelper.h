#pragma once

#include <string>

#include "core/animation/NumberAnimation.h"
#include "core/lifecycle/IDeinitializable.h"
#include "engine/base/Object.h"
#include "ui/level/result/ResultCurrencyData.h"

namespace Inkvale {

class HappyHoursVisualSettings;
class LiveOpsEventController;
class Transform;

/// Counts an item of the result screen up from what was collected to what happy hours made of it.
class UiResultHappyHoursCurrencyHelper final : public Object, public IDeinitializable {
public:
    UiResultHappyHoursCurrencyHelper(std::vector<ResultCurrencyData> currencyData, std::string sfxKey)
        : currencyData(std::move(currencyData)), sfxKey(std::move(sfxKey)) {}

    /// Does nothing unless the happy hours ran before the level started, and the currency is on the screen.
    void PlayAnimation(const LiveOpsEventController& controller, const HappyHoursVisualSettings& visualSettings,
                       CurrencyType currencyType);
    void Deinitialize() override;

private:
    void CountUp(UiText* counter, float from, float to);
    void Bounce(Transform* root, const HappyHoursVisualSettings& visualSettings);

    std::vector<ResultCurrencyData> currencyData;
    std::string sfxKey;
    NumberAnimation numberAnimation;
};

}  // namespace Inkvale
