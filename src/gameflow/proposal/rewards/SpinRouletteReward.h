#pragma once

#include "core/rewards/RewardData.h"
#include "engine/base/Callback.h"

namespace Inkvale {

class SpinRouletteSettings;

/// A spin of the wheel. Pack and callback are not stored, and must be given before it is opened.
class SpinRouletteReward : public RewardOfKind<SpinRouletteReward, RewardType::SpinRoulette> {
public:
    std::string RewardText() const override { return "Spin Roulette Reward"; }
    bool IsAvailableForRewardPack() const override { return true; }
    void Open() override;
    Ref<Sprite> GetUiSprite() const override { return nullptr; }

    void SetupRewardPackSettings(Ref<SpinRouletteSettings> settings) { sequenceRewardPackSettings = settings; }
    void SetupHidedCallback(Callback<> callback) { hidedCallback = std::move(callback); }

private:
    Ref<SpinRouletteSettings> sequenceRewardPackSettings;
    Callback<> hidedCallback;
};

/// The wheels that hold only currency, only outfits and only weapon skins.
class SpinRouletteCashReward final
    : public RewardOfKind<SpinRouletteCashReward, RewardType::SpinRouletteCash, SpinRouletteReward> {};
class SpinRouletteSkinReward final
    : public RewardOfKind<SpinRouletteSkinReward, RewardType::SpinRouletteSkin, SpinRouletteReward> {};
class SpinRouletteWaiponReward final
    : public RewardOfKind<SpinRouletteWaiponReward, RewardType::SpinRouletteWaipon, SpinRouletteReward> {};

}  // namespace Inkvale
