/*
 * Runs the level result screen, which pays out stars and coins in two parts whose order the
 * settings choose, and the small coin flights that carry stars to the reward. Initialize copies
 * the settings, lays out the first part and schedules SetStars, whose tweens then drive the rest
 * through callbacks. In the stars part, stars are counted one at a time by FillRewardProgress, and
 * a filled target leads to the unlock popup or the builder button. Button handlers pay the reward
 * and move to the other part or to Hide. The owner hears of totals at once through callbacks,
 * while currentStarsCount follows the animation.
 */
#include "uikit/screens/ResultUnlock.h"

#include <algorithm>

#include "engine/animation/tween/Tweens.h"
#include "engine/base/Fields.h"
#include "engine/base/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/text/UiText.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "foundation/services/Services.h"
#include "uikit/builder/service/IBuilderService.h"
#include "uikit/builder/unlock/BuilderUnlock.h"
#include "uikit/items/UiPopupType.h"
#include "uikit/managers/IUiManager.h"
#include "uikit/screens/MoneyWidget.h"
#include "uikit/screens/RewardedVideoButtons.h"
#include "uikit/screens/UiPopupUnlock.h"

namespace Inkvale::UiKit {

namespace {

// A curve without keys means that the content sets none, so the tween keeps the ease it already
// has.
Tween Eased(const Tween& tween, const Curve& curve) {
    return curve.Keys().empty() ? tween : tween.SetEase(curve);
}

// Accepts null, so optional objects can be left empty in the content without a check at each call.
void SetActive(SceneObject* object, bool isActive) {
    if (object != nullptr) object->SetActive(isActive);
}

// Switches the component's whole scene object, not just the component.
void SetActive(Component* component, bool isActive) {
    if (component != nullptr) component->sceneObject->SetActive(isActive);
}

}  // namespace

// The first argument is the name the visitor sees for a field, so flightOutCure has to keep its
// spelling even if the member is renamed.
void CoinsFlightController::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("targetRoot", targetRoot);
    visit("coinTemplate", coinTemplate);
    visit("flightOutCure", flightOutCure);
    visit("flightOutTime", flightOutTime);
    visit("flightCurve", flightCurve);
    visit("flightTime", flightTime);
    visit("scaleTime", scaleTime);
    visit("flyingCoinsCount", flyingCoinsCount);
    visit("movementRandomSide", movementRandomSide);
}

// Scatters copies of the coin template around the start point and then gathers them at targetRoot.
// The callback is queued before the checks, so it still runs when there is no target, template or
// start and nothing can fly: the star it stands for is counted without a picture.
void CoinsFlightController::ProcessCoinsAnimation(Transform* startTransform, Callback<> onFinished) {
    pending.push_back(std::move(onFinished));
    if (!targetRoot || !coinTemplate || startTransform == nullptr) return Finish();
    // The sequence is tied to this component so that the Kill in OnDisable can find it.
    Sequence sequence = Tweens::NewSequence().SetTarget(this);
    RandomGenerator& random = Random::Generator();
    for (int i = 0; i < flyingCoinsCount; ++i) {
        Ref<SceneObject> coin = Instantiate(coinTemplate.Get(), targetRoot);
        coin->name = fmt::format("Coin{}", i);
        coin->SetActive(true);
        Transform* t = coin->transform;
        t->SetPosition(startTransform->Position());
        // The coin starts at the button or star in world space, but its local depth is flattened
        // to the plane of targetRoot, where the flight ends.
        t->SetLocalPosition(Vector3(t->LocalPosition().x, t->LocalPosition().y, 0));
        t->SetLocalScale(0.0f);
        // Each axis is drawn separately, so coins spread over a square: with movementRandomSide
        // 50, x and y each lie between -50 and 50.
        const Vector3 offset(random.Range(-movementRandomSide, movementRandomSide),
                             random.Range(-movementRandomSide, movementRandomSide), 0);
        // Growing and scattering start together at 0, and the flight home starts once the scatter
        // time is over. With flightOutTime 0.3 and flightTime 0.5 a coin arrives at 0.8.
        sequence.Insert(0, Tweens::Scale(t, 1.0f, scaleTime));
        sequence.Insert(0, Eased(Tweens::LocalMove(t, t->LocalPosition() + offset, flightOutTime), flightOutCure));
        // Coins are children of targetRoot, so local zero is the target itself, wherever it stands
        // on the screen.
        sequence.Insert(flightOutTime, Eased(Tweens::LocalMove(t, Vector3(0, 0, 0), flightTime), flightCurve));
        coins.push_back(coin);
    }
    flight = sequence.OnComplete({this, &CoinsFlightController::Finish});
}

// Ends whatever is in progress: removes the coins, then runs the queued callbacks in the order
// they were added. It serves the normal end, the early exit of ProcessCoinsAnimation and a disable
// in mid-flight.
void CoinsFlightController::Finish() {
    for (const Ref<SceneObject>& coin : coins) {
        if (coin) Destroy(coin.Get());
    }
    coins.clear();
    // The callbacks are moved out before any is called, since one of them may start a new flight
    // and add to pending. That new entry then waits for its own end instead of changing the list
    // being walked.
    std::vector<Callback<>> done = std::move(pending);
    pending.clear();
    for (Callback<>& callback : done) callback();
}

void CoinsFlightController::OnDisable() {
    // Flights that are cut short still end, so that each star they carry is counted.
    Tweens::Kill(this);
    if (!coins.empty() || !pending.empty()) Finish();
}

void UiScreenResultUnlock::LevelCompleteStar::Fields(FieldVisitor& visit) {
    visit("back", back);
    visit("icon", icon);
    visit("particle", particle);
}

void UiScreenResultUnlock::Fields(FieldVisitor& visit) {
    UiScreen::Fields(visit);
    visit("starsRoot", starsRoot);
    visit("stars", stars);
    visit("starsScaleCurve", starsScaleCurve);
    visit("starsAnimationDuration", starsAnimationDuration);
    visit("starsAnimationTimeOffset", starsAnimationTimeOffset);
    visit("starsFlightController", starsFlightController);
    visit("coinsRewardedButton", coinsRewardedButton);
    visit("starsRewardedButton", starsRewardedButton);
    visit("coinsRewardedButtonObject", coinsRewardedButtonObject);
    visit("starsRewardedButtonObject", starsRewardedButtonObject);
    visit("coinsRewardButtonGroup", coinsRewardButtonGroup);
    visit("starsRewardButtonGroup", starsRewardButtonGroup);
    visit("buttonShowHideDelay", buttonShowHideDelay);
    visit("moneyRewardMultiplierLabel", moneyRewardMultiplierLabel);
    visit("starsContinueButton", starsContinueButton);
    visit("coinsContinueButton", coinsContinueButton);
    visit("builderButton", builderButton);
    visit("showValuesOnButtons", showValuesOnButtons);
    visit("starsRewardedCount", starsRewardedCount);
    visit("starsFreeCount", starsFreeCount);
    visit("coinsFreeCount", coinsFreeCount);
    visit("starsRewardRoot", starsRewardRoot);
    visit("shapeImageTransform", shapeImageTransform);
    visit("rewardImage", rewardImage);
    visit("rewardBackImage", rewardBackImage);
    visit("starsCountLabel", starsCountLabel);
    visit("receiveCurve", receiveCurve);
    visit("receiveScale", receiveScale);
    visit("receiveDuration", receiveDuration);
    visit("canOverChargeProgress", canOverChargeProgress);
    visit("hammerFrontImage", hammerFrontImage);
    visit("hammerBackImage", hammerBackImage);
    visit("startParticles", startParticles);
    visit("rewardParticle", rewardParticle);
    visit("starSounds", starSounds);
    visit("fireworks", fireworks);
    visit("confettiDropSound", confettiDropSound);
    visit("moneyWidget", moneyWidget);
    visit("moneyRewardComponent", moneyRewardComponent);
    visit("moneyRewardLabel", moneyRewardLabel);
    visit("starsAppearanceDelay", starsAppearanceDelay);
    visit("unlockPopupDelay", unlockPopupDelay);
    visit("screenHideDelay", screenHideDelay);
    visit("screenSwitchDelay", screenSwitchDelay);
    visit("errorSpriteBack", errorSpriteBack);
    visit("errorSpriteFront", errorSpriteFront);
}

// The fields demanded here are used elsewhere without a null check. Others, such as
// starsRewardRoot and the two button objects, may stay empty because they go through the SetActive
// helpers.
void UiScreenResultUnlock::CheckContent() {
    UiScreen::CheckContent();
    if (!starsRoot || !coinsRewardedButton || !starsRewardedButton || !coinsRewardButtonGroup ||
        !starsRewardButtonGroup || !starsContinueButton || !builderButton || !rewardImage || !rewardBackImage ||
        !starsCountLabel || !shapeImageTransform || !moneyWidget || !moneyRewardComponent || !moneyRewardLabel ||
        !moneyRewardMultiplierLabel || !starsFlightController)
        throw ContentError("the result screen needs its stars, target, buttons, counter and coins");
    // A star's particle is not required, as PlayStarsEffect tests it before use.
    for (const LevelCompleteStar& star : stars) {
        if (!star.back || !star.icon) throw ContentError("each star slot needs its back and its icon");
    }
}

int UiScreenResultUnlock::BuilderNextUnlockPrice() {
    // No builder counts as one whose items are all built.
    const Ref<IBuilderService> builder = IBuilderService::Service();
    // A price of -1 is below 1, which SetFill, FillRewardProgress and SwitchScreenComponents treat
    // as having no target.
    return builder ? builder->UnlockService().GetNextUnlockPrice() : -1;
}

// Prepares one showing. Settings of another type are refused with an exception before any of the
// fields below change. The values are copied into members because the later steps run from tweens
// and button clicks, long after this call returns.
void UiScreenResultUnlock::Initialize(const IScreenSettings* given, IScreenStateEvents* stateEvents) {
    UiScreen::Initialize(given, stateEvents);
    const auto* result = dynamic_cast<const IResultUnlockSettings*>(given);
    if (result == nullptr) throw std::invalid_argument("The result screen needs IResultUnlockSettings");
    customSettings = Share(result);
    // Stops tweens left from an earlier showing, whose callbacks would otherwise act on the new
    // counts. The flags below are reset for the same reason.
    Tweens::Kill(this);
    isHidden = false;
    canSwitchStars = true;
    wasStarsGot = false;
    onScreenHide = result->OnHide();
    starsReward = result->StarsReward();
    coinsReward = result->CoinsReward();
    onGetStars = result->OnGetStars();
    onGetCoins = result->OnGetCoins();
    currentStarsCount = result->CurrentStarsCount();
    coinsRewardMultiplier = result->CoinsRewardMultiplier();
    starsToUnlock = result->CurrentShapeStarsCount();
    onRewardComplete = result->OnRewardComplete();
    nextShapeStarsCount = result->NextShapeStarsCount();
    rewardImageSettings = result->GetRewardImageSettings();
    nextRewardImageSettings = result->NextRewardImageSettings();
    firstShowStarsReward = result->FirstShowStarsReward();
    starsRewardType = result->GetStarsRewardType();
    fillBuilderRewardSettings = result->FillBuilderRewardSettings();

    // Both button groups start transparent. SetStars later fades in the group of the first part,
    // and the switch between parts swaps them.
    coinsRewardButtonGroup->alpha = 0;
    starsRewardButtonGroup->alpha = 0;
    SetActive(builderButton.Get(), false);
    starsRewardedButton->SetInteractable(false);

    moneyWidget->Initialize(result->GetCurrency());
    coinsRewardedButton->Initialize("ResultCoinsReward");
    starsRewardedButton->Initialize("ResultStarsReward");

    SetStarsRewardAvailability();

    if (!firstShowStarsReward) {
        moneyRewardLabel->SetText(fmt::format("{}", coinsReward));
        // With a builder reward the picture and the target come from the builder and the hammer
        // sprites, replacing those in the settings.
        if (starsRewardType == StarsRewardType::Builder && fillBuilderRewardSettings) {
            rewardImageSettings = {hammerFrontImage, hammerBackImage};
            starsToUnlock = BuilderNextUnlockPrice();
        }
    }

    if (showValuesOnButtons) {
        // Shows what the video adds to the plain reward, not the total: 50 coins with a multiplier
        // of 3 give "+100", since the video pays 150 in place of 50. Without showValuesOnButtons
        // the label reads "x3".
        const std::string coins = fmt::format("+{}", coinsReward * (coinsRewardMultiplier - 1));
        moneyRewardMultiplierLabel->SetText(coins);
        if (coinsFreeCount) coinsFreeCount->SetText(coins);
        const std::string bonus = fmt::format("+{}", StarsRewardCount);
        if (starsRewardedCount) starsRewardedCount->SetText(bonus);
        if (starsFreeCount) starsFreeCount->SetText(bonus);
    } else {
        moneyRewardMultiplierLabel->SetText(fmt::format("x{}", coinsRewardMultiplier));
    }

    SetFill(currentStarsCount);
    if (starsRewardType != StarsRewardType::None)
        SetRewardImage(rewardImageSettings.rewardImage, rewardImageSettings.rewardBackImage);
    starsCountLabel->SetText(fmt::format("{}/{}", currentStarsCount, starsToUnlock));
    // Pulse scales up from this value and comes back to it.
    shapeRestScale = shapeImageTransform->LocalScale();

    SwitchScreenComponents(firstShowStarsReward);
    if (isHidden) return;

    // Stars are hidden now because SetStars runs only after starsAppearanceDelay, and they would
    // be visible until then.
    for (const LevelCompleteStar& star : stars) {
        star.back->SetAlpha(0);
        star.icon->transform->SetLocalScale(0.0f);
    }
    for (ParticleSystem* particle : startParticles) {
        if (particle == nullptr) continue;
        particle->Clear(true);
        particle->Play(true);
        confettiDropSound.Play();
    }
    // The owner is told of the whole reward here, before any star has moved. currentStarsCount is
    // not raised yet: it grows by one as each star lands, so adding starsReward to it here would
    // count the stars twice on screen.
    if (onGetStars) onGetStars(starsReward);
    Tweens::DelayedCall(starsAppearanceDelay, {this, &UiScreenResultUnlock::SetStars}).SetId(this);
}

void UiScreenResultUnlock::SetFill(int count) {
    // Without a target of at least one star there is nothing to fill towards.
    rewardImage->fillAmount =
        starsToUnlock < 1 ? 0.0f : std::clamp(static_cast<float>(count) / static_cast<float>(starsToUnlock), 0.f, 1.f);
}

// Shows the backs of all star slots, then grows the icons of the earned stars one after another.
// What a grown star does depends on the order of the parts: with stars first it is counted at
// once, with coins first it only plays its effect and StarsProgress counts it later.
void UiScreenResultUnlock::SetStars() {
    fireworks.Play();
    // The slots limit the display: a reward of 5 with three slots grows 3 stars, and a negative
    // reward grows none.
    const int count = std::clamp(starsReward, 0, static_cast<int>(stars.size()));
    for (const LevelCompleteStar& star : stars) {
        star.back->SetAlpha(0);
        star.icon->transform->SetLocalScale(0.0f);
    }
    Sequence sequence = Tweens::NewSequence().SetTarget(this);
    for (const LevelCompleteStar& star : stars) sequence.Insert(0, Tweens::Fade(star.back, 1, starsAnimationDuration));
    for (int i = 0; i < count; ++i) {
        // The first icon waits for the backs to fade in. With a duration of 0.5 and an offset of
        // 0.2 the icons start at 0.5, 0.7 and 0.9.
        const float at = starsAnimationDuration + starsAnimationTimeOffset * static_cast<float>(i);
        Tween grow =
            Eased(Tweens::Scale(stars[static_cast<std::size_t>(i)].icon->transform, 1.0f, starsAnimationDuration),
                  starsScaleCurve);
        sequence.Insert(at, grow.OnComplete({this, [this, i] {
                                                 if (firstShowStarsReward)
                                                     UpdateProgress(i);
                                                 else
                                                     PlayStarsEffect(i);
                                             }}));
    }
    // Only the button of the part shown first is enabled here. Its group fades in once the stars
    // are done, and the other part's button waits for the switch.
    CompositeRewardedVideoButton* first = firstShowStarsReward ? starsRewardedButton : coinsRewardedButton;
    first->SetInteractable(true);
    Inkvale::CanvasGroup* group = firstShowStarsReward ? starsRewardButtonGroup : coinsRewardButtonGroup;
    sequence.OnComplete(
        {this, [this, group] { Tweens::Fade(group, 1, buttonShowHideDelay).SetUnscaled().SetTarget(this); }});
}

// Plays the star's effect and sends it to the target, where it counts as one. The index must lie
// within stars, which both callers ensure by limiting their loops to its size.
void UiScreenResultUnlock::UpdateProgress(int starIndex) {
    PlayStarsEffect(starIndex);
    // When the stars reward is not on offer there is no flight, and the star is counted right
    // away.
    if (!isStarsRewardActive) return FillRewardProgress(1);
    starsFlightController->ProcessCoinsAnimation(stars[static_cast<std::size_t>(starIndex)].icon->transform,
                                                 {this, [this] { FillRewardProgress(1); }});
}

void UiScreenResultUnlock::PlayStarsEffect(int starIndex) {
    const auto index = static_cast<std::size_t>(starIndex);
    // There may be fewer sounds than stars; a star beyond the last sound stays silent.
    if (index < starSounds.size()) starSounds[index].Play();
    if (index < stars.size() && stars[index].particle) {
        stars[index].particle->Clear(true);
        stars[index].particle->Play(true);
    }
}

// Both steps aim at multiples of the stored rest scale, not of the current one, so a pulse that
// starts during another does not build on its enlarged size.
void UiScreenResultUnlock::Pulse() {
    Sequence pulse = Tweens::NewSequence().SetTarget(this);
    pulse.Append(
        Eased(Tweens::Scale(shapeImageTransform, shapeRestScale * receiveScale, receiveDuration), receiveCurve));
    pulse.Append(Eased(Tweens::Scale(shapeImageTransform, shapeRestScale, receiveDuration), receiveCurve));
}

// Adds landed stars and updates the bar, the label and the buttons. CompleteReward calls it with 0
// to redraw against a new target. For 8 of 10 and three stars, the first gives 9/10, the second
// reaches 10 and triggers the reward, and the third makes 11 and takes the path past the target.
void UiScreenResultUnlock::FillRewardProgress(int starsCount) {
    currentStarsCount += starsCount;
    // The star is still added to the count, but without a target there is nothing to draw or
    // unlock.
    if (starsToUnlock < 1) return;
    if (currentStarsCount <= starsToUnlock) {
        SetFill(currentStarsCount);
        starsCountLabel->SetText(fmt::format("{}/{}", currentStarsCount, starsToUnlock));
        Pulse();
        if (starsRewardType == StarsRewardType::Content) {
            // The exact match gives the reward on the star that reaches the target. Later stars
            // make the count larger than the target and do not come through here.
            if (currentStarsCount == starsToUnlock) GiveRewardToUser();
        } else if (starsRewardType == StarsRewardType::Builder) {
            if (currentStarsCount >= starsToUnlock) {
                // A paid builder item leaves one way on: the builder button replaces both the
                // video button and the continue button.
                SetActive(builderButton.Get(), true);
                SetActive(starsRewardedButtonObject, false);
                SetActive(starsContinueButton.Get(), false);
            }
        }
        return;
    }
    // The bar is already full, so only the label and the pulse show the extra star, as in "11/10".
    if (canOverChargeProgress) {
        starsCountLabel->SetText(fmt::format("{}/{}", currentStarsCount, starsToUnlock));
        Pulse();
    }
}

// Starts the unlock: effects first, then after unlockPopupDelay the price is taken and the popup
// is shown. The popup's end leads to CompleteReward.
void UiScreenResultUnlock::GiveRewardToUser() {
    // Holds back SwitchStarsToCoins while the popup is on its way, so a press of continue cannot
    // move on to the coins under it. CompleteReward lifts this.
    canSwitchStars = false;
    if (rewardParticle) {
        rewardParticle->Clear(true);
        rewardParticle->Play(true);
    }
    confettiDropSound.Play();
    Tweens::DelayedCall(unlockPopupDelay, {this,
                                           [this] {
                                               // Stars beyond the price carry over to the next
                                               // target: 11 with a price of 10 leaves 1. The owner
                                               // gets the price as a negative amount, since it was
                                               // given the full reward earlier.
                                               currentStarsCount -= starsToUnlock;
                                               if (onGetStars) onGetStars(-starsToUnlock);
                                               PopupUnlockSettings unlock;
                                               unlock.rewardSprite = rewardImageSettings.rewardImage
                                                                         ? rewardImageSettings.rewardImage
                                                                         : errorSpriteFront;
                                               unlock.onScreenHide = {this, &UiScreenResultUnlock::CompleteReward};
                                               if (const Ref<IUiManager> ui = UiManager())
                                                   ui->Show(UiPopupType::Unlock, &unlock);
                                           }})
        .SetId(this);
}

// Moves on to the next reward when the popup closes. The screen may have been hidden by then, in
// which case nothing is touched.
void UiScreenResultUnlock::CompleteReward() {
    if (isHidden) return;
    // The owner is notified before the next picture and target are asked for, so both callbacks
    // answer with the finished reward already reported.
    if (onRewardComplete) onRewardComplete();
    if (nextRewardImageSettings) rewardImageSettings = nextRewardImageSettings();
    SetRewardImage(rewardImageSettings.rewardImage, rewardImageSettings.rewardBackImage);
    starsToUnlock = nextShapeStarsCount ? nextShapeStarsCount() : 0;
    SetStarsRewardAvailability();
    FillRewardProgress(0);
    canSwitchStars = true;
    // With stars first, the switch also needs wasStarsGot: if the player has not yet pressed a
    // stars button, the screen stays on the stars.
    if (firstShowStarsReward)
        SwitchStarsToCoins();
    else
        Hide();
}

// The stars offer stands while this reward leaves the target unfilled, or when another target
// follows it. With a target of 10, having 6 and earning 3 gives 9 and keeps it; having 8 gives 11
// and needs a next target above 0. The continue button shows exactly when the offer does not.
void UiScreenResultUnlock::SetStarsRewardAvailability() {
    isStarsRewardActive = starsToUnlock >= 1 && (currentStarsCount + starsReward < starsToUnlock ||
                                                 (nextShapeStarsCount && nextShapeStarsCount() > 0));
    SetActive(starsRewardRoot, isStarsRewardActive);
    SetActive(starsRewardedButtonObject, isStarsRewardActive);
    SetActive(starsContinueButton.Get(), !isStarsRewardActive);
}

// Shows the objects of one part and hides those of the other. It may hide the whole screen
// instead, so a caller that goes on to animate has to check isHidden.
void UiScreenResultUnlock::SwitchScreenComponents(bool isStarsPart) {
    // Applies when coming from the coins: without a stars reward or a target the second part would
    // be empty, so the screen ends here.
    if (isStarsPart && !firstShowStarsReward && (starsRewardType == StarsRewardType::None || starsToUnlock < 1))
        return Hide();
    SetActive(starsRoot, true);
    SetActive(shapeImageTransform.Get(), isStarsPart);
    if (!isStarsPart) {
        SetActive(builderButton.Get(), false);
        SetActive(starsRewardedButtonObject, false);
        SetActive(starsContinueButton.Get(), false);
    } else if (starsRewardType == StarsRewardType::Builder && currentStarsCount + starsReward >= starsToUnlock) {
        SetActive(builderButton.Get(), true);
        SetActive(starsRewardedButtonObject, false);
    } else {
        SetActive(starsRewardedButtonObject, isStarsRewardActive);
        SetActive(starsContinueButton.Get(), !isStarsRewardActive);
    }
    SetActive(moneyRewardComponent, !isStarsPart);
    SetActive(coinsRewardedButtonObject, !isStarsPart);
    // Only the coins-first order needs this, since with stars first SetStars already counts the
    // stars as they grow.
    if (isStarsPart && !firstShowStarsReward) StarsProgress();
}

// Flies copies of the earned icons to the reward picture and counts each on arrival, then brings
// in the stars buttons. The originals stay in their slots.
void UiScreenResultUnlock::StarsProgress() {
    starsRewardButtonGroup->alpha = 0;
    // Drawn last among its siblings, the stars row stays above the picture that the copies fly to.
    starsRoot->transform->SetAsLastSibling();
    Sequence sequence = Tweens::NewSequence().SetTarget(this);
    const int count = std::min(starsReward, static_cast<int>(stars.size()));
    for (int i = 0; i < count; ++i) {
        Image* icon = stars[static_cast<std::size_t>(i)].icon;
        const Ref<SceneObject> copy = Instantiate(icon->sceneObject, icon->transform->Parent());
        copy->transform->SetPosition(icon->transform->Position());
        copy->transform->SetLocalScale(icon->transform->LocalScale());
        const float at = starsAnimationDuration + starsAnimationTimeOffset * static_cast<float>(i);
        Tween move = Eased(Tweens::Move(copy->transform, rewardImage->transform->Position(), starsAnimationDuration),
                           starsScaleCurve);
        // The callback holds its own reference to the copy and tests it, as the copy may be gone
        // before the flight ends.
        sequence.Insert(at, move.OnComplete({this, [this, i, copy] {
                                                 UpdateProgress(i);
                                                 if (copy) Destroy(copy.Get());
                                             }}));
    }
    // The buttons wait for the stars plus three more offsets: with a reward of 3, a duration of
    // 0.5 and an offset of 0.2, the fade starts at 1.7.
    const float fadeAt = starsAnimationDuration + starsAnimationTimeOffset * static_cast<float>(starsReward + 3);
    sequence.Insert(
        fadeAt,
        Tweens::Fade(starsRewardButtonGroup, 1, buttonShowHideDelay)
            .OnComplete({this, [this] { starsRewardedButton->SetInteractable(currentStarsCount < starsToUnlock); }}));
}

void UiScreenResultUnlock::SetRewardImage(Sprite* front, Sprite* back) {
    rewardImage->sprite = front != nullptr ? front : errorSpriteFront.Get();
    rewardBackImage->sprite = back != nullptr ? back : errorSpriteBack.Get();
}

void UiScreenResultUnlock::SwitchStarsToCoins() {
    // Both conditions can be met in either order. A press during the popup is refused here but
    // leaves wasStarsGot set, and the call from CompleteReward then goes through.
    if (!canSwitchStars || !wasStarsGot) return;
    coinsRewardedButton->SetInteractable(true);
    moneyRewardLabel->SetText(fmt::format("{}", coinsReward));
    SwitchScreenComponents(false);
    Sequence fade = Tweens::NewSequence().SetTarget(this);
    fade.Append(Tweens::Fade(starsRewardButtonGroup, 0, buttonShowHideDelay));
    fade.Append(Tweens::Fade(coinsRewardButtonGroup, 1, buttonShowHideDelay));
}

void UiScreenResultUnlock::SwitchCoinsToStars() {
    starsRewardedButton->SetInteractable(false);
    SwitchScreenComponents(true);
    // The call above may have hidden the screen, and fades started after that would run on a
    // closed screen.
    if (isHidden) return;
    Sequence fade = Tweens::NewSequence().SetTarget(this);
    fade.Append(Tweens::Fade(coinsRewardButtonGroup, 0, buttonShowHideDelay));
    fade.Append(Tweens::Fade(starsRewardButtonGroup, 1, buttonShowHideDelay));
}

// Pays the coins, for both the skip button and a watched video. The coins are the last part when
// stars came first, so the screen then hides; otherwise the stars follow.
void UiScreenResultUnlock::TakeCoins() {
    // Disabled first, so the reward cannot be taken again during the delay before the screen moves
    // on.
    coinsRewardedButton->SetInteractable(false);
    if (onGetCoins) onGetCoins(coinsReward);
    if (rewardParticle) {
        rewardParticle->Clear(true);
        rewardParticle->Play(true);
    }
    moneyWidget->CreateVisualMoney(moneyRewardComponent->transform, 0);
    if (firstShowStarsReward)
        Tweens::DelayedCall(screenHideDelay, {this, [this] { Hide(); }}).SetId(this);
    else
        Tweens::DelayedCall(screenSwitchDelay, {this, &UiScreenResultUnlock::SwitchCoinsToStars}).SetId(this);
}

void UiScreenResultUnlock::CoinsRewardedButton_OnSkipButtonClick() {
    TakeCoins();
}

void UiScreenResultUnlock::CoinsRewardedButton_OnRewardButtonClick(RewardedVideoShowingAdsState,
                                                                   AdActionResultType result, float) {
    // A video that failed or was closed early changes nothing, and the player can still choose
    // either way.
    if (result != AdActionResultType::Success) return;
    // The reward is raised before TakeCoins reads it: 50 with a multiplier of 3 pays 150 in a
    // single callback.
    coinsReward *= coinsRewardMultiplier;
    TakeCoins();
}

void UiScreenResultUnlock::StarsRewardedButton_OnRewardButtonClick(RewardedVideoShowingAdsState,
                                                                   AdActionResultType result, float) {
    if (result != AdActionResultType::Success) return;
    wasStarsGot = true;
    // The button goes away before the bonus is paid, so one showing offers one bonus video.
    SetActive(starsRewardedButtonObject, false);
    if (onGetStars) onGetStars(StarsRewardCount);
    StartBonusStarsAnimation();
}

// Sends the bonus stars from the button one by one, spaced by starsAnimationTimeOffset, each
// adding one on landing. The owner has already been told the whole amount, so the landings only
// move the display.
void UiScreenResultUnlock::StartBonusStarsAnimation() {
    Transform* from = starsRewardedButton->transform;
    for (int i = 0; i < StarsRewardCount; ++i) {
        Tweens::DelayedCall(
            starsAnimationTimeOffset * static_cast<float>(i),
            {this,
             [this, from] {
                 starsFlightController->ProcessCoinsAnimation(from, {this, [this] { FillRewardProgress(1); }});
             }})
            .SetId(this);
    }
    // Continue comes back only while the target is unfilled, because a filled one goes on through
    // the popup or the builder button.
    Tweens::DelayedCall(starsAnimationTimeOffset * static_cast<float>(StarsRewardCount),
                        {this, [this] { SetActive(starsContinueButton.Get(), currentStarsCount < starsToUnlock); }})
        .SetId(this);
}

// Serves the skip button of the video offer and the separate continue button alike. wasStarsGot is
// set before the switch, which tests it.
void UiScreenResultUnlock::StarsRewardedButton_OnSkipButtonClick() {
    wasStarsGot = true;
    if (firstShowStarsReward)
        SwitchStarsToCoins();
    else
        Hide();
}

void UiScreenResultUnlock::BuilderButton_OnClick() {
    Hide();
}

void UiScreenResultUnlock::MoneyWidget_OnFlightEnd() {
    // The total is read from the kept settings when the coins land, not worked out from the amount
    // paid here.
    if (customSettings) moneyWidget->SetValueWithBounce(customSettings->GetCurrency());
}

void UiScreenResultUnlock::Hide() {
    // The continue button during the popup's delay and the popup's end would each hide it: only the first does.
    if (isHidden) return;
    // Set before the callbacks below, so one that leads back to Hide returns at once.
    isHidden = true;
    Tweens::Kill(this);
    if (const Ref<IUiManager> ui = UiManager()) ui->Hide(ItemType().type);
    if (onScreenHide) onScreenHide();
}

// Each handler added here has its Remove in OnDisable, and the two lists have to change together.
// The buttons and the counter are used unchecked because CheckContent demands them.
void UiScreenResultUnlock::OnEnable() {
    UiScreen::OnEnable();
    coinsRewardedButton->OnSkipButtonClick.AddOnce(this, &UiScreenResultUnlock::CoinsRewardedButton_OnSkipButtonClick);
    starsRewardedButton->OnSkipButtonClick.AddOnce(this, &UiScreenResultUnlock::StarsRewardedButton_OnSkipButtonClick);
    starsContinueButton->OnClick.AddOnce(this, &UiScreenResultUnlock::StarsRewardedButton_OnSkipButtonClick);
    coinsRewardedButton->OnRewardedVideoButtonShow.AddOnce(
        this, &UiScreenResultUnlock::CoinsRewardedButton_OnRewardButtonClick);
    starsRewardedButton->OnRewardedVideoButtonShow.AddOnce(
        this, &UiScreenResultUnlock::StarsRewardedButton_OnRewardButtonClick);
    builderButton->OnClick.AddOnce(this, &UiScreenResultUnlock::BuilderButton_OnClick);
    moneyWidget->OnFlightEnd.AddOnce(this, &UiScreenResultUnlock::MoneyWidget_OnFlightEnd);
}

void UiScreenResultUnlock::OnDisable() {
    UiScreen::OnDisable();
    coinsRewardedButton->OnSkipButtonClick.Remove(this, &UiScreenResultUnlock::CoinsRewardedButton_OnSkipButtonClick);
    starsRewardedButton->OnSkipButtonClick.Remove(this, &UiScreenResultUnlock::StarsRewardedButton_OnSkipButtonClick);
    starsContinueButton->OnClick.Remove(this, &UiScreenResultUnlock::StarsRewardedButton_OnSkipButtonClick);
    coinsRewardedButton->OnRewardedVideoButtonShow.Remove(
        this, &UiScreenResultUnlock::CoinsRewardedButton_OnRewardButtonClick);
    starsRewardedButton->OnRewardedVideoButtonShow.Remove(
        this, &UiScreenResultUnlock::StarsRewardedButton_OnRewardButtonClick);
    builderButton->OnClick.Remove(this, &UiScreenResultUnlock::BuilderButton_OnClick);
    moneyWidget->OnFlightEnd.Remove(this, &UiScreenResultUnlock::MoneyWidget_OnFlightEnd);
}

// Stops tweens whose callbacks hold this screen.
void UiScreenResultUnlock::OnDestroy() {
    Tweens::Kill(this);
}

}  // namespace Inkvale::UiKit
