/*
 * Drives what stands in a mansion room: objects built up by hammer steps, and characters that
 * appear once the room is complete. The objects and characters work out their state from the
 * player's data and the shop, and hand it to their animation handlers, which set animator triggers
 * and switch skeleton graphics. In both, wasCompleted tells a completion that was already shown,
 * which is put in place at once, from a new one, which is animated a single time. Both listen to
 * the swipe from Initialize until Deinitialize, and MansionRoom calls them and reacts to an
 * object's OnCompleted.
 */
#include "events/mansion/ui/MansionRoomObjects.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/keys/EffectKeys.h"
#include "core/player/PlayerMansionData.h"
#include "core/player/PlayerRoomData.h"
#include "core/services/GameServices.h"
#include "core/shop/IShopService.h"
#include "core/shop/SkinShops.h"
#include "core/skeleton/SkeletonUtility.h"
#include "core/statistics/IPlayerStatisticService.h"
#include "engine/animation/animator/Animator.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/text/UiText.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "events/mansion/MansionLinks.h"
#include "events/mansion/MansionRewardPackSettings.h"
#include "events/mansion/ui/UiMansionSwipe.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "foundation/scheduling/Scheduler.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/effects/players/AnimationEffectPlayer.h"

namespace Inkvale {

namespace {

PlayerMansionData& Mansion() {
    return *GameServices::Instance()->PlayerStatisticService()->PlayerMansionData();
}

const MansionRewardPackSettings& Rooms() {
    return *MansionLinks::Get();
}

void SetObjectActive(SceneObject* object, bool isActive) {
    if (object != nullptr) object->SetActive(isActive);
}

}  // namespace

void HammerControl::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("hammerAnimator", hammerAnimator);
    visit("hammerButton", hammerButton);
    visit("fillImage", fillImage);
    visit("progressText", progressText);
    visit("tutorialRoot", tutorialRoot);
}

void RoomObjectAnimationHandler::AnimationInfo::Fields(FieldVisitor& visit) {
    visit("skeletonGraphic", skeletonGraphic);
    visit("animationName", animationName);
    visit("delay", delay);
}

SceneObject* RoomObjectAnimationHandler::AnimationInfo::CompletedRoot() const {
    return skeletonGraphic ? skeletonGraphic->sceneObject : nullptr;
}

void RoomObjectAnimationHandler::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("hammerControl", hammerControl);
    visit("objectsAnimator", objectsAnimator);
    visit("showAnimationInfo", showAnimationInfo);
    visit("idleAnimationInfo", idleAnimationInfo);
    visit("disableOnComplteteObjects", disableOnComplteteObjects);
}

// Show clips wait in the scheduler with this handler as their target; without this call one could
// still start after the room is taken down.
void RoomObjectAnimationHandler::Deinitialize() {
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
}

void RoomObjectAnimationHandler::SetHammerTrigger(std::string_view trigger) {
    if (hammerControl && hammerControl->hammerAnimator) hammerControl->hammerAnimator->SetTrigger(trigger);
}

void RoomObjectAnimationHandler::SetButtonEnabled(bool isEnabled) {
    if (hammerControl && hammerControl->hammerButton) hammerControl->hammerButton->SetInteractable(isEnabled);
}

// Switches off both the scene object and the graphic, so code that shows one of them again has to
// switch on both, as the two methods that play the objects' clips do.
void RoomObjectAnimationHandler::IdleGraphicsOff() {
    for (const AnimationInfo& idle : idleAnimationInfo) {
        SetObjectActive(idle.CompletedRoot(), false);
        if (idle.skeletonGraphic) idle.skeletonGraphic->SetEnabled(false);
    }
}

void RoomObjectAnimationHandler::PlayUpgradeAnimation() {
    SetHammerTrigger(AcceptBoune);
}

void RoomObjectAnimationHandler::PlayNonUpgradeAnimation() {
    SetHammerTrigger(ErrorBounce);
}

// An animator keeps a trigger until a transition uses it. A Show trigger left over from a
// ShowHammer just before would bring the hammer back, so it is reset.
void RoomObjectAnimationHandler::HideHammer() {
    SetHammerTrigger(HideHammerTrigger);
    if (hammerControl && hammerControl->hammerAnimator) hammerControl->hammerAnimator->ResetTrigger(ShowHammerTrigger);
    SetButtonEnabled(false);
    IdleGraphicsOff();
}

// The counterpart of HideHammer for an object whose completion was already shown: it differs only
// in the trigger. The idle graphics go off here too, so SetObjectsShownState must come after it.
void RoomObjectAnimationHandler::SetHammerHidden() {
    SetHammerTrigger(HiddenHammer);
    if (hammerControl && hammerControl->hammerAnimator) hammerControl->hammerAnimator->ResetTrigger(ShowHammerTrigger);
    SetButtonEnabled(false);
    IdleGraphicsOff();
}

void RoomObjectAnimationHandler::ShowHammer() {
    SetHammerTrigger(ShowHammerTrigger);
    SetButtonEnabled(true);
    IdleGraphicsOff();
}

// MansionRoom::RefreshVisual puts the objects of a closed room in this state; ShowHammer enables
// the button again when the room opens.
void RoomObjectAnimationHandler::SetDisabledState() {
    SetHammerTrigger(DisabledHammer);
    SetButtonEnabled(false);
    IdleGraphicsOff();
}

// The result points into idleAnimationInfo, so use it at once and do not keep it.
const RoomObjectAnimationHandler::AnimationInfo* RoomObjectAnimationHandler::FindIdle(
    const SkeletonGraphic* graphic) const {
    const auto found = std::ranges::find_if(
        idleAnimationInfo, [graphic](const AnimationInfo& idle) { return idle.skeletonGraphic.Get() == graphic; });
    return found == idleAnimationInfo.end() ? nullptr : &*found;
}

// Each graphic waits for its own delay, plays its show clip once and then goes on to its looping
// idle, if the idle list has an entry for the same graphic. The delays all count from this call:
// with 0 and 0.5, the second clip starts 0.5 after the first, however long the first one is.
void RoomObjectAnimationHandler::PlayShowObjectsAnimation() {
    if (objectsAnimator) objectsAnimator->SetTrigger(ShowObjects);
    for (const AnimationInfo& show : showAnimationInfo) {
        // Copied because the call runs later: the lambda then depends on no element of the list,
        // and it checks the graphic again in case it is gone.
        const Ref<SkeletonGraphic> graphic = show.skeletonGraphic;
        const std::string clip = show.animationName;
        Scheduler::Instance()->CallMethodWithDelay(
            this,
            [this, graphic, clip] {
                if (!graphic) return;
                graphic->sceneObject->SetActive(true);
                graphic->SetEnabled(true);
                SkeletonUtility::SafeSetAnimation(graphic.Get(), clip, 0, false);
                if (const AnimationInfo* idle = FindIdle(graphic.Get()))
                    SkeletonUtility::SafeAddAnimation(graphic.Get(), idle->animationName, 0, true);
            },
            show.delay);
    }
}

// Goes straight to the idle loops, without the show clips or their delays. A graphic without an
// animation state is logged and passed over, and the rest still start.
void RoomObjectAnimationHandler::SetObjectsShownState() {
    if (objectsAnimator) objectsAnimator->SetTrigger(ShownObjects);
    for (const AnimationInfo& idle : idleAnimationInfo) {
        if (!idle.skeletonGraphic) continue;
        idle.skeletonGraphic->sceneObject->SetActive(true);
        idle.skeletonGraphic->SetEnabled(true);
        if (idle.skeletonGraphic->GetAnimationState() == nullptr) {
            CustomDebug::LogFormat("Skeleton asset {0} corrupted!", idle.skeletonGraphic->sceneObject->name);
            continue;
        }
        SkeletonUtility::SafeSetAnimation(idle.skeletonGraphic.Get(), idle.animationName, 0, true);
    }
}

void RoomObjectAnimationHandler::ApplyRoomCompleteState() {
    for (SceneObject* object : disableOnComplteteObjects) SetObjectActive(object, false);
}

void UiMansionRoomObject::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("objectType", objectType);
    visit("animationHandler", animationHandler);
}

int UiMansionRoomObject::CurrentUpdates() const {
    return Mansion().FindMansionRoomObjectUpgrades(roomIndex, objectType);
}

int UiMansionRoomObject::NeededUpdates() const {
    return Rooms().FindObjectTotalUpgrades(objectType);
}

// 2 of 5 steps give 0.4, while 6 of 5 give 1.2, which is logged and cut to 1. A type with no
// needed count answers 0 instead of dividing by zero.
float UiMansionRoomObject::CompletedProgress() const {
    const int needed = NeededUpdates();
    if (needed <= 0) return 0.0f;
    const float progress = static_cast<float>(CurrentUpdates()) / static_cast<float>(needed);
    if (progress > 1.0f) CustomDebug::Log("Logical error of progress calculating.");
    return std::clamp(progress, 0.0f, 1.0f);
}

bool UiMansionRoomObject::WasRoomCompleted() const {
    return Mansion().WasRoomCompleted(roomIndex);
}

// Falls back to the object's own transform when there is no hammer button, so that effects and
// reward positions still have a place to use.
Transform* UiMansionRoomObject::ButtonTransform() const {
    HammerControl* hammer = animationHandler ? animationHandler->Hammer() : nullptr;
    return hammer != nullptr && hammer->hammerButton ? hammer->hammerButton->transform : transform;
}

void UiMansionRoomObject::Initialize(int room, UiMansionSwipe* pages, int order) {
    roomIndex = room;
    canvasOrder = order;
    swipe = pages;
    // Noted before Refresh, so that an object already complete at this point is put in place
    // without its show animation.
    wasCompleted = IsCompleted();
    if (swipe) {
        swipe->OnSwipeBegin.Add(this, &UiMansionRoomObject::Swipe_OnSwipeBegin);
        swipe->OnSwipeEnd.Add(this, &UiMansionRoomObject::Swipe_OnSwipeEnd);
    }
    Refresh();
}

// Brings the object in line with the stored count. The first call that finds a new completion
// hides the hammer and plays the show animation, then sets wasCompleted, so later calls only
// restore the finished state. For an object going from 4 to 5 of 5, the Refresh in UpgradeObject
// animates and the next one does not.
void UiMansionRoomObject::Refresh() {
    if (IsCompleted()) {
        if (animationHandler) {
            if (wasCompleted) {
                animationHandler->SetHammerHidden();
                animationHandler->SetObjectsShownState();
            } else {
                wasCompleted = true;
                animationHandler->HideHammer();
                animationHandler->PlayShowObjectsAnimation();
            }
        }
        ApplyCompletedState();
    }
    // The button, bar and text belong to the hammer; an object without one has already shown its
    // completion above.
    HammerControl* hammer = animationHandler ? animationHandler->Hammer() : nullptr;
    if (hammer == nullptr) return;
    if (hammer->hammerButton) hammer->hammerButton->SetInteractable(!IsCompleted());
    if (hammer->fillImage) hammer->fillImage->fillAmount = CompletedProgress();
    if (hammer->progressText) hammer->progressText->SetText(fmt::format("{}/{}", CurrentUpdates(), NeededUpdates()));
}

void UiMansionRoomObject::Deinitialize() {
    if (swipe) {
        swipe->OnSwipeBegin.RemoveAll(this);
        swipe->OnSwipeEnd.RemoveAll(this);
    }
    if (animationHandler) animationHandler->Deinitialize();
    FinishTutorialFinger();
    Tweens::Kill(this);
}

// Calls should alternate with DeinitializeButtons, which takes the listener off again.
void UiMansionRoomObject::InitializeButtons() {
    HammerControl* hammer = animationHandler ? animationHandler->Hammer() : nullptr;
    if (hammer != nullptr && hammer->hammerButton)
        hammer->hammerButton->OnClick.Add(this, &UiMansionRoomObject::UpgradeButton_OnClick);
}

void UiMansionRoomObject::DeinitializeButtons() {
    HammerControl* hammer = animationHandler ? animationHandler->Hammer() : nullptr;
    if (hammer != nullptr && hammer->hammerButton) hammer->hammerButton->OnClick.RemoveAll(this);
}

// The marks that let a level's result bring the player here are for the object's next step, so completing one clears
// them all; they are saved at once, as the room may not complete now.
void UiMansionRoomObject::UpgradeObject() {
    PlayerMansionData& mansion = Mansion();
    mansion.UpgradeMansionRoomObject(roomIndex, objectType);
    // The step is stored before this is read, so the last one is seen here: an object at 4 of 5 is
    // now at 5 / 5 = 1.
    if (CompletedProgress() >= 1.0f) {
        if (PlayerRoomData* room = mansion.FindMansionRoomData(roomIndex)) room->UnmarkAllObjectsUpgradeHardEntered();
        mansion.SaveData();
        // MansionRoom pays the reward and may mark the room completed in here, so the Refresh
        // below already sees that mark. wasCompleted is still false by then, which makes that
        // Refresh play the object's appearance.
        OnCompleted.Raise(this);
    }
    if (animationHandler) animationHandler->PlayUpgradeAnimation();
    Refresh();
}

void UiMansionRoomObject::PlayShakeAnimation() {
    if (animationHandler) animationHandler->PlayNonUpgradeAnimation();
}

void UiMansionRoomObject::SetDisabledState() {
    if (animationHandler) animationHandler->SetDisabledState();
}

void UiMansionRoomObject::PlayShowAnimation() {
    if (animationHandler) animationHandler->ShowHammer();
}

// Depends on the room's stored mark and not on this object's progress, so MansionRoom sets the
// mark first and then calls this for each object.
void UiMansionRoomObject::ApplyCompletedState() {
    if (animationHandler && WasRoomCompleted()) animationHandler->ApplyRoomCompleteState();
}

void UiMansionRoomObject::StartTutorialFinger() {
    HammerControl* hammer = animationHandler ? animationHandler->Hammer() : nullptr;
    if (hammer != nullptr) SetObjectActive(hammer->tutorialRoot.Get(), true);
}

void UiMansionRoomObject::FinishTutorialFinger() {
    HammerControl* hammer = animationHandler ? animationHandler->Hammer() : nullptr;
    if (hammer != nullptr) SetObjectActive(hammer->tutorialRoot.Get(), false);
}

// Hammers leave while the pages move and return when they stop. A completed object is left out,
// since HideHammer also switches off the idle graphics that it now shows.
void UiMansionRoomObject::Swipe_OnSwipeBegin() {
    if (!IsCompleted() && animationHandler) animationHandler->HideHammer();
}

void UiMansionRoomObject::Swipe_OnSwipeEnd() {
    if (!IsCompleted() && animationHandler) animationHandler->ShowHammer();
}

void ShooterAnimationHandler::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("previewAnimator", previewAnimator);
    visit("previewButton", previewButton);
    visit("characterAnimation", characterAnimation);
    visit("showAnimation", showAnimation);
    visit("idleAnimation", idleAnimation);
    visit("isCharacterSeparateAnimation", isCharacterSeparateAnimation);
    visit("additionalAnimation", additionalAnimation);
    visit("additionalAnimationName", additionalAnimationName);
}

// Does nothing for a character without a separate animation, so the show and hide methods below
// can call it in either case.
void ShooterAnimationHandler::SetCharacterEnabled(bool isEnabled) {
    if (!isCharacterSeparateAnimation || !characterAnimation) return;
    characterAnimation->sceneObject->SetActive(isEnabled);
    characterAnimation->SetEnabled(isEnabled);
}

void ShooterAnimationHandler::SetPreviewButtonEnabled(bool isEnabled) {
    if (previewButton) previewButton->SetInteractable(isEnabled);
}

void ShooterAnimationHandler::SetTrigger(std::string_view trigger) {
    if (previewAnimator) previewAnimator->SetTrigger(trigger);
}

void ShooterAnimationHandler::PlayAdditional() {
    if (additionalAnimation && !additionalAnimationName.empty())
        SkeletonUtility::SafeSetAnimation(additionalAnimation.Get(), additionalAnimationName, 0, true);
}

// An empty idle name leaves the character's current clip running.
void ShooterAnimationHandler::ShowCharacterImmediately() {
    SetCharacterEnabled(true);
    SetPreviewButtonEnabled(false);
    SetTrigger(HiddenTrigger);
    if (!idleAnimation.empty() && characterAnimation)
        SkeletonUtility::SafeSetAnimation(characterAnimation.Get(), idleAnimation, 0, true);
    PlayAdditional();
}

void ShooterAnimationHandler::ShowCharacter() {
    SetCharacterEnabled(true);
    SetPreviewButtonEnabled(false);
    SetTrigger(HideTrigger);
    if (characterAnimation) SkeletonUtility::SafeSetAnimation(characterAnimation.Get(), showAnimation, 0, true);
    PlayAdditional();
}

void ShooterAnimationHandler::ShowPreviewImmediately() {
    SetCharacterEnabled(false);
    SetPreviewButtonEnabled(true);
    SetTrigger(ShownTrigger);
}

void ShooterAnimationHandler::ShowPreview() {
    SetCharacterEnabled(false);
    SetPreviewButtonEnabled(true);
    SetTrigger(ShowTrigger);
}

void ShooterAnimationHandler::HidePreview() {
    SetCharacterEnabled(false);
    SetPreviewButtonEnabled(false);
    SetTrigger(HideTrigger);
}

// Unlike HidePreview, this leaves the character alone. Refresh relies on that: it calls this right
// after ShowCharacter, and switching the character off here would undo it.
void ShooterAnimationHandler::HidePreviewImmediately() {
    SetPreviewButtonEnabled(false);
    SetTrigger(HiddenTrigger);
    if (previewButton) previewButton->sceneObject->SetActive(false);
}

void ShooterAnimationHandler::HideAllImmediately() {
    SetTrigger(HiddenTrigger);
    SetPreviewButtonEnabled(false);
    SetCharacterEnabled(false);
}

void UiMansionRoomShooter::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("previewIconImage", previewIconImage);
    visit("shooterSkinType", shooterSkinType);
    visit("animationHandler", animationHandler);
    visit("animationEffectsPlayer", animationEffectsPlayer);
    visit("appearFxRoot", appearFxRoot);
}

bool UiMansionRoomShooter::IsBought() const {
    return GameServices::Instance()->ShopService()->ShooterSkins()->IsBought(shooterSkinType);
}

void UiMansionRoomShooter::Initialize(bool isCompleted, UiMansionSwipe* pages) {
    if (previewIconImage) {
        // A skin without a preview in the settings keeps the image's present sprite. The native
        // size comes from the sprite, so it is set after it.
        if (const Ref<Sprite> preview = Rooms().GetPreviewSprite(shooterSkinType)) {
            previewIconImage->sprite = preview;
            previewIconImage->SetNativeSize();
        }
    } else {
        CustomDebug::Log("Missing preview icon image reference in: " + sceneObject->name);
    }
    wasCompleted = isCompleted;
    swipe = pages;
    if (swipe) {
        swipe->OnSwipeBegin.Add(this, &UiMansionRoomShooter::Swipe_OnSwipeBegin);
        swipe->OnSwipeEnd.Add(this, &UiMansionRoomShooter::Swipe_OnSwipeEnd);
    }
    for (const auto& player : animationEffectsPlayer) {
        if (player) player->Initialize();
    }
}

// Chooses between three states: nothing while the room is unfinished, the character once its skin
// is bought, and otherwise the preview. wasCompleted picks the animated or the immediate form. A
// room finished on this page calls ShowCharacter with its effect on the first Refresh and
// ShowCharacterImmediately on the next; one complete at Initialize takes the immediate form from
// the start.
void UiMansionRoomShooter::Refresh(bool isCompleted) {
    if (!animationHandler) return;
    if (!isCompleted) return animationHandler->HideAllImmediately();
    if (IsBought()) {
        if (wasCompleted) return animationHandler->ShowCharacterImmediately();
        animationHandler->ShowCharacter();
        animationHandler->HidePreviewImmediately();
        wasCompleted = true;
        EffectManager::Instance()->PlaySystemOnce(EffectKeys::FxGUICottageCharAppear, {}, {}, appearFxRoot.Get(),
                                                  TransformMode::Local);
        return;
    }
    if (wasCompleted) return animationHandler->ShowPreviewImmediately();
    animationHandler->ShowPreview();
    wasCompleted = true;
}

void UiMansionRoomShooter::Deinitialize() {
    for (const auto& player : animationEffectsPlayer) {
        if (player) player->Deinitialize();
    }
    if (swipe) {
        swipe->OnSwipeBegin.RemoveAll(this);
        swipe->OnSwipeEnd.RemoveAll(this);
    }
}

// Only a preview moves with the swipe: a bought character stays in view, and an unfinished room
// has nothing to hide. Swipe_OnSwipeEnd tests the same conditions, so each preview hidden here can
// return.
void UiMansionRoomShooter::Swipe_OnSwipeBegin() {
    if (!IsBought() && wasCompleted && animationHandler) animationHandler->HidePreview();
}

void UiMansionRoomShooter::Swipe_OnSwipeEnd() {
    if (!IsBought() && wasCompleted && animationHandler) animationHandler->ShowPreview();
}

}  // namespace Inkvale
