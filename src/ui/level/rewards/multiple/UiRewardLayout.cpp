/*
 * Places reward views on the authored layout whose count equals the number of rewards.
 * PermormRewardsLayout orders that layout's anchors from the pickiest to the most general and
 * gives each reward the first free one that accepts its type. The view is cloned from the stored
 * template for that type and kept in rewardItems. DeinitializeItems only stops the effects of
 * those views, while Clear also destroys them and empties the list.
 */
#include "ui/level/rewards/multiple/UiRewardLayout.h"

#include <algorithm>

#include "core/content/Content.h"
#include "core/content/ContentStorage.h"
#include "engine/animation/animator/Animator.h"
#include "engine/base/Fields.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "gameflow/proposal/rewards/RewardDataUtility.h"
#include "ui/level/rewards/multiple/UiRewardItems.h"

namespace Inkvale {

void UiRewardLayout::AnchorData::Fields(FieldVisitor& visit) {
    visit("root", root);
    visit("availableTypes", availableTypes);
}

bool UiRewardLayout::AnchorData::CanContainType(MultipleRewardType type) const {
    return std::ranges::find(availableTypes, type) != availableTypes.end();
}

void UiRewardLayout::Data::Fields(FieldVisitor& visit) {
    visit("isShowSkin", isShowSkin);
    visit("rewardsCount", rewardsCount);
    visit("animator", animator);
    visit("anchors", anchors);
}

UiRewardLayout::UiRewardLayout(std::vector<Data> layouts, RewardList rewards)
    : data(std::move(layouts)), rewards(std::move(rewards)) {
    // The parameter of the same name has already been moved from, so the member must be read
    // through this.
    isNeedShowSkin = std::ranges::any_of(
        this->rewards, [](const auto& reward) { return RewardDataUtility::IsSkinReward(reward.get()); });
}

void UiRewardLayout::PermormRewardsLayout(int order, bool isAnimated) {
    // Only the record of taken anchors starts afresh; views from an earlier placing stay in
    // rewardItems until Clear.
    busyAnchors.clear();
    sortingOrder = order;
    // Only the count is compared, not isShowSkin, so the caller must pass layouts of the right
    // kind. The first match wins, and currentData points into data, which must not change
    // afterwards.
    const auto found = std::ranges::find(data, static_cast<int>(rewards.size()), &Data::rewardsCount);
    currentData = found == data.end() ? nullptr : &*found;
    if (currentData == nullptr) {
        CustomDebug::Log("Not implemented logic. Rewards count: " + std::to_string(rewards.size()));
        return;
    }

    std::vector<const AnchorData*> anchors;
    anchors.reserve(currentData->anchors.size());
    for (const AnchorData& anchor : currentData->anchors) anchors.push_back(&anchor);
    // Anchors that accept few types come first so that they are used up first. If A takes currency
    // and pets and B only currency, a currency goes to B and leaves A for a pet; in authored order
    // it could take A and leave the pet without a place. Equal counts keep their authored order,
    // and sorting pointers leaves the layout itself untouched.
    std::ranges::stable_sort(anchors, {}, &AnchorData::AvailableTypesCount);

    for (const auto& reward : rewards) {
        const MultipleRewardType type = ToMultipleRewardType(reward.get(), isNeedShowSkin);
        const auto anchor = std::ranges::find_if(anchors, [&](const AnchorData* candidate) {
            return candidate->root && candidate->CanContainType(type) && !busyAnchors.contains(candidate->root.Get());
        });
        if (anchor == anchors.end()) {
            CustomDebug::LogFormat("Cannot find free anchor. For type: {0}", type);
            // Only this reward is dropped; the ones after it are still placed.
            continue;
        }
        RectTransform* root = (*anchor)->root;
        // The anchor counts as taken before the template is looked up, so a reward without a
        // template leaves a gap and the others do not move into it.
        busyAnchors.insert(root);

        const Ref<SceneObject> original = Content::Storage()->RewardItemTemplate(type);
        if (!original) continue;
        const Ref<UiRewardItem> item = Instantiate(original.Get(), root)->GetComponent<UiRewardItem>();
        if (!item) continue;
        // Clears whatever offset the template was authored with, so the view sits on its anchor.
        if (auto* rect = dynamic_cast<RectTransform*>(item->transform)) rect->SetAnchoredPosition({0, 0});
        item->transform->SetLocalPosition(Vector3(0));
        item->transform->SetLocalScale(1.0f);
        item->InitializeUiRewardItem(reward, sortingOrder);
        rewardItems.push_back(item);
    }
    if (currentData->animator) currentData->animator->SetEnabled(isAnimated);
}

void UiRewardLayout::Clear() {
    for (UiRewardItem* item : rewardItems) {
        if (item == nullptr) continue;
        // The shine was created under the view's own root, so it goes back to the pool before that
        // object is destroyed.
        item->DeinitializeUiRewardItem();
        Destroy(item->sceneObject);
    }
    rewardItems.clear();
}

void UiRewardLayout::DeinitializeItems() {
    // The views stay in the list, so a later Clear can still destroy them.
    for (UiRewardItem* item : rewardItems) {
        if (item != nullptr) item->DeinitializeUiRewardItem();
    }
}

MultipleRewardType UiRewardLayout::ToMultipleRewardType(const RewardData* reward, bool isNeedShowSkin) {
    if (reward == nullptr) {
        CustomDebug::Log("RewardData is null in UiRewardElement. Returned default MultipleRewardType");
        return MultipleRewardType::None;
    }
    switch (reward->Type()) {
        case RewardType::Currency:
            // Beside a skin a currency becomes a type of its own, which changes both the anchors
            // that accept it and the template it is made from.
            return isNeedShowSkin ? MultipleRewardType::CurrencySmallIcon : MultipleRewardType::Currency;
        case RewardType::ShooterSkin: return MultipleRewardType::ShooterSkin;
        case RewardType::PetSkin: return MultipleRewardType::Pet;
        case RewardType::WeaponSkin: return MultipleRewardType::WeaponSkin;
        default:
            // Dereferencing gives the object's actual class, so the log names that class, or
            // RewardData when it is not registered.
            const TypeRegistry::Entry* entry = TypeRegistry::Find(typeid(*reward));
            CustomDebug::Log("Not implemented yet. For type: " + (entry ? entry->name : std::string("RewardData")));
            return MultipleRewardType::None;
    }
}

}  // namespace Inkvale
