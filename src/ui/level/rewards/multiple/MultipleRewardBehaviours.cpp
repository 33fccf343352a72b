/*
 * Runs the steps of the multiple reward screen: show the loot, wait, let the player tap, then
 * apply and report what is left. `SetRewards` splits its input into `rewards`, shown and applied
 * here, and `remainingRewards`, handed to `onApplyRewards`. It has to come before `Enable`, which
 * starts the timed steps. The base class holds the shared end, from `ShowTapHint` to `Claim`,
 * while the chest and single variants prepare the lists and play their own opening. Timings come
 * from the current look; without one the delays are zero.
 */
#include "ui/level/rewards/multiple/MultipleRewardBehaviours.h"

#include <algorithm>

#include "core/animation/ValueAnimation.h"
#include "core/keys/AudioKeys.h"
#include "core/skeleton/SkeletonUtility.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/text/Localize.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "foundation/scheduling/Scheduler.h"
#include "gameflow/proposal/rewards/ChestReward.h"
#include "gameflow/proposal/rewards/RewardDataUtility.h"
#include "presentation/input/GameTimeScaleHelper.h"
#include "presentation/sound/SoundManager.h"
#include "ui/level/rewards/multiple/MultipleRewardLook.h"
#include "ui/level/rewards/multiple/MultipleRewardScreen.h"

namespace Inkvale {

namespace {

const IMultipleRewardLook* Look() {
    return MultipleRewardLook::Current();
}

// Accepts an unset reference, for scene parts that may be left out.
void SetActive(const Ref<SceneObject>& object, bool isActive) {
    if (object) object->SetActive(isActive);
}

// Added to the screen's sorting order for both the chest's canvas and its effect, so the two stay
// level: with the screen at 100, both are at 104.
constexpr int ChestOrders = 4;

}  // namespace

void RewardBehaviour::CommonData::Fields(FieldVisitor& visit) {
    visit("skipButton", skipButton);
    visit("tapInfoSceneObject", tapInfoSceneObject);
    visit("rewardTextLocalize", rewardTextLocalize);
    visit("canvasGroupTapToContinue", canvasGroupTapToContinue);
}

RewardBehaviour::RewardBehaviour(const CommonData& commonData, const std::vector<UiRewardLayout::Data>& layoutData,
                                 MultipleRewardScreen* screen, Callback<RewardList> onApplyRewards)
    : commonData(commonData), layoutData(layoutData), screen(screen), onApplyRewards(std::move(onApplyRewards)) {}

void RewardBehaviour::Enable() {
    InitializeButtons();
    SetActive(commonData.tapInfoSceneObject, false);
    // Guards against a second `Enable` without a `Disable`, which would otherwise replace a
    // running helper that was never deinitialized.
    if (!timeScaleHelper) {
        timeScaleHelper = Make<GameTimeScaleHelper>(Look() ? Look()->TimeScale() : 1.0f);
        timeScaleHelper->Initialize();
    }
}

void RewardBehaviour::Disable() {
    DropTimeScaleHelper();
    DeinitializeButtons();
    SetActive(commonData.tapInfoSceneObject, false);
    if (commonData.skipButton) commonData.skipButton->OnClick.RemoveAll(this);
    isSkipArmed = false;
    if (layoutHelper) layoutHelper->Clear();
    // With both lists emptied, `SetRewards` has to run again before the next `Enable`.
    remainingRewards.clear();
    rewards.clear();
}

void RewardBehaviour::Deinitialize() {
    DeinitializeButtons();
    if (commonData.skipButton) commonData.skipButton->OnClick.RemoveAll(this);
    DropTimeScaleHelper();
    // Tweens and scheduled calls hold callbacks bound to this object, so both are cancelled by
    // target before it goes away.
    Tweens::Kill(this);
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
    if (layoutHelper) layoutHelper->Clear();
}

// Picks the layouts made for showing a skin, or those made without one. The result is empty when
// no layout fits.
std::vector<UiRewardLayout::Data> RewardBehaviour::LayoutsFor(bool isShowSkin) const {
    std::vector<UiRewardLayout::Data> candidates;
    std::ranges::copy_if(layoutData, std::back_inserter(candidates),
                         [&](const UiRewardLayout::Data& layout) { return layout.isShowSkin == isShowSkin; });
    return candidates;
}

void RewardBehaviour::ActivateSkipButton() {
    DropTimeScaleHelper();
    isSkipArmed = true;
    commonData.skipButton->OnClick.AddOnce(this, &RewardBehaviour::SkipButton_OnClick);
}

void RewardBehaviour::ShowTapHint() {
    SetActive(commonData.tapInfoSceneObject, true);
    const FactorAnimation* fade = Look() ? Look()->TapHintFade() : nullptr;
    // The fade needs both a look and a canvas group; without either the hint simply appears. Taps
    // count from the start of the fade, as the button is armed right after it begins.
    if (fade && commonData.canvasGroupTapToContinue) {
        CanvasGroup* hint = commonData.canvasGroupTapToContinue;
        fade->Play({this, [hint](float alpha) { hint->alpha = alpha; }}, this);
    }
    ActivateSkipButton();
}

void RewardBehaviour::DropTimeScaleHelper() {
    // The member is emptied before the call, so the helper is deinitialized once, although arming
    // the button, the tap, `Disable` and `Deinitialize` all come through here.
    if (const auto helper = std::exchange(timeScaleHelper, nullptr)) helper->Deinitialize();
}

void RewardBehaviour::SkipButton_OnClick() {
    // Unhooked before the delay starts, so a second tap during it cannot schedule a second `Claim`
    // and apply the rewards twice.
    commonData.skipButton->OnClick.RemoveAll(this);
    isSkipArmed = false;
    DropTimeScaleHelper();
    if (layoutHelper) layoutHelper->DeinitializeItems();
    Scheduler::Instance()->CallMethodWithDelay(this, {this, &RewardBehaviour::Claim},
                                               Look() ? Look()->ClaimDelay() : 0.0f, false);
}

void RewardBehaviour::Claim() {
    RewardDataUtility::ApplyRewards(rewards);
    // Passes a copy, so the receiver's list stays whole even if the call leads to `Disable`, which
    // empties the member. The shown rewards have been applied by then.
    onApplyRewards(RewardList(remainingRewards));
}

void ChestRewardBehaviour::Data::Fields(FieldVisitor& visit) {
    visit("chestAnimation", chestAnimation);
    visit("animationEffectPlayer", animationEffectPlayer);
    visit("chestCanvas", chestCanvas);
}

ChestRewardBehaviour::ChestRewardBehaviour(const CommonData& commonData, const Data& data,
                                           const std::vector<UiRewardLayout::Data>& layoutData,
                                           MultipleRewardScreen* screen, Callback<RewardList> onApplyRewards)
    : RewardBehaviour(commonData, layoutData, screen, std::move(onApplyRewards)), data(data) {}

// Opens the first chest and leaves the rewards that are not chests for later. From a currency, a
// chest and a skin, `rewards` gets the chest's contents and `remainingRewards` the currency and
// the skin.
void ChestRewardBehaviour::SetRewards(const RewardList& input) {
    remainingRewards =
        RewardDataUtility::Where(input, [](const RewardData& reward) { return reward.Type() != RewardType::Chest; });
    const auto first =
        std::ranges::find_if(input, [](const auto& reward) { return reward && reward->Type() == RewardType::Chest; });
    chest = first == input.end() ? nullptr : std::dynamic_pointer_cast<ChestReward>(*first);
    // No layout is made without a chest, which is why later steps check `layoutHelper`.
    if (!chest) return;
    // A chest that reports no contents gives an empty list, and the layout is still built.
    rewards = chest->ContainedRewards().value_or(RewardList{});
    const bool hasSkin =
        std::ranges::any_of(rewards, [](const auto& r) { return RewardDataUtility::IsSkinReward(r.get()); });
    layoutHelper = std::make_unique<UiRewardLayout>(LayoutsFor(hasSkin), rewards);
}

// Starts a chain in which each step sets off the next: the chest appears, `Open` follows after a
// delay, `OnOpened` when the open clip completes, and `ShowTapHint` after another delay.
void ChestRewardBehaviour::Enable() {
    RewardBehaviour::Enable();
    SkeletonGraphic* skeleton = data.chestAnimation;
    if (const IMultipleRewardLook* look = Look(); look && chest) {
        // Both the skin and the skeleton may be unavailable; the chest then keeps the skin it has.
        if (const auto skin = look->ChestSkin(chest->chestType); skin && skeleton->IsValid())
            skeleton->GetSkeleton()->SetSkin(*skin);
    }
    if (data.chestCanvas) {
        data.chestCanvas->sortingLayer = SortingLayer::Named("UI");
        data.chestCanvas->sortingOrder = screen->SortingOrder() + ChestOrders;
    }
    const auto animation = Look() ? Look()->Chest() : std::nullopt;
    if (animation) {
        SkeletonUtility::SafeSetAnimation(skeleton, animation->appear);
        SkeletonUtility::SafeAddAnimation(skeleton, animation->idle, 0, true);
    }
    SoundManager::Instance()->PlayOneShot(AudioKeys::Ui::CHEST_SKULL_APPEAR);
    skeleton->sceneObject->SetActive(true);
    SetActive(commonData.tapInfoSceneObject, false);
    Scheduler::Instance()->CallMethodWithDelay(this, {this, &ChestRewardBehaviour::Open},
                                               animation ? animation->openSeconds : 0.0f, false);
}

void ChestRewardBehaviour::Open() {
    SkeletonGraphic* skeleton = data.chestAnimation;
    const auto animation = Look() ? Look()->Chest() : std::nullopt;
    data.animationEffectPlayer.Initialize();
    // Hooked up before the open clip starts, so that events raised during the clip are heard.
    data.animationEffectPlayer.OnEventHappend.Add(this, &ChestRewardBehaviour::EffectPlayer_OnEventHappend);
    SoundManager::Instance()->PlayOneShot(AudioKeys::Ui::CHEST_SKULL_OPEN);
    const Ref<TrackEntry> open = animation ? SkeletonUtility::SafeSetAnimation(skeleton, animation->open) : nullptr;
    // A chest without its clip goes on at once rather than waiting for ever.
    if (!open) return OnOpened();
    SkeletonUtility::AddCompleteCallback(open, {this, &ChestRewardBehaviour::OnOpened});
}

void ChestRewardBehaviour::OnOpened() {
    if (layoutHelper) layoutHelper->PermormRewardsLayout(screen->SortingOrder(), true);
    const auto animation = Look() ? Look()->Chest() : std::nullopt;
    if (animation) SkeletonUtility::SafeSetAnimation(data.chestAnimation, animation->out);
    // The effect player was started in `Open` and is needed only while the chest opens.
    ReleaseEffectPlayer();
    SoundManager::Instance()->PlayOneShot(AudioKeys::Ui::CHEST_SKULL_LOOT_APPEAR);
    // The opening time serves a second time here, as the pause between the loot's appearance and
    // the tap hint.
    Scheduler::Instance()->CallMethodWithDelay(this, {this, &ChestRewardBehaviour::ShowTapHint},
                                               animation ? animation->openSeconds : 0.0f, false);
}

void ChestRewardBehaviour::EffectPlayer_OnEventHappend(AnimationEffectPlayer*) {
    SoundManager::Instance()->PlayOneShot(AudioKeys::Ui::CHESTOPEN);
    data.animationEffectPlayer.SetSortingOrders(screen->SortingOrder() + ChestOrders);
}

// Reached from `OnOpened`, `Disable` and `Deinitialize`, so it can run several times for one
// chest, and also when `Open` never ran.
void ChestRewardBehaviour::ReleaseEffectPlayer() {
    data.animationEffectPlayer.Deinitialize();
    data.animationEffectPlayer.OnEventHappend.RemoveAll(this);
}

void ChestRewardBehaviour::Disable() {
    if (data.chestAnimation) data.chestAnimation->sceneObject->SetActive(false);
    ReleaseEffectPlayer();
    RewardBehaviour::Disable();
}

void ChestRewardBehaviour::Deinitialize() {
    Tweens::Kill(this);
    ReleaseEffectPlayer();
    RewardBehaviour::Deinitialize();
}

// Shows one skin together with all rewards that are not skins, and leaves further skins for later.
// From skin A, a currency and skin B, `rewards` becomes A and the currency, and `remainingRewards`
// becomes B.
void SingleRewardBehaviour::SetRewards(const RewardList& input) {
    rewards = RewardDataUtility::Where(input, [](const RewardData& r) { return RewardDataUtility::IsSkinReward(&r); });
    // Taken while the list holds skins alone; once the other rewards are added below, a list that
    // is not empty no longer proves a skin.
    const bool hasSkin = !rewards.empty();
    if (rewards.size() > 1) {
        remainingRewards.assign(rewards.begin() + 1, rewards.end());
        rewards.resize(1);
    }
    for (const auto& reward : input) {
        // Null entries are skipped here, so they do not reach the layout through this loop.
        if (reward && !RewardDataUtility::IsSkinReward(reward.get())) rewards.push_back(reward);
    }
    layoutHelper = std::make_unique<UiRewardLayout>(LayoutsFor(hasSkin), rewards);
}

void SingleRewardBehaviour::Enable() {
    RewardBehaviour::Enable();
    // Relies on `SetRewards` having built the layout; unlike the chest variant, there is no check.
    layoutHelper->PermormRewardsLayout(screen->SortingOrder(), true);
    Scheduler::Instance()->CallMethodWithDelay(this, {this, &SingleRewardBehaviour::ShowTapHint},
                                               Look() ? Look()->RewardSeconds() : 0.0f, false);
}

void SingleRewardBehaviour::Deinitialize() {
    RewardBehaviour::Deinitialize();
    Tweens::Kill(this);
}

}  // namespace Inkvale
