/*
 * Answers a dropped reward with a burst at the prop's place and a coin sound. The event belongs to
 * the RewardCollectComponent class rather than to one instance, so an enabled component hears the
 * drops of other props too and must pick out its own. Enable and Disable bracket the subscription.
 */
#include "objects/bonus/RewardCollectVisualComponent.h"

#include "core/keys/SoundGroupKeys.h"
#include "core/rewards/RewardData.h"
#include "core/settings/IngameData.h"
#include "levels/data/BonusLevelObjectData.h"
#include "objects/ObjectEffects.h"
#include "objects/bonus/RewardCollectComponent.h"
#include "objects/physical/PhysicalLevelObject.h"
#include "pets/bonus/BonusLevelSettings.h"
#include "presentation/sound/SoundManager.h"

namespace Inkvale {

void RewardCollectVisualComponent::Enable() {
    RewardCollectComponent::OnRewardDropped.Add(this, &RewardCollectVisualComponent::Reward_OnRewardDropped);
}

void RewardCollectVisualComponent::Disable() {
    RewardCollectComponent::OnRewardDropped.RemoveAll(this);
}

void RewardCollectVisualComponent::Reward_OnRewardDropped(PhysicalLevelObject* object,
                                                          const BonusLevelObjectData& reward) {
    if (object == nullptr || object != sourceLevelObject) return;

    const BonusLevelSettings& settings = *IngameData::Settings().bonusLevelSettings;
    if (reward.rewardType == RewardType::PetSkin) {
        ObjectEffects::PlayOnceAt(settings.commonDestroyFx, object->transform);
    } else if (reward.rewardType == RewardType::Currency) {
        ObjectEffects::PlayOnceAt(settings.FindCurrencyDestroyFx(reward.currencyType), object->transform);
    }
    // Stands outside the branches, so a reward that is neither a pet skin nor currency still
    // sounds, only without a burst.
    SoundManager::Instance()->PlaySound(SoundGroupKeys::RandomCoinClaimKey());
}

}  // namespace Inkvale
