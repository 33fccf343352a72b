/*
 * Runs a batch of rewards as a chain of pages. ShowGranted builds both kinds of page and gives
 * them ShowNextRewards as their callback, so each page hands back what it left over and the next
 * page is chosen from that remainder. An empty remainder ends the chain by hiding the screen.
 */
#include "ui/level/rewards/multiple/MultipleRewardScreen.h"

#include <algorithm>

#include "engine/base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Localize.h"
#include "gameflow/proposal/rewards/RewardDataUtility.h"

namespace Inkvale {

void MultipleRewardScreen::Fields(FieldVisitor& visit) {
    AnimatorScreen::Fields(visit);
    visit("commonData", commonData);
    visit("chestData", chestData);
    visit("rewardItemsLayoutData", rewardItemsLayoutData);
}

void MultipleRewardScreen::Deinitialize() {
    for (const auto& [type, page] : behaviours) page->Deinitialize();
    behaviours.clear();
    // This refers to a page held by the map, so it is reset together with it.
    currentPage = nullptr;
    AnimatorScreen::Deinitialize();
}

void MultipleRewardScreen::SetRewardTextKey(std::string_view key) {
    Localize* caption = commonData.rewardTextLocalize;
    if (caption == nullptr) return;
    caption->sceneObject->SetActive(!key.empty());
    if (!key.empty()) caption->SetTerm(key);
}

void MultipleRewardScreen::SetupReward(const RewardList& rewards) {
    RewardDataUtility::OpenRewards(rewards);
    ShowGranted(rewards);
}

void MultipleRewardScreen::ShowGranted(const RewardList& rewards) {
    const Callback<RewardList> next{this, &MultipleRewardScreen::ShowNextRewards};
    behaviours[MultipleRewardScreenBehaviourType::ChestBehaviour] =
        Make<ChestRewardBehaviour>(commonData, chestData, rewardItemsLayoutData, this, next);
    behaviours[MultipleRewardScreenBehaviourType::SingleRewardBehaviour] =
        Make<SingleRewardBehaviour>(commonData, rewardItemsLayoutData, this, next);
    ShowNextRewards(rewards);
}

void MultipleRewardScreen::ShowNextRewards(RewardList rewards) {
    // Nulls go before anything else: the chest test below dereferences each entry, and a list of
    // nulls alone has to count as empty.
    std::erase(rewards, nullptr);
    if (rewards.empty()) return Hide();
    // A chest anywhere in the list takes precedence, so a skin followed by a chest still starts
    // with the chest page.
    const bool hasChest =
        std::ranges::any_of(rewards, [](const auto& reward) { return reward->Type() == RewardType::Chest; });
    const auto* chosen = behaviours.Find(hasChest ? MultipleRewardScreenBehaviourType::ChestBehaviour
                                                  : MultipleRewardScreenBehaviourType::SingleRewardBehaviour);
    if (chosen == nullptr) return Hide();
    // The pages share one skip button and one tap hint, so both are switched off before the chosen
    // one gets its rewards and is enabled, even when the same page runs twice in a row.
    for (const auto& [type, page] : behaviours) page->Disable();
    currentPage = chosen->get();
    currentPage->SetRewards(rewards);
    currentPage->Enable();
}

}  // namespace Inkvale
