#include "ui/menu/main/UnseenRewardsPropose.h"

#include "gameflow/proposal/rewards/RewardDataUtility.h"
#include "ui/level/rewards/UiRewardReceiveScreen.h"

namespace Inkvale {

void UnseenRewardsPropose::Register(std::string name, UnseenRewards unseen, std::string_view fxKey,
                                    MainMenuProposeSteps::Place place) {
    MainMenuProposeSteps::Add(
        std::move(name),
        [unseen = std::move(unseen), fx = std::string(fxKey)](UiMainMenuScreen*) {
            return Make<UnseenRewardsPropose>(unseen, fx);
        },
        place);
}

UnseenRewardsPropose::UnseenRewardsPropose(UnseenRewards unseen, std::string_view fxKey)
    : unseen(std::move(unseen)), fxKey(fxKey) {}

void UnseenRewardsPropose::StartSequenceElementExecution(ProposeSequence*) {
    const RewardList rewards = unseen.Rewards();
    // Unreadable by this version: nothing to show, and nothing that showing could mend.
    if (rewards.empty()) {
        unseen.Forget();
        return Complete();
    }
    const Callback<> onHidden{this, [this] {
                                  unseen.Forget();
                                  Complete();
                              }};
    const bool isOneSkin = rewards.size() == 1 && RewardDataUtility::IsSkinReward(rewards[0].get());
    const Ref<AnimatorScreen> popup = isOneSkin ? UiRewardReceiveScreen::Present(rewards[0], fxKey, onHidden)
                                                : UiRewardReceiveScreen::Present(rewards, fxKey, onHidden);
    // Without its popup the queue goes on, and the rewards wait for the next menu.
    if (!popup) Complete();
}

}  // namespace Inkvale
