/*
 * Animates the progress bar from an old point total to a new one, lap by lap, where a lap is the
 * stretch between two levels. PlayAnimation fixes the laps and totals, PlayLap starts one fill,
 * and LapFilled, at its end, calls PlayLap again until the lap lies past the last. LapStart
 * changes the number and badge through the scheduler meanwhile. The laps share the totals, the
 * fill width and both callbacks, so a second PlayAnimation overwrites those of a run in progress.
 * Initialize must come first, as it finds the controller.
 */
#include "events/seasonevent/ui/UiSeasonEventBar.h"

#include <cmath>

#include "core/animation/AnimationEventsListener.h"
#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "engine/animation/animator/Animator.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/base/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/UiText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "events/EventLookups.h"
#include "events/seasonevent/SeasonEventProposeController.h"
#include "events/seasonevent/SeasonEventVisualSettings.h"
#include "events/seasonevent/ui/SeasonEventUi.h"
#include "foundation/scheduling/Scheduler.h"
#include "gameflow/proposal/IProposalService.h"
#include "pets/ui/PetUiSettings.h"
#include "presentation/sound/SoundManager.h"

namespace Inkvale {

void UiSeasonEventBar::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("scaleLapsNumberRoot", scaleLapsNumberRoot);
    visit("shineRoot", shineRoot);
    visit("shineImage", shineImage);
    visit("levelBackImage", levelBackImage);
    visit("lapsNumberText", lapsNumberText);
    visit("totalKeysNumberText", totalKeysNumberText);
    visit("barFillImage", barFillImage);
    visit("animatorBar", animatorBar);
    visit("animationEvents", animationEvents);
}

void UiSeasonEventBar::Initialize() {
    if (shineRoot) shineRoot->sceneObject->SetActive(false);
    controller = EventLookups::Season(*GameServices::Instance()->ProposalService());
}

// Tweens, scheduled calls and the animation listener hold lambdas that capture this bar, so they
// must be dropped before it goes away. The scheduler is fetched with a test because it may already
// be gone.
void UiSeasonEventBar::Deinitialize() {
    if (IScheduler* scheduler = Scheduler::InstanceIfExist()) scheduler->UnscheduleAllMethodForTarget(this);
    Tweens::Kill(this);
    if (animationEvents) animationEvents->RemoveListener(std::string(NextLevelEventId));
}

// Uses the controller untested; the callers get here only after PlayAnimation has found it set.
bool UiSeasonEventBar::IsMainRewardClaimed() const {
    return controller->IsRewardClaimed(SeasonEventRewardType::Main, 0);
}

void UiSeasonEventBar::PlayAnimation(float previousCurrencyValue, float currentCurrencyValue,
                                     Callback<> onLastLapFilledCallback, Callback<> onBarWouldNotFill) {
    if (!controller) return onBarWouldNotFill();
    onLastLapFilled = std::move(onLastLapFilledCallback);
    onWouldNotFill = std::move(onBarWouldNotFill);
    // The claimed state moves the caps on the laps. With a MaxLevel of 30, an unclaimed main
    // reward holds both laps to 27 at most, while a claimed one lets the first reach 28 and the
    // last 29.
    const bool isMainClaimed = IsMainRewardClaimed();
    const int maxLevel = controller->MaxLevel();
    const int beginLap =
        std::min(controller->LevelReachIndex(previousCurrencyValue), maxLevel - (isMainClaimed ? 2 : 3));
    const int endLap = std::min(controller->LevelReachIndex(currentCurrencyValue), maxLevel - (isMainClaimed ? 1 : 3));
    previousPoints = static_cast<int>(std::nearbyint(previousCurrencyValue));
    currentPoints = static_cast<int>(std::nearbyint(currentCurrencyValue));
    // Remembers the total as shown, so that a later show can start from it.
    controller->PointsCountOnPreviousShow = static_cast<float>(currentPoints);
    PlayLap(beginLap, endLap);
}

void UiSeasonEventBar::PlayLap(int beginLap, int endLap) {
    // Ends the chain as well as refusing an empty one. For laps 3 to 5, LapFilled finally asks for
    // PlayLap(6, 5), which calls onWouldNotFill and starts nothing more.
    if (endLap < beginLap) return onWouldNotFill();
    const auto [min, max] = controller->LevelMinMaxPoints(beginLap);
    const int span = max - min;
    // A level without points between its ends would divide by zero below.
    if (span == 0) return onWouldNotFill();

    // For a lap from 100 to 150 with totals 80 and 130, the start is -20 / 50, which is raised to
    // 0 below, and the end is 30 / 50 = 0.6. With a new total of 180 the end is cut to the span of
    // 50 and the lap fills completely.
    const float startFraction = static_cast<float>(previousPoints - min) / static_cast<float>(span);
    const int endPoints = std::min(span, currentPoints - min);
    const float endFraction = static_cast<float>(endPoints) / static_cast<float>(span);
    // No points were gained, so the bar takes its final look at once without a tween.
    if (previousPoints == currentPoints) {
        SetFill(endFraction);
        RefreshText(beginLap + 1, endPoints, span);
        RefreshVisual(beginLap + 1);
        return onWouldNotFill();
    }

    // Measured before the fill starts, because SetFill places the shine by it.
    fillWidth = barFillImage ? barFillImage->GetRectTransform().Width() : 0.0f;
    const SeasonEventVisualSettings& visual = controller->VisualSettings();
    if (shineImage) shineImage->color = visual.shineAlfaAnimation.beginValue;
    if (shineRoot) shineRoot->sceneObject->SetActive(endPoints > 0);
    // A copy, so that the begin and end of this lap don't alter the shared settings.
    FactorAnimation fill = visual.fillBarAnimation;
    fill.SetupBeginValue(std::max(startFraction, 0.0f));
    fill.SetupEndValue(endFraction);
    fill.Play({this, &UiSeasonEventBar::SetFill}, this,
              {this, [this, beginLap, endLap] { LapFilled(beginLap, endLap); }});
    // Scheduled under this bar, so Pause holds the call and Deinitialize drops it.
    Scheduler::Instance()->CallMethodWithDelay(
        this, [this, beginLap, endLap, endPoints, span] { LapStart(beginLap, endLap, endPoints, span); }, 0.0f);
}

void UiSeasonEventBar::LapStart(int beginLap, int endLap, int endPoints, int span) {
    // On the last lap the new number waits for the animator's event, in step with its animation.
    // Earlier laps, or a bar without animator or events, change it straight away.
    if (beginLap == endLap && animationEvents && animatorBar) {
        // The listener is added before the trigger is set, so the event can't come ahead of it.
        animationEvents->AddListener(std::string(NextLevelEventId), {this, [this, beginLap, endPoints, span] {
                                                                         RefreshText(beginLap + 1, endPoints, span);
                                                                         RefreshVisual(beginLap + 1);
                                                                     }});
        animatorBar->SetTrigger("NextLevel");
    } else {
        RefreshText(beginLap + 1, endPoints, span);
        RefreshVisual(beginLap + 1);
    }
    SoundManager::Instance()->PlayOneShot("challenge_progressbar_riseup");
}

void UiSeasonEventBar::LapFilled(int beginLap, int endLap) {
    const SeasonEventVisualSettings& visual = controller->VisualSettings();
    if (animatorBar) animatorBar->SetTrigger("FillBar");
    if (scaleLapsNumberRoot) {
        visual.laspScaleAnimation.Play({this, [this](Vector3 scale) { scaleLapsNumberRoot->SetLocalScale(scale); }},
                                       this, nullptr, true);
    }
    if (shineImage) {
        visual.shineAlfaAnimation.Play(
            {this, [this](Color color) { shineImage->color = color; }}, this,
            {this, [this] {
                 if (shineRoot) shineRoot->sceneObject->SetActive(false);
                 shineImage->color = controller->VisualSettings().shineAlfaAnimation.beginValue;
                 SeasonEventUi::PlayFxOnce("FxGUISeasonPassNumberRhombBarShineLaps",
                                           levelBackImage ? levelBackImage->transform : transform);
                 SoundManager::Instance()->PlayOneShot("challenge_progressbar_full");
             }});
    }
    // The next lap is started before the test below. With laps 3 to 5, onLastLapFilled comes when
    // lap 4 is full and lap 5 has begun its partial fill.
    PlayLap(beginLap + 1, endLap);
    const int maxLevel = controller->MaxLevel();
    // The first condition covers a run that ends on the highest lap allowed with the main reward
    // unclaimed: with a MaxLevel of 30 that is lap 27, as 27 + 1 equals 30 - 2.
    if ((beginLap + 1 == maxLevel - 2 && beginLap == endLap) || beginLap + 1 == endLap) onLastLapFilled();
}

void UiSeasonEventBar::SetFill(float amount) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (barFillImage) barFillImage->fillAmount = amount;
    if (shineRoot) {
        Vector3 position = shineRoot->LocalPosition();
        // Keeps the shine at the edge of the fill, with x measured from the bar's centre: at a
        // width of 200 and an amount of 0.75, x is 150 - 100 = 50.
        position.x = amount * fillWidth - fillWidth * 0.5f;
        shineRoot->SetLocalPosition(position);
    }
}

float UiSeasonEventBar::FillAmount() const {
    return barFillImage ? barFillImage->fillAmount : 0.0f;
}

// Both must stop: the fills run as tweens, but LapStart waits in the scheduler. Resume undoes the
// two in the same way.
void UiSeasonEventBar::Pause() {
    Tweens::Pause(this);
    Scheduler::Instance()->PauseAllMethodForTarget(this);
}

void UiSeasonEventBar::Resume() {
    Tweens::Resume(this);
    Scheduler::Instance()->UnpauseAllMethodForTarget(this);
}

void UiSeasonEventBar::RefreshText(int nextLevel, int point, int maxPoint) {
    if (lapsNumberText) {
        // With a MaxLevel of 30, levels up to 27 show their number. From 28 on the text is empty,
        // as RefreshVisual then shows a bonus or pet picture.
        lapsNumberText->SetText(nextLevel < controller->MaxLevel() - 2 ? std::to_string(nextLevel) : std::string());
    }
    if (totalKeysNumberText) totalKeysNumberText->SetText(fmt::format("{0}/{1}", point, maxPoint));
}

void UiSeasonEventBar::RefreshVisual(int nextLevel) {
    const SeasonEventVisualSettings& visual = controller->VisualSettings();
    if (levelBackImage) {
        Sprite* sprite = nullptr;
        if (nextLevel < controller->MaxLevel() - 2) {
            sprite = visual.FindLevelElementSprite(nextLevel);
        } else if (IsMainRewardClaimed() || controller->ShouldConsiderMainRewardClaimedForOldUsers()) {
            sprite = visual.barBonusLevelSprite.Get();
        } else {
            sprite = IngameData::Settings().pets.uiSettings->FindSmallBarSprite(controller->PetMainRewardType()).Get();
        }
        levelBackImage->sprite = sprite;
        // Comes after the sprite is assigned, so the size follows the new picture.
        levelBackImage->SetNativeSize();
    }
    // This label's own outline: the font's other texts keep theirs.
    if (lapsNumberText)
        lapsNumberText->SetOutlineColor(SeasonEventUi::ToOutlineColor(visual.FindLevelElementOutlineColor(nextLevel)));
}

RectTransform* UiSeasonEventBar::LevelBackImage() const {
    return levelBackImage ? &levelBackImage->GetRectTransform() : nullptr;
}

}  // namespace Inkvale
