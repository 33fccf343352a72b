#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/enums/ScreenType.h"
#include "engine/base/Enum.h"
#include "engine/base/OrderedMap.h"
#include "presentation/screens/AnimatorScreen.h"
#include "ui/level/rewards/multiple/MultipleRewardBehaviours.h"

namespace Inkvale {

INKVALE_ENUM(MultipleRewardScreenBehaviourType, None = 0, ChestBehaviour = 1, SingleRewardBehaviour = 2);

/// Shows a batch of rewards page by page: a chest that spills its contents, or one skin with the currencies. All of
/// the batch is granted before the first page shows, or was granted before the screen opened; the pages only show and
/// equip. It hides after the last page.
class MultipleRewardScreen final : public AnimatorScreen {
public:
    void Fields(FieldVisitor& visit) override;
    ScreenType GetScreenType() const override { return ScreenType::MultipleReward; }
    void InitializeButtons() override {}
    void DeinitializeButtons() override {}
    void Deinitialize() override;

    /// An empty key hides the caption.
    void SetRewardTextKey(std::string_view key);
    /// Once, right after the screen is shown: grants the rewards, then shows them.
    void SetupReward(const RewardList& rewards);
    /// In place of `SetupReward`, for rewards granted with the decision that earned them: only shows them. A chest
    /// shows what it held when it was granted.
    void ShowGranted(const RewardList& rewards);
    /// Nothing left hides the screen.
    void ShowNextRewards(RewardList rewards);

    RewardBehaviour* CurrentPage() const { return currentPage; }

private:
    RewardBehaviour::CommonData commonData;
    ChestRewardBehaviour::Data chestData;
    std::vector<UiRewardLayout::Data> rewardItemsLayoutData;
    OrderedMap<MultipleRewardScreenBehaviourType, std::shared_ptr<RewardBehaviour>> behaviours;
    Ref<RewardBehaviour> currentPage;
};

}  // namespace Inkvale
