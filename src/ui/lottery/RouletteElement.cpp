/*
 * Plays out the opening of one lottery chest, for free or after a video. Both ways end in
 * PlayOpenAnimation, which blocks input, runs the skeleton clip and hands over to
 * OpenAnimation_OnComplete, where input returns, the sound plays and the suitcase effect is
 * scheduled. Input is switched off and on with this chest as the key, so each path out of the
 * opening, teardown included, must switch it on again with the same key.
 */
#include "ui/lottery/RouletteElement.h"

#include "ads/AdPlaceKeys.h"
#include "core/input/EventSystemController.h"
#include "core/keys/AudioKeys.h"
#include "core/keys/EffectKeys.h"
#include "engine/animation/animator/Animator.h"
#include "engine/base/Fields.h"
#include "engine/scene/Transform.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/text/UiText.h"
#include "engine/ui/graphics/Image.h"
#include "foundation/scheduling/Scheduler.h"
#include "gameflow/proposal/rewards/CurrencyReward.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/sound/SoundManager.h"

namespace Inkvale::Ui {

void RouletteElement::Fields(FieldVisitor& visit) {
    UiRewardElement::Fields(visit);
    visit("receivedCurrencyText", receivedCurrencyText);
    visit("skinImages", skinImages);
    visit("animator", animator);
    visit("skeletonGraphics", skeletonGraphics);
    visit("openSkeletonAnimation", openSkeletonAnimation);
    visit("fxReceivedRoot", fxReceivedRoot);
    visit("fxSuitReceivedDelay", fxSuitReceivedDelay);
    visit("fxSuitReceivedRoot", fxSuitReceivedRoot);
}

// The reward may be null, as the screen passes on whatever its draw gave. The base is initialized
// even then, but the text and the skins keep their look.
void RouletteElement::Initialize(std::shared_ptr<RewardData> reward) {
    UiRewardElement::Initialize(reward);
    if (!reward) return;
    if (const auto* currency = dynamic_cast<const CurrencyReward*>(reward.get()); currency && receivedCurrencyText)
        receivedCurrencyText->SetText(currency->UiPlusRewardText());
    // A reward without a sprite leaves the images as they are. The native size is set after the
    // sprite because it is taken from it.
    if (const Ref<Sprite> sprite = reward->GetUiSprite()) {
        for (Image* image : skinImages) {
            image->sprite = sprite;
            image->SetNativeSize();
        }
    }
}

void RouletteElement::Deinitialize() {
    // Drops a suitcase effect that still waits for its delay, so it cannot fire on a chest that is
    // gone.
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
    // A chest torn down while it opens must not leave the screens deaf.
    EventSystemController::SetSystemEnabled(true, this);
    UiRewardElement::Deinitialize();
}

void RouletteElement::PlayMoveupAnimation() {
    if (animator) animator->SetTrigger(MoveUpAnimation);
}

// The icon is taken to be where the receive effect plays. The screen uses this point as the start
// of the currency's flight.
Vector3 RouletteElement::RewardIconPosition() const {
    return fxReceivedRoot->Position();
}

std::string RouletteElement::AdsPlacement() const {
    return AdsVideoPlaceKeys::Roulette;
}

void RouletteElement::OnFreeReceived() {
    ReceiveReward(RecievePlacement::Free);
    if (animator) animator->SetTrigger(FreeReceiveTrigger);
    PlayOpenAnimation();
}

void RouletteElement::OnReceivedFromVideo() {
    ReceiveReward(RecievePlacement::ForVideo);
    if (animator) animator->SetTrigger(VideoReceiveTrigger);
    EffectManager::Instance()->PlaySystemOnce(EffectKeys::FxGUIButtonBuyClick, {}, {}, fxReceivedRoot,
                                              TransformMode::Local, MonitorEffectType::LevelUnload);
    PlayOpenAnimation();
}

// Input stays off until the clip completes. With no valid skeleton, or no track entry, nothing
// would ever report completion, so the completion step is called directly and input returns at
// once.
void RouletteElement::PlayOpenAnimation() {
    EventSystemController::SetSystemEnabled(false, this);
    Ref<TrackEntry> entry;
    if (skeletonGraphics && skeletonGraphics->IsValid())
        entry = skeletonGraphics->GetAnimationState()->SetAnimation(0, openSkeletonAnimation, false);
    if (entry) {
        entry->OnComplete.Add(this, &RouletteElement::OpenAnimation_OnComplete);
    } else {
        OpenAnimation_OnComplete(nullptr);
    }
}

// A null entry means that no clip was played and there is no subscription to remove.
void RouletteElement::OpenAnimation_OnComplete(TrackEntry* entry) {
    if (entry != nullptr) entry->OnComplete.RemoveAll(this);
    EventSystemController::SetSystemEnabled(true, this);
    SoundManager::Instance()->PlayOneShot(AudioKeys::Ui::CHESTOPEN);
    // The delayed call is bound to this chest, which lets Deinitialize cancel it by target.
    Scheduler::Instance()->CallMethodWithDelay(this, {this, &RouletteElement::PlaySuitcaseFx}, fxSuitReceivedDelay);
}

void RouletteElement::PlaySuitcaseFx() {
    EffectManager::Instance()->PlaySystemOnce(EffectKeys::FxGUISuitcaseOpen, {}, {}, fxSuitReceivedRoot,
                                              TransformMode::Local, MonitorEffectType::LevelUnload);
}

}  // namespace Inkvale::Ui
