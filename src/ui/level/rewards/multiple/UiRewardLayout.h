#pragma once

#include <memory>
#include <set>
#include <vector>

#include "core/enums/MultipleRewardType.h"
#include "core/rewards/RewardData.h"
#include "engine/base/Ref.h"

namespace Inkvale {

class Animator;
class FieldVisitor;
class RectTransform;
class UiRewardItem;

/// Places the views of a page's rewards on the anchors of the authored layout made for so many rewards.
class UiRewardLayout {
public:
    struct AnchorData {
        void Fields(FieldVisitor& visit);
        int AvailableTypesCount() const { return static_cast<int>(availableTypes.size()); }
        bool CanContainType(MultipleRewardType type) const;

        Ref<RectTransform> root;
        std::vector<MultipleRewardType> availableTypes;
    };

    struct Data {
        void Fields(FieldVisitor& visit);

        /// A layout for pages that hold a skin.
        bool isShowSkin = false;
        int rewardsCount = 0;
        Ref<Animator> animator;
        std::vector<AnchorData> anchors;
    };

    UiRewardLayout(std::vector<Data> layouts, RewardList rewards);

    /// Without a layout for this many rewards it logs and places nothing.
    void PermormRewardsLayout(int sortingOrder, bool isAnimated);
    /// Destroys the views.
    void Clear();
    /// Stops the views' effects.
    void DeinitializeItems();
    const std::vector<Ref<UiRewardItem>>& RewardItems() const { return rewardItems; }
    /// Whether some layout fits; null until the first placing.
    const Data* CurrentData() const { return currentData; }

    static MultipleRewardType ToMultipleRewardType(const RewardData* reward, bool isNeedShowSkin);

private:
    std::vector<Data> data;
    RewardList rewards;
    const Data* currentData = nullptr;
    std::set<RectTransform*> busyAnchors;
    int sortingOrder = 0;
    bool isNeedShowSkin = false;
    std::vector<Ref<UiRewardItem>> rewardItems;
};

}  // namespace Inkvale
