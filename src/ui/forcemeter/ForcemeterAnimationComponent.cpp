/*
 * Turns a hit reported by the screen into motion of the machine and into progress events for its
 * listeners. The hit clip runs on track 0, and its first event, if it has the configured name,
 * starts the fill for the stage saved when the hit came. Tweens then move the fill clip on track
 * 1, and the end of a stage plays the segment's clip on track 2 and raises the reward event.
 * Enable has to run first, because the handlers use the settings it loads without a check.
 */
#include "ui/forcemeter/ForcemeterAnimationComponent.h"

#include "core/level/ILevelEnvironment.h"
#include "core/level/LevelContext.h"
#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/skeleton/data/SkeletonClip.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "gameflow/proposal/forcemeter/ForceMeterUiSettings.h"
#include "ui/forcemeter/ForceMeterScreen.h"
#include "ui/forcemeter/ForcemeterLevelObject.h"
#include "ui/forcemeter/ForcemeterRewardElement.h"

namespace Inkvale {

void ForcemeterAnimationComponent::Enable() {
    settings = IngameData::Settings().forceMeterUiSettings.Get();
    ForceMeterScreen::OnShouldPlayHitAnimation.Add(this,
                                                   &ForcemeterAnimationComponent::Screen_OnShouldPlayHitAnimation);
    SkeletonAnimation* skeleton = forcemeter->GetSkeletonAnimation();
    if (skeleton == nullptr || !skeleton->IsValid()) return;
    // Must come before the fill clip is set, since it empties the tracks and would take that clip
    // away too.
    skeleton->GetAnimationState()->ClearTracks();
    fillProgressTracker = PlayAnimation(settings->forcemeterFillProgressName, false, FillAnimationIndex);
    if (fillProgressTracker) {
        fillProgressTracker->timeScale = 0;
        fillProgressTracker->SetTrackTime(0);
    }
}

void ForcemeterAnimationComponent::Disable() {
    ForceMeterScreen::OnShouldPlayHitAnimation.RemoveAll(this);
    if (hitTracker) hitTracker->OnEvent.RemoveAll(this);
    // The fill tweens are played with this component as their target, so this stops them before
    // their end callbacks can raise a reward.
    Tweens::Kill(this);
}

Ref<TrackEntry> ForcemeterAnimationComponent::PlayAnimation(std::string_view name, bool loop, int track) {
    SkeletonAnimation* skeleton = forcemeter->GetSkeletonAnimation();
    if (skeleton == nullptr || skeleton->FindAnimation(name) == nullptr) {
        CustomDebug::Log(std::string("Not found anim data. Name = ").append(name));
        return nullptr;
    }
    return skeleton->GetAnimationState()->SetAnimation(track, name, loop);
}

void ForcemeterAnimationComponent::Screen_OnShouldPlayHitAnimation(int stage) {
    currentIterationIndex = stage;
    // Dropping the earlier entry's handler keeps a late event of that clip from starting a fill
    // with the new stage index.
    if (hitTracker) hitTracker->OnEvent.RemoveAll(this);
    hitTracker = PlayAnimation(settings->FindForcemeterObjectName(stage), false, AnimationIndex);
    if (hitTracker) hitTracker->OnEvent.Add(this, &ForcemeterAnimationComponent::Hit_OnEvent);
}

void ForcemeterAnimationComponent::Hit_OnEvent(TrackEntry* entry, const SkeletonEvent& event) {
    // Only the first event of a hit counts: it starts the fill when it is the fill's event.
    entry->OnEvent.RemoveAll(this);
    if (event.name != settings->forcemeterFillProgressEvent) return;
    const LevelContext* context = GameServices::Instance()->LevelEnvironment()->Context();
    // A scene opened from reward data fills the whole scale; other scenes, and a null context,
    // fill just the stage that was hit.
    context != nullptr && context->isProposalSceneFromRewardData ? FillAll(currentIterationIndex)
                                                                 : FillForcemeter(currentIterationIndex);
}

void ForcemeterAnimationComponent::SetFillTime(float time) {
    if (fillProgressTracker) fillProgressTracker->SetTrackTime(time);
}

void ForcemeterAnimationComponent::FillForcemeter(int stage) {
    const auto finish = [this, stage] {
        PlayReachedAnimation(stage);
        OnShouldApplyReward.Raise(stage);
        OnProgressFinishFill.Raise(stage);
    };
    if (const NumberAnimation* fill = settings->FindTrackTimeAnimation(stage)) {
        fill->Play({this, &ForcemeterAnimationComponent::SetFillTime}, this, {this, finish});
        OnProgressStartFill.Raise(stage);
    } else {
        // Without a tween the stage ends at once, so the start is raised first and listeners still
        // get start before finish.
        OnProgressStartFill.Raise(stage);
        finish();
    }
}

void ForcemeterAnimationComponent::FillAll(int stage) {
    OnProgressStartFill.Raise(stage);
    FillStageOfAll(0, settings->StageAnimationDataLength() - 1);
}

// Walks the stages by calling itself from each stage's end. With three stages last is 2: stages 0,
// 1 and 2 each raise their reward, then stage 3 exceeds last and the finish is raised once, with
// 2.
void ForcemeterAnimationComponent::FillStageOfAll(int stage, int last) {
    if (stage > last) return OnProgressFinishFill.Raise(last);
    const auto next = [this, stage, last] {
        PlayReachedAnimation(stage);
        OnShouldApplyReward.Raise(stage);
        FillStageOfAll(stage + 1, last);
    };
    if (const NumberAnimation* fill = settings->FindTrackTimeAnimation(stage)) {
        fill->Play({this, &ForcemeterAnimationComponent::SetFillTime}, this, {this, next});
    } else {
        next();
    }
}

// If the clip name or the element is missing, neither animation plays, but the callers raise the
// reward event regardless.
void ForcemeterAnimationComponent::PlayReachedAnimation(int stage) {
    const std::string* name = settings->FindElementAnimation(stage);
    ForcemeterRewardElement* element = forcemeter->GetRewardElement(stage);
    if (name == nullptr || element == nullptr) return;
    PlayAnimation(*name, false, ElementsAnimationIndex);
    element->PlayReceiveAnimation();
}

}  // namespace Inkvale
