#pragma once

#include <string_view>
#include <vector>

#include "core/enums/ScreenType.h"
#include "core/rewards/RewardData.h"
#include "engine/base/Event.h"
#include "gameflow/proposal/ProposalContracts.h"
#include "ui/level/rewards/RewardReceiveScreen.h"
#include "ui/level/rewards/UiRewardElement.h"

namespace Inkvale {

class Button;
class Image;
class SceneObject;
class UiText;

struct LevelEventInfo;

namespace Ui {

class RouletteElement;

/// The chest lottery: the first chest is free, every other one costs a video. What a chest holds is drawn when it is
/// opened, and the pack's best reward comes up only by chance. To analytics it is a level of its own.
class RouletteScreen final : public RewardReceiveScreen, public IProposalRewardScreen {
public:
    using RewardReceiveScreen::Show;

    struct BestRewardVisual {
        void Fields(FieldVisitor& visit);

        RewardType rewardType = RewardType::None;
        Ref<SceneObject> root;
    };

    /// A chest was opened, with its reward.
    static inline Event<RewardData*> OnShouldRewardReceive;

    ScreenType GetScreenType() const override { return ScreenType::Roulette; }
    void Fields(FieldVisitor& visit) override;
    void Initialize(ViewCallbacks callbacks) override;
    void Show() override;
    void Deinitialize() override;
    void InitializeButtons() override;
    void DeinitializeButtons() override;

    /// One for each chest; otherwise the screen hides.
    void SetReward(const RewardList& pack) override;
    Vector3 GetCurrencyStartPosition(const RewardData* reward) const override;

    /// The first pack reward that is a hammer, a die or a skin; else the biggest amount, of gems if there are any.
    static std::shared_ptr<RewardData> FindBestReward(const RewardList& pack);
    /// What the next chest opened reveals, given those that are open.
    std::shared_ptr<RewardData> DrawReward() const;

private:
    LevelEventInfo DescribeAsLevel() const;
    void SetSkipTerm(std::string_view term) const;
    bool IsTaken(const RewardData* reward) const;
    void Grant(const std::shared_ptr<RewardData>& reward);
    void Chest_OnShouldReceive(UiRewardElement* cell, UiRewardElement::RecievePlacement placement);
    void NextButton_OnClick();

    Ref<Button> nextButton;
    std::vector<Ref<RouletteElement>> rouletteElements;
    std::vector<BestRewardVisual> bestRewardVisuals;
    Ref<UiText> bestRewardCurrency;
    std::vector<Ref<Image>> bestRewardIcons;
    Ref<UiText> skipText;
    RewardList currentReward;
};

}  // namespace Ui
}  // namespace Inkvale
