#pragma once

#include <vector>

#include "core/enums/CurrencyType.h"
#include "core/lifecycle/IDeinitializable.h"
#include "engine/base/Callback.h"
#include "engine/base/Math.h"
#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "presentation/effects/HeldEffect.h"

namespace Inkvale {

class RewardReceiveScreen;

/// Flies a currency's trail across a screen to its counter.
class CurrencyRewardTrail final : public Object, public IDeinitializable {
public:
    explicit CurrencyRewardTrail(RewardReceiveScreen* screen);

    /// Takes all trails away; their callbacks never come.
    void Deinitialize() override;

    /// From a world position. The callback comes on landing, also for a currency that has no trail to show.
    void PlayTrailFx(CurrencyType currencyType, Vector3 startPosition, Callback<> callback);

private:
    static constexpr int OrdersAboveScreen = 9;
    /// Seconds for the last particles to die after the landing.
    static constexpr float FadeTime = 1.0f;

    Ref<RewardReceiveScreen> screen;
    std::vector<HeldEffect> effects;
};

}  // namespace Inkvale
