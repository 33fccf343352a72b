/*
 * Runs the league's chest bar on top of UiProgressBar: it wraps the base fill callback to bounce
 * each chest whose threshold the fill reaches. A progress update also triggers the show animation
 * and schedules the rise sound, which Deinitialize cancels if it is still pending. The remaining
 * methods set the chests and the stage text directly and don't depend on the fill.
 */
#include "events/league/ui/UiLeagueIntermediateRewardProgressBar.h"

#include "engine/animation/animator/Animator.h"
#include "engine/base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Format.h"
#include "engine/text/UiText.h"
#include "engine/ui/graphics/Image.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "foundation/scheduling/Scheduler.h"
#include "presentation/sound/SoundManager.h"

namespace Inkvale {

void UiLeagueIntermediateRewardProgressBar::ChestData::Fields(FieldVisitor& visit) {
    visit("image", image);
    visit("animator", animator);
    // Compared with normalised progress and with the fill, so it must be given on that same scale
    // and not in raw progress points.
    visit("progressTreshholdToBounce", progressTreshholdToBounce);
}

void UiLeagueIntermediateRewardProgressBar::Fields(FieldVisitor& visit) {
    UiProgressBar::Fields(visit);
    visit("chestsData", chestsData);
    visit("stageText", stageText);
    visit("progressBarAnimator", progressBarAnimator);
}

void UiLeagueIntermediateRewardProgressBar::Deinitialize() {
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
    UiProgressBar::Deinitialize();
}

void UiLeagueIntermediateRewardProgressBar::SetObjectActive(bool isActive) {
    sceneObject->SetActive(isActive);
}

void UiLeagueIntermediateRewardProgressBar::SetupReceivedRewards(int currentReceivedReward) {
    for (int i = 0; i < std::ssize(chestsData); ++i) {
        // The count doubles as the index of the first chest still to come: with 2 received out of
        // 5, chests 0 and 1 are hidden and 2 to 4 shown. Both states are written, so a lower count
        // brings chests back.
        if (chestsData[i].image) chestsData[i].image->sceneObject->SetActive(i >= currentReceivedReward);
    }
}

void UiLeagueIntermediateRewardProgressBar::SetChestsVisual(const std::vector<Ref<Sprite>>& sprites) {
    if (sprites.size() != chestsData.size()) CustomDebug::Log("Chests images count isn't equals to real chests count!");
    // A mismatch is logged but not fatal. With 3 sprites for 4 chests, the first three are set and
    // the last keeps its sprite.
    for (std::size_t i = 0; i < std::min(sprites.size(), chestsData.size()); ++i) {
        if (chestsData[i].image) chestsData[i].image->sprite = sprites[i];
    }
}

void UiLeagueIntermediateRewardProgressBar::RefreshStage(int currentStage, int stageCount) {
    if (stageText) stageText->SetText(Format("{0}/{1}", currentStage, stageCount));
}

void UiLeagueIntermediateRewardProgressBar::OnUpdateProgress(float from, float to, Callback<float> onValueChanged) {
    const float begin = Normalize(from);
    const float end = Normalize(to);
    // Shared with the fill callback, which uses and shortens the list after this method has
    // returned.
    auto toReach = std::make_shared<std::vector<std::size_t>>();
    for (std::size_t i = 0; i < chestsData.size(); ++i) {
        const float threshold = chestsData[i].progressTreshholdToBounce;
        // Both ends count. Going from 0.3 to 0.6 picks a chest at 0.5 but not one at 0.2, and when
        // progress falls no threshold fits, so no chest bounces.
        if (threshold >= begin && threshold <= end) toReach->push_back(i);
    }
    UiProgressBar::OnUpdateProgress(from, to, {this, [this, toReach, onValueChanged](float fill) {
                                                   if (onValueChanged) onValueChanged(fill);
                                                   // A chest leaves the list as it is reached, so it
                                                   // bounces once per update however often the callback
                                                   // runs. With chests at 0.25 and 0.5, a fill of 0.3
                                                   // bounces the first and keeps the second waiting.
                                                   std::erase_if(*toReach, [&](std::size_t i) {
                                                       if (chestsData[i].progressTreshholdToBounce > fill) return false;
                                                       if (chestsData[i].animator)
                                                           chestsData[i].animator->SetTrigger("Bounce");
                                                       return true;
                                                   });
                                               }});
    if (progressBarAnimator) progressBarAnimator->SetTrigger("Show");
    // Uses the fill animation's own delay, so the sound starts with the movement and not with the
    // call.
    Scheduler::Instance()->CallMethodWithDelay(this, &UiLeagueIntermediateRewardProgressBar::PlayRiseSound,
                                               progressBarFillAnimation.delay);
}

void UiLeagueIntermediateRewardProgressBar::PlayRiseSound() {
    SoundManager::Instance()->PlayOneShot("challenge_progressbar_riseup");
}

}  // namespace Inkvale
