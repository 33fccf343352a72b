/*
 * Drives one look through its animator. Show listens for the end of the hide state, a gradual Hide
 * stores its callback and sets the trigger, and the end event then calls Hide again as an
 * immediate one. Both ways of hiding thus finish with the same cleanup, deactivation and callback.
 */
#include "targets/bubbles/SpeechBubbleRuntimeHandler.h"

#include "engine/animation/animator/Animator.h"
#include "engine/base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "presentation/views/HideState.h"

namespace Inkvale {

namespace {

constexpr std::string_view StartAnimation = "LoserBubbleShow";
constexpr std::string_view ShowTrigger = "Show";
constexpr std::string_view HideTrigger = "Hide";

}  // namespace

void SpeechBubbleRuntimeHandler::Fields(FieldVisitor& visit) {
    Component::Fields(visit);
    visit("mainAnimator", mainAnimator);
}

void SpeechBubbleRuntimeHandler::Deinitialize() {
    ReleaseHideState();
    delayedCallback = nullptr;
}

void SpeechBubbleRuntimeHandler::Show() {
    sceneObject->SetActive(true);
    hideStateMachine = mainAnimator->GetBehaviour<HideState>();
    hideStateMachine->Initialize(mainAnimator);
    hideStateMachine->OnHideEnd.AddOnce(this, &SpeechBubbleRuntimeHandler::HideState_OnHideEnd);
    mainAnimator->Play(StartAnimation);
    mainAnimator->SetTrigger(ShowTrigger);
}

void SpeechBubbleRuntimeHandler::Hide(Callback<> onHided, bool isImmediately) {
    if (!isImmediately) {
        delayedCallback = std::move(onHided);
        mainAnimator->SetTrigger(HideTrigger);
        return;
    }

    Deinitialize();
    sceneObject->SetActive(false);
    // Comes last, because the callback may give the whole bubble back to the pool.
    onHided();
}

void SpeechBubbleRuntimeHandler::ReleaseHideState() {
    if (hideStateMachine) hideStateMachine->OnHideEnd.RemoveAll(this);
    hideStateMachine = nullptr;
}

void SpeechBubbleRuntimeHandler::HideState_OnHideEnd() {
    mainAnimator->ResetTrigger(ShowTrigger);
    mainAnimator->ResetTrigger(HideTrigger);
    // The callback is taken out first, since the immediate Hide clears delayedCallback before it
    // calls what it was given.
    Hide(delayedCallback.Take(), true);
}

}  // namespace Inkvale
