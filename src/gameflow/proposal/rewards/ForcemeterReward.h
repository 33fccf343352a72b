#pragma once

#include "core/rewards/RewardData.h"
#include "engine/base/Callback.h"

namespace Inkvale {

class SequenceRewardPackSettings;

/// A visit to the force meter. Pack and callback are not stored, and must be given before it is opened.
class ForcemeterReward final : public RewardOfKind<ForcemeterReward, RewardType::Forcemeter> {
public:
    std::string RewardText() const override { return "Forcemeter"; }
    bool IsAvailableForRewardPack() const override { return true; }
    void Open() override;
    Ref<Sprite> GetUiSprite() const override { return nullptr; }
    Ref<Sprite> GetForcemeterRewardSprite() const { return nullptr; }

    void SetupRewardPackSettings(Ref<SequenceRewardPackSettings> settings) { sequenceRewardPackSettings = settings; }
    void SetupHidedCallback(Callback<> callback) { hidedCallback = std::move(callback); }

private:
    Ref<SequenceRewardPackSettings> sequenceRewardPackSettings;
    Callback<> hidedCallback;
};

}  // namespace Inkvale
