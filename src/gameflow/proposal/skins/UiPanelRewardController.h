#pragma once

#include "gameflow/proposal/ProposalContracts.h"
#include "gameflow/proposal/skins/AdsSkinPanelsSettings.h"

namespace Inkvale {

/// Pairs a skin panel with its count of shows. Nothing advances that count, so only the first skin of the panel's
/// sequence is ever granted as such.
class UiPanelRewardController final : public Object, public IShowsCount {
public:
    UiPanelRewardController(AdsSkinPanelsSettings* settings, std::string showCountsKey)
        : settings(settings), showCountsKey(std::move(showCountsKey)) {}

    Ref<AdsSkinPanelsSettings> Settings() const { return settings; }

    /// What a watched video on the panel earns: the proposal counts it, a skin is granted and the cooldown starts.
    /// Null, with none of that done, when no skin is left to give. The caller presents the skin.
    std::shared_ptr<RewardData> GrantVideoReward(IProposable* proposal);

private:
    std::string_view ShowsCountKey() const override { return showCountsKey; }

    Ref<AdsSkinPanelsSettings> settings;
    std::string showCountsKey;
};

}  // namespace Inkvale
