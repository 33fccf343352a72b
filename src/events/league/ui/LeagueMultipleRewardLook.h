#pragma once

#include "ui/level/rewards/multiple/MultipleRewardLook.h"

namespace Inkvale {

/// The multiple-rewards screen as the league's settings dress it, for every feature that shows it. The settings are
/// read at each question, so the look may be lent before they have loaded.
class LeagueMultipleRewardLook final : public IMultipleRewardLook {
public:
    float TimeScale() const override;
    const FactorAnimation* TapHintFade() const override;
    float ClaimDelay() const override;
    float RewardSeconds() const override;
    std::optional<std::string> ChestSkin(ChestType type) const override;
    std::optional<ChestClips> Chest() const override;
    Ref<Sprite> CurrencySprite(CurrencyType type) const override;
};

}  // namespace Inkvale
