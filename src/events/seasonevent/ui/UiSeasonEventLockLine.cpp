/*
 * Moves the lock line up and down the track and plays the animations, effects and sounds of its
 * lock. Initialize stores the row height, the offset and the visual settings, so it must run
 * before an index is turned into a position or an animated move begins. An animated move sends the
 * hide trigger, slides the roots after a delay, and sends the show trigger when the slide ends.
 * The slides belong to this object in Tweens, which lets a new move complete the old one and
 * Deinitialize kill what still runs.
 */
#include "events/seasonevent/ui/UiSeasonEventLockLine.h"

#include "engine/animation/animator/Animator.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/base/Fields.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/RectTransform.h"
#include "events/seasonevent/SeasonEventLinks.h"
#include "events/seasonevent/SeasonEventVisualSettings.h"
#include "events/seasonevent/ui/SeasonEventUi.h"
#include "presentation/sound/SoundManager.h"

namespace Inkvale {

void UiSeasonEventLockLine::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("lockLineRoots", lockLineRoots);
    visit("lockBackground", lockBackground);
    visit("lockBackgroundAdditionalHeight", lockBackgroundAdditionalHeight);
    visit("animator", animator);
    visit("lockSkeletonAnimation", lockSkeletonAnimation);
    visit("fxRoot", fxRoot);
}

// Animation clips reach these methods by the quoted names, so renaming a method is free while
// changing a string cuts off the clips that use it.
void UiSeasonEventLockLine::ClipMethods(ClipCall& call) {
    call.Offer("PlayFx", this, &UiSeasonEventLockLine::PlayFx);
    call.Offer("PlaySfx", this, &UiSeasonEventLockLine::PlaySfx);
    call.Offer("PlayAnimation", this, &UiSeasonEventLockLine::PlayAnimation);
}

void UiSeasonEventLockLine::Initialize(float rowHeight, float offset) {
    elementsHeight = rowHeight;
    topOffset = offset;
    settings = SeasonEventLinks::Get().seasonEventVisualSettings.Get();
    isFxEnabled = true;
}

void UiSeasonEventLockLine::Deinitialize() {
    Tweens::Kill(this);
}

// The offset is flipped and enlarged for index 0 and added as it is for the rest. With rows of 100
// and an offset of 10, index 0 gives -12, index 1 gives 110 and index 3 gives 310.
float UiSeasonEventLockLine::CalculateTargetPositionY(int index) const {
    return elementsHeight * static_cast<float>(index) + (index == 0 ? topOffset * -1.2f : topOffset);
}

void UiSeasonEventLockLine::SetPositionByIndex(int index, bool isImmediately) {
    SetPosition(CalculateTargetPositionY(index), isImmediately, ShowKey, HideKey);
}

void UiSeasonEventLockLine::SetPosition(float targetPositionY, bool isImmediately, std::string_view showAnimationKey,
                                        std::string_view hideAnimationKey) {
    if (isImmediately) {
        if (animator) animator->SetTrigger(ForceShowKey);
        for (RectTransform* root : lockLineRoots) {
            if (root == nullptr) continue;
            const Vector2 position = root->AnchoredPosition();
            root->SetAnchoredPosition({position.x, targetPositionY});
        }
        return;
    }
    // Moves still running are finished before the positions are read below, since those positions
    // become the begin values of the new move.
    Tweens::Complete(this);
    if (animator) animator->SetTrigger(hideAnimationKey);
    // The callback runs after this call has returned, when the caller's view may point at nothing,
    // so the key is kept as a string.
    const std::string showKey(showAnimationKey);
    const bool isTutorial = hideAnimationKey == ShortHideKey;
    for (RectTransform* root : lockLineRoots) {
        if (root == nullptr) continue;
        VectorAnimation move = settings->lockLineMoveAnimation;
        // The hide key also picks the delay: ShortHide asks for the tutorial one.
        move.SetupDelay(settings->GetLockLineMoveDelayAfterAnimation(isTutorial));
        const Vector2 position = root->AnchoredPosition();
        move.SetupBeginValue(Vector3(position, 0.0f));
        // The x of the root is both begin and end, so roots in different columns slide straight up
        // or down.
        move.SetupEndValue(Vector3(position.x, targetPositionY, 0.0f));
        const Ref<RectTransform> target = root;
        move.Play({this,
                   [target](Vector3 value) {
                       if (target) target->SetAnchoredPosition({value.x, value.y});
                   }},
                  this,
                  {this,
                   [this, showKey] {
                       if (animator) animator->SetTrigger(showKey);
                   }})
            .OnStart({this, [] { SoundManager::Instance()->PlayOneShot("challenge_progressbar_vertical"); }});
    }
}

// SetPosition sends the roots to one height, so the first one present answers for them; with none
// the answer is 0.
float UiSeasonEventLockLine::PositionY() const {
    for (RectTransform* root : lockLineRoots) {
        if (root != nullptr) return root->AnchoredPosition().y;
    }
    return 0.0f;
}

// The shade never gets shorter than the canvas. With a canvas of 1200 and 50 extra, a value of 800
// gives 1250 and a value of 2000 gives 2050.
void UiSeasonEventLockLine::SetupLockBackgroundHeight(float value) {
    if (!lockBackground) return;
    lockBackground->SetSize(Axis::Vertical,
                            std::max(value, SeasonEventUi::CanvasHeight(*transform)) + lockBackgroundAdditionalHeight);
}

RectTransform* UiSeasonEventLockLine::IconLockRoot() const {
    return lockSkeletonAnimation ? &lockSkeletonAnimation->GetRectTransform() : nullptr;
}

void UiSeasonEventLockLine::PlayAnimation(const std::string& anim) {
    if (lockSkeletonAnimation && lockSkeletonAnimation->GetAnimationState())
        lockSkeletonAnimation->GetAnimationState()->SetAnimation(0, anim, false);
}

void UiSeasonEventLockLine::PlayUnlockFx() {
    PlayFx("FxGUISeasonPassLineLockTrailShine");
}

// The switch covers clip calls and PlayUnlockFx alike, as both come through here; PlaySfx does not
// look at it.
void UiSeasonEventLockLine::PlayFx(const std::string& fxKey) {
    if (isFxEnabled) SeasonEventUi::PlayFxOnce(fxKey, fxRoot ? fxRoot.Get() : transform);
}

void UiSeasonEventLockLine::PlaySfx(const std::string& key) {
    SoundManager::Instance()->PlaySound(key, 1.0f);
}

}  // namespace Inkvale
