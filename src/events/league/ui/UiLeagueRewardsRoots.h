#pragma once

#include <memory>

#include "core/rewards/RewardData.h"
#include "engine/scene/Component.h"
#include "events/league/LeagueProposeController.h"
#include "events/league/LeagueVisualSettings.h"

namespace Inkvale {

class Image;
class LeagueProposeController;
class UiText;

/// One reward of a board's row: its icon and, for a currency, the amount.
class UiLeagueLeaderBoardRewardsRootElement : public Component {
public:
    void Fields(FieldVisitor& visit) override;

    void SetupController(LeagueProposeController* value) { controller = value; }
    void SetupOwnerType(LeaderBordItemType value) { ownerType = value; }
    void SetupNextLeagueAchived(bool value) { isNextLeagueAchived = value; }
    /// A null reward is logged, and the picture stays as it was.
    void SetupRewardData(std::shared_ptr<RewardData> reward);
    void Refresh();
    void Deintiailize();
    bool HasReward() const { return reward != nullptr; }
    void SetVisible(bool isVisible);

protected:
    virtual Ref<Sprite> FindIcon(const LeagueVisualSettings& settings, const UiLeagueLeaderBoardElementSelectorKey& key,
                                 float& scale) const;

    Ref<Image> icon;
    Ref<UiText> amountText;
    Ref<LeagueProposeController> controller;
    LeaderBordItemType ownerType = LeaderBordItemType::Bot;
    bool isNextLeagueAchived = false;
    std::shared_ptr<RewardData> reward;
};

/// The same with the end screen's icons.
class UiLeagueEndRewardsRootElement final : public UiLeagueLeaderBoardRewardsRootElement {
protected:
    Ref<Sprite> FindIcon(const LeagueVisualSettings& settings, const UiLeagueLeaderBoardElementSelectorKey& key,
                         float& scale) const override;
};

/// The first place's prize over the board: a pet, or gems, with a look for whoever holds first place.
class UiLeagueLeaderBoardRewardRootMain final : public UiLeagueLeaderBoardRewardsRootElement {
public:
    void Fields(FieldVisitor& visit) override;
    /// Fades out, takes the look of the present holder, and fades back in.
    void PlayGraphicChangeAnimation();
    void RefreshOwnerLook();

private:
    Ref<Image> background;
    Color playerColor = Color::White();
    Color botColor = Color::White();
};

}  // namespace Inkvale
