/*
 * Turns a bonus crate into a trigger that pays when a projectile enters it, or, for a reward other
 * than currency, in the end without a hit. Initialize copies the bonus data and decides whether
 * the component takes part; if not, Enable and Disable do nothing. State changes schedule, cancel
 * or force the collection without a hit. The flag isRewardDropped keeps the hit and the forced
 * collection from both paying.
 */
#include "objects/bonus/RewardCollectComponent.h"

#include <algorithm>
#include <string>

#include "core/enums/CurrencyType.h"
#include "core/keys/PrefsKeys.h"
#include "core/player/PlayerCurrencyData.h"
#include "core/rewards/RewardData.h"
#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "core/skins/PetSkinType.h"
#include "core/statistics/IPlayerStatisticService.h"
#include "engine/base/Journal.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "foundation/preferences/CustomPreferenceStore.h"
#include "foundation/scheduling/Scheduler.h"
#include "levels/collisions/CollidableObject.h"
#include "levels/collisions/CollisionNotifier.h"
#include "levels/controllers/ILevelControllerService.h"
#include "levels/controllers/LevelPhysicalObjectsController.h"
#include "levels/data/LevelObjectData.h"
#include "levels/finishers/LevelDecisions.h"
#include "objects/bonus/CrateCurrency.h"
#include "objects/physical/PhysicalLevelObject.h"
#include "pets/bonus/BonusLevelSettings.h"
#include "shooting/projectiles/Projectile.h"

namespace Inkvale {

void RewardCollectComponent::Initialize(CollisionNotifier* notifier, Rigidbody2D* rigidbody,
                                        PhysicalLevelObject* sourceObject) {
    PhysicalLevelObjectComponent::Initialize(notifier, rigidbody, sourceObject);
    bonusData = sourceLevelObject->CurrentData()->bonusData;
    // Must come before CanCollect, which rejects None. Only this component's copy changes; the
    // level data keep None.
    if (bonusData.rewardType == RewardType::None) bonusData.rewardType = RewardType::Currency;
    isComponentEnabled = CanCollect();
}

void RewardCollectComponent::Enable() {
    if (!isComponentEnabled) return;

    isRewardDropped = false;
    // Its place among the level's objects as the level starts, before any has gone, names what it pays.
    const auto& objects = GameServices::Instance()->LevelControllerService()->PhysicalObjects()->AllObjects();
    // A crate that is not in the list gets the list's size, one past the last place.
    placeInLevel = static_cast<int>(
        std::ranges::find(objects, sourceLevelObject.Get(), &Ref<PhysicalLevelObject>::Get) - objects.begin());
    sourceLevelObject->MainCollider2D()->SetTrigger(true);
    collisionNotifier->OnCustomTriggerEnter2D.Add(this, &RewardCollectComponent::Notifier_OnTriggerEnter);
    BonusLevelBehaviourComponent::OnStateChanged.Add(this, &RewardCollectComponent::Behaviour_OnStateChanged);
}

void RewardCollectComponent::Disable() {
    if (!isComponentEnabled) return;

    wasObjectThrown = false;
    sourceLevelObject->MainCollider2D()->SetTrigger(false);
    collisionNotifier->OnCustomTriggerEnter2D.RemoveAll(this);
    BonusLevelBehaviourComponent::OnStateChanged.RemoveAll(this);
    // Otherwise a collection still waiting for its delay would run on a disabled crate.
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
}

std::string RewardCollectComponent::BonusLevelClaim(std::string_view what) {
    if (!Journal::IsOpen()) return {};
    return "bonus_level:" + std::to_string(CustomPreferenceStore::GetInt(PrefsKeys::Analytics::LevelsCount)) + ":" +
           std::string(what);
}

void RewardCollectComponent::CollectReward() {
    // Set before anything is paid, so that a trigger arriving during the payment does not pay
    // again.
    isRewardDropped = true;
    if (bonusData.rewardType == RewardType::Currency) {
        const CrateCurrency pay = CrateCurrency::Of(bonusData);
        // The claim lives until the end of this block and so spans the payment. With the journal
        // open, the third object of the level has place 2 and its claim ends in `crate:2`.
        const Journal::Claim claim(BonusLevelClaim("crate:" + std::to_string(placeInLevel)));
        GameServices::Instance()->PlayerStatisticService()->CurrencyData()->AddCurrency(pay.type, pay.amount);
    }
    // Raised for every reward type, and before the commit, so what listeners store in response can
    // go into it. A pet skin is not granted in this method itself.
    OnRewardDropped.Raise(sourceLevelObject, bonusData);
    // Paid at once, it takes the level's step with it: a game that ends before the level's end does not play the
    // level again. One commit holds the crate, a pet it freed and the step.
    LevelDecisions::TakeStep(LevelResult::Complete);
    CustomPreferenceStore::Commit();
}

// Reached by the delay after Deceleration or directly at Unstopped. A crate that was already hit
// pays nothing more but is still destroyed. A currency crate is left alone, so a missed one pays
// nothing.
void RewardCollectComponent::CollectMandatoryReward() {
    if (bonusData.rewardType == RewardType::Currency) return;

    if (!isRewardDropped) CollectReward();
    sourceLevelObject->DestroyObject();
}

// A currency crate with an amount of 0 is turned down here, so it does not even become a trigger.
bool RewardCollectComponent::CanCollect() const {
    switch (bonusData.rewardType) {
        case RewardType::PetSkin: return bonusData.petSkinType != PetSkinType::None;
        case RewardType::Currency: return bonusData.currencyType != CurrencyType::None && bonusData.currencyAmount > 0;
        default:
            CustomDebug::LogFormat("Reward Type <b>{0}</b> is not supported for collect", bonusData.rewardType);
            return false;
    }
}

void RewardCollectComponent::Notifier_OnTriggerEnter(SceneObject*, Collider2D* other) {
    const CollidableObject* tag = other->GetComponent<CollidableObject>();
    // Colliders without a CollidableObject, or with an owner other than a projectile, pass through
    // without effect.
    if (!isRewardDropped && tag && tag->Owner<Projectile>()) CollectReward();
}

void RewardCollectComponent::Behaviour_OnStateChanged(PhysicalLevelObject* object,
                                                      BonusLevelBehaviourComponent::BonusLevelObjectState state) {
    using enum BonusLevelBehaviourComponent::BonusLevelObjectState;
    if (object != sourceLevelObject) return;
    if (state == Thrown) wasObjectThrown = true;
    // Later states count only after a throw seen since the component was last disabled, as Disable
    // clears the flag.
    if (!wasObjectThrown) return;

    if (state == Deceleration) {
        const BonusLevelSettings& settings = *IngameData::Settings().bonusLevelSettings;
        // The two delays add up: 0.5 and 2 collect 2.5 after Deceleration, unless Stopped comes
        // first.
        Scheduler::Instance()->CallMethodWithDelay(
            this, &RewardCollectComponent::CollectMandatoryReward,
            settings.decelerationDelay + settings.mandatoryRewardAutoCollectDelay);
    } else if (state == Stopped) {
        // The crate now hangs still and can be hit, so the timed collection is dropped; Unstopped
        // takes over its part.
        Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
    } else if (state == Unstopped) {
        CollectMandatoryReward();
    }
}

}  // namespace Inkvale
