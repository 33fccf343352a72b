/*
 * Builds one behaviour for each look when the screen is initialised and keeps at most one of them
 * enabled, chosen from the level's progress and context. `RefreshVisual` makes the swap, both at
 * the end of `Initialize` and when an animation clip calls it, so `SwitchState` only sets a
 * trigger. The music started by `Show` is stopped by the leaving transition or by `Deinitialize`.
 */
#include "ui/level/result/ResultScreen.h"

#include "core/keys/AudioKeys.h"
#include "core/level/ILevelEnvironment.h"
#include "core/services/GameServices.h"
#include "engine/animation/animator/Animator.h"
#include "engine/base/Fields.h"
#include "foundation/scheduling/Scheduler.h"
#include "levels/environment/LevelProgress.h"
#include "levels/transition/FromLevelToLevel.h"
#include "presentation/sound/SoundManager.h"
#include "ui/level/result/ResultBonusCompleteBehaviour.h"
#include "ui/level/result/ResultBossCompleteBehaviour.h"
#include "ui/level/result/ResultLiveOpsCompleteBehaviour.h"
#include "ui/level/result/ResultLiveOpsProposalEndCompleteBehaviour.h"

namespace Inkvale {

void ResultScreen::Fields(FieldVisitor& visit) {
    AnimatorScreen::Fields(visit);
    visit("loseData", loseData);
    visit("pauseData", pauseData);
    visit("skinData", skinData);
    visit("levelCompleteData", levelCompleteData);
    visit("levelCompleteSoundDelay", levelCompleteSoundDelay);
}

void ResultScreen::ClipMethods(ClipCall& call) {
    AnimatorScreen::ClipMethods(call);
    // Clips find the method by this string, so it must stay equal to the name they call.
    call.Offer("RefreshVisual", this, &ResultScreen::RefreshVisual);
}

void ResultScreen::Initialize(ViewCallbacks callbacks) {
    using enum ResultScreenState;
    AnimatorScreen::Initialize(std::move(callbacks));
    // Each state that `DefineState` returns needs an entry here, since `at` in `RefreshVisual`
    // throws for a missing key. The last five looks share `levelCompleteData` and so the same
    // objects on the screen.
    behaviours = {
        {Lose, Make<ResultLoseBehaviour>(loseData, this)},
        {Paused, Make<ResultPauseBehaviour>(pauseData, this)},
        {CanClaimSkin, Make<ResultClaimSkinBehaviour>(skinData, this)},
        {LevelComplete, Make<ResultCommonCompleteBehaviour>(levelCompleteData, this)},
        {BonusComplete, Make<ResultBonusCompleteBehaviour>(levelCompleteData, this)},
        {BossComplete, Make<ResultBossCompleteBehaviour>(levelCompleteData, this)},
        {LiveopsComplete, Make<ResultLiveOpsCompleteBehaviour>(levelCompleteData, this)},
        {LiveopsProposalEnd, Make<ResultLiveOpsProposalEndCompleteBehaviour>(levelCompleteData, this)},
    };
    RefreshVisual();
}

void ResultScreen::Deinitialize() {
    AnimatorScreen::Deinitialize();
    if (currentBehaviour) currentBehaviour->Deinitialize();
    // Drops the delayed jingle, which would otherwise still play if the screen closed before its
    // delay ran out.
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
    SoundManager::Instance()->StopSound(soundGuid);
}

void ResultScreen::Show() {
    AnimatorScreen::Show();
    Scheduler::Instance()->CallMethodWithDelay(
        this, [] { SoundManager::Instance()->PlayOneShot(AudioKeys::Ui::POPUP_LEVEL_COMPLETE); },
        levelCompleteSoundDelay);
    soundGuid = SoundManager::Instance()->PlaySound(AudioKeys::Music::MUSIC_LOOP_POPUP_WAITING, 1.0f, true);
}

void ResultScreen::RefreshVisual() {
    const ILevelEnvironment& environment = *GameServices::Instance()->LevelEnvironment();
    const ResultScreenState newState =
        ResultScreenStateExtension::DefineState(environment.Progress(), environment.Context());
    // An unchanged state leaves the look alone, so a repeated call does not enable it twice and
    // bind its buttons again.
    if (newState == state) return;
    // The old look goes before the new one comes, because the two may work on the same objects.
    if (currentBehaviour) currentBehaviour->Disable();
    state = newState;
    currentBehaviour = behaviours.at(state);
    currentBehaviour->Enable();
}

void ResultScreen::SwitchState(std::string_view animationTrigger) {
    mainAnimator->SetTrigger(animationTrigger);
}

void ResultScreen::LoadModeHideAction() {
    // `exchange` sets the flag and answers its former value, so the first call passes and later
    // ones return here.
    if (std::exchange(isLeaving, true)) return;
    currentBehaviour->DeinitializeButtons();
    FromLevelToLevel::PlayTransition({this, &ResultScreen::Transition_OnShown});
}

void ResultScreen::Transition_OnShown() {
    SoundManager::Instance()->StopSound(soundGuid);
    HideImmediately();
}

}  // namespace Inkvale
