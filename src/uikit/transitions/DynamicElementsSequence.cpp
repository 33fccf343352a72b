/*
 * Plays the show, hide and idle transitions of an item as lists of delayed element tweens, with an
 * optional fade of a canvas group. Show and hide each work out how long their parts take, start
 * them, and schedule a delayed call to report the end. Those waits and the fades carry this object
 * as their id, so they can be cancelled together. The element tweens are not given that id here
 * and are stopped through the elements themselves.
 */
#include "uikit/transitions/DynamicElementsSequence.h"

#include "engine/animation/tween/Tweens.h"
#include "engine/base/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "uikit/animation/DynamicElement.h"

namespace Inkvale::UiKit {

void DynamicElementDelay::Fields(FieldVisitor& visit) {
    visit("animationTween", animationTween);
    visit("delay", delay);
    visit("loops", loops);
}

void DynamicElementsSequence::Fields(FieldVisitor& visit) {
    UiItemTransition::Fields(visit);
    visit("canPlayShowDynamic", canPlayShowDynamic);
    visit("showDelay", showDelay);
    visit("showDynamicElementDelays", showDynamicElementDelays);
    visit("canPlayHideDynamic", canPlayHideDynamic);
    visit("hideDelay", hideDelay);
    visit("hideDynamicElementDelays", hideDynamicElementDelays);
    visit("canPlayIdleDynamic", canPlayIdleDynamic);
    visit("idleDelay", idleDelay);
    visit("idleDynamicElementDelays", idleDynamicElementDelays);
    visit("canUseFade", canUseFade);
    visit("fadeTime", fadeTime);
    visit("hideFadeDelay", hideFadeDelay);
    visit("canvasGroup", canvasGroup);
}

// Prepares the elements of all three lists, whichever transitions are enabled, before one of them
// can be played. Entries without a tween are allowed and skipped, here and in the other loops.
void DynamicElementsSequence::Awake() {
    for (const auto* list : {&showDynamicElementDelays, &hideDynamicElementDelays, &idleDynamicElementDelays})
        for (const DynamicElementDelay& entry : *list)
            if (entry.animationTween) entry.animationTween->Initialize();
}

void DynamicElementsSequence::OnDisable() {
    // Cancels the waits and fades still pending, so that none of them reports an end for a
    // disabled object.
    Tweens::Kill(this);
    UiItemTransition::OnDisable();
}

// The elements run side by side, so the result is the latest end and not a sum. With a sequence
// delay of 0.5, an entry with delay 0.2, duration 1 and 2 loops ends at 2.7, one with delay 1,
// duration 0.3 and 1 loop ends at 1.8, and the result is 2.7.
float DynamicElementsSequence::CalculateSequenceDelay(const std::vector<DynamicElementDelay>& list,
                                                      float sequenceDelay) {
    float longest = 0;
    for (const DynamicElementDelay& entry : list) {
        if (entry.loops < 1 || !entry.animationTween) continue;
        longest = std::max(longest, entry.delay + sequenceDelay +
                                        entry.animationTween->FullDuration() * static_cast<float>(entry.loops));
    }
    return longest;
}

// The return value is a constant 0. Callers take their waiting time from CalculateSequenceDelay.
float DynamicElementsSequence::RunSequence(const std::vector<DynamicElementDelay>& list, float sequenceDelay) {
    for (const DynamicElementDelay& entry : list) {
        if (!entry.animationTween) continue;
        // Sets the start value at once, so that an element does not stand at its old value during
        // the delay and then jump.
        entry.animationTween->ForceSetTargetValue(AnimationTargetValueType::Start);
        const Tween tween = entry.animationTween->Animate(AnimationTargetValueType::Target);
        // A loop count of 0 is one round.
        tween.SetLoops(entry.loops == 0 ? 1 : entry.loops).SetDelay(entry.delay + sequenceDelay);
    }
    return 0;
}

// Leaves out the hide list, because PlayHideTransition may already have started it when it calls
// this.
void DynamicElementsSequence::StopSequence() {
    for (const auto* list : {&showDynamicElementDelays, &idleDynamicElementDelays})
        for (const DynamicElementDelay& entry : *list)
            if (entry.animationTween) entry.animationTween->Stop();
}

void DynamicElementsSequence::PlayShowTransition() {
    float wait = 0;
    if (canPlayShowDynamic) {
        wait = std::max(0.0f, CalculateSequenceDelay(showDynamicElementDelays, showDelay));
        RunSequence(showDynamicElementDelays, showDelay);
    }
    if (canUseFade) {
        ShowFadeTransition();
        // The longer part decides: with elements that take 2.7 and a fade of 0.3, the wait stays
        // 2.7.
        wait = std::max(wait, fadeTime);
    }
    // Idle does not count towards the wait. Its delay runs from the start of the show, so it has
    // to cover the show's length if the idle motion is to follow it.
    if (canPlayIdleDynamic) RunSequence(idleDynamicElementDelays, idleDelay);
    Tweens::DelayedCall(wait, {this, &DynamicElementsSequence::OnShown}).SetId(this);
}

void DynamicElementsSequence::ShowFadeTransition() {
    // With no group there is nothing to fade, and the delayed call in PlayShowTransition still
    // reports the end.
    if (!canvasGroup) return;
    Tweens::Fade(canvasGroup, 1, fadeTime)
        .SetId(this)
        .SetUnscaled()
        .OnComplete({this, &DynamicElementsSequence::OnShown});
}

void DynamicElementsSequence::PlayHideTransition() {
    float wait = 0;
    if (canPlayHideDynamic) {
        wait = std::max(0.0f, CalculateSequenceDelay(hideDynamicElementDelays, hideDelay));
        RunSequence(hideDynamicElementDelays, hideDelay);
    }
    if (canUseFade) {
        Tweens::DelayedCall(hideFadeDelay, {this, &DynamicElementsSequence::HideFadeTransition}).SetId(this);
        // The fade starts late, so its delay counts too: a delay of 0.5 and a fade of 0.3 need a
        // wait of at least 0.8.
        wait = std::max(wait, fadeTime + hideFadeDelay);
    }
    StopSequence();
    Tweens::DelayedCall(wait, {this, &DynamicElementsSequence::OnHidden}).SetId(this);
}

// Runs from a delayed call, so disabling the object during that delay means the fade never starts.
void DynamicElementsSequence::HideFadeTransition() {
    if (!canvasGroup) return;
    Tweens::Fade(canvasGroup, 0, fadeTime)
        .SetId(this)
        .SetUnscaled()
        .OnComplete({this, &DynamicElementsSequence::OnHidden});
}

}  // namespace Inkvale::UiKit
