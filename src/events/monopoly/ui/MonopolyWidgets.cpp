/*
 * Moves the token around the dice board, fills the lap bar and floats the labels that announce a
 * currency gain. The three classes work independently, and each takes its settings in Initialize,
 * which therefore comes before any animated call. Deinitialize undoes what was started: tweens are
 * killed by their owner's id, the token leaves the shared update event, and the labels go back to
 * the pool.
 */
#include "events/monopoly/ui/MonopolyWidgets.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "core/content/Content.h"
#include "core/content/ContentManagement.h"
#include "core/lifecycle/BehaviourLifecycle.h"
#include "core/pool/PoolManager.h"
#include "core/skeleton/SkeletonUtility.h"
#include "core/timers/Timer.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/base/Fields.h"
#include "engine/base/Random.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/text/Localize.h"
#include "engine/text/UiText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "events/boltreach/BoltreachLinks.h"
#include "events/monopoly/CurrencyAnnouncerSettings.h"
#include "events/monopoly/MonopolyLinks.h"
#include "events/monopoly/MonopolySettings.h"
#include "events/monopoly/MonopolyVisualSettings.h"
#include "gameflow/proposal/rewards/CurrencyReward.h"
#include "presentation/widgets/MonopolyCurrencyAnnouncer.h"

namespace Inkvale {

void MonopolyCharacter::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("skeletonGraphic", skeletonGraphic);
    visit("idleAnimation", idleAnimation);
    visit("jumpStartAnimation", jumpStartAnimation);
    visit("jumpFinishAnimation", jumpFinishAnimation);
    visit("idleEmotionAnimations", idleEmotionAnimations);
}

void MonopolyCharacter::Initialize() {
    settings = MonopolyLinks::Get().visualSettings.Get();
    emotionAnimationTimer = Make<Timer>();
    emotionAnimationTimer->Start();
    if (skeletonGraphic) SkeletonUtility::InitializeSkeletonAnimation(skeletonGraphic.Get(), true);
    // The event is shared and does not belong to the token, so Deinitialize has to take this
    // handler off again.
    BehaviourLifecycle::OnUpdate.Add(this, &MonopolyCharacter::BehaviourLifecycle_OnUpdate);
}

void MonopolyCharacter::Deinitialize() {
    BehaviourLifecycle::OnUpdate.RemoveAll(this);
    if (emotionAnimationTimer) emotionAnimationTimer->Stop();
    Tweens::Kill(this);
}

float MonopolyCharacter::IdleSeconds() const {
    return emotionAnimationTimer ? emotionAnimationTimer->RoundedValue() : 0.0f;
}

// An emotion plays once the rounded idle time is above the delay, not when it equals it; the reset
// then begins the next wait.
void MonopolyCharacter::BehaviourLifecycle_OnUpdate(float) {
    if (!emotionAnimationTimer || emotionAnimationTimer->RoundedValue() <= EmotionAnimationDelay) return;
    PlayIdleEmotionAnimation();
    emotionAnimationTimer->Reset();
}

// Between two emotions the token idles, rather than holding the last pose of the emotion.
void MonopolyCharacter::PlayIdleEmotionAnimation() {
    if (!skeletonGraphic || idleEmotionAnimations.empty()) return;
    const std::string& emotion =
        idleEmotionAnimations[Random::Range(0, static_cast<int>(idleEmotionAnimations.size()))];
    SkeletonUtility::SafeSetAnimation(skeletonGraphic.Get(), emotion, EmotionAnimationIndex, false);
    SkeletonUtility::SafeAddAnimation(skeletonGraphic.Get(), idleAnimation, EmotionAnimationIndex, true);
}

void MonopolyCharacter::PlayIdleAnimation() {
    if (skeletonGraphic)
        SkeletonUtility::SafeSetAnimation(skeletonGraphic.Get(), idleAnimation, MainAnimationIndex, true);
}

void MonopolyCharacter::PlayStartJumpAnimation() {
    if (skeletonGraphic)
        SkeletonUtility::SafeSetAnimation(skeletonGraphic.Get(), jumpStartAnimation, MainAnimationIndex, false);
}

// The finish animation does not loop; its completion starts the looping idle.
// PlayStartJumpAnimation chains to nothing, so a caller that plays it has to call this one too.
void MonopolyCharacter::PlayFinishJumpAnimation() {
    if (!skeletonGraphic) return;
    SkeletonUtility::SafeSetAnimation(skeletonGraphic.Get(), jumpFinishAnimation, MainAnimationIndex, false,
                                      {this, &MonopolyCharacter::PlayIdleAnimation});
}

RectTransform* MonopolyCharacter::Rect() const {
    return static_cast<RectTransform*>(transform);
}

// An immediate move places the token and calls back before it returns. An animated one needs
// Initialize first, for the settings, and calls back after the landing.
void MonopolyCharacter::MoveToPosition(Vector2 position, JumpDirection jumpDirection, Callback<> callback,
                                       bool isImmediately) {
    // A jump still under way is completed first, so the start read below is not a point in
    // mid-air.
    Tweens::Complete(this, false);
    if (isImmediately) {
        Rect()->SetAnchoredPosition(position);
        callback();
        return;
    }
    // Keeps an emotion from starting during the jump; the timer starts again on landing.
    if (emotionAnimationTimer) emotionAnimationTimer->Stop();
    if (!moveAnimation) moveAnimation = settings->characterMoveAnimation;
    const Curve curveX = settings->FindCharacterCurveX(jumpDirection);
    const Curve curveY = settings->FindCharacterCurveY(jumpDirection);
    const Vector2 start = Rect()->AnchoredPosition();
    // The y curve is multiplied by this height and added to the start. A horizontal jump from y
    // -200 has height 200, so a curve value of 0.5 lifts the token to -100, and the curve must end
    // at 0 to land level; position.y plays no part. Another jump from 100 to 300 also has height
    // 200, and a curve ending at 1 lands on 300.
    const float height = jumpDirection == JumpDirection::Horizontal ? std::abs(start.y) : position.y - start.y;
    const float duration = moveAnimation->duration;

    Tweens::NewSequence()
        .SetId(this)
        .Append(Tweens::ToFloat(0.0f, 1.0f, duration,
                                {this,
                                 [this, start, height, curveY](float t) {
                                     // The x is read back at each step because the joined tween
                                     // moves it at the same time; writing a stored x would undo
                                     // that motion.
                                     const Vector2 now = Rect()->AnchoredPosition();
                                     Rect()->SetAnchoredPosition({now.x, start.y + curveY.Evaluate(t) * height});
                                 }}))
        .Join(Tweens::AnchoredMoveX(Rect(), position.x, duration).SetEase(curveX))
        .OnComplete({this, [this, callback = std::move(callback)]() mutable {
                         // The timer starts before the callback, which may begin the next jump and
                         // stop it again; in the other order it would run during that jump.
                         if (emotionAnimationTimer) emotionAnimationTimer->Start();
                         callback();
                     }});
}

void MonopolyLapsBar::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("scaleLapsNumberRoot", scaleLapsNumberRoot);
    visit("lapsNumberText", lapsNumberText);
    visit("barFillImage", barFillImage);
}

void MonopolyLapsBar::Initialize() {
    const MonopolyVisualSettings& visual = *MonopolyLinks::Get().visualSettings;
    lapsNumberScaleAnimation.SetupData(visual.laspScaleAnimation);
    lapsFillDuration = visual.lapsFillDuration;
}

void MonopolyLapsBar::Deinitialize() {
    Tweens::Kill(this);
}

// The last entry counts as the goal of the whole bar, so the order of the list matters. An empty
// list gives 0, which PlayAnimation tests before it divides.
int MonopolyLapsBar::LastThreshold() {
    const std::vector<int>& thresholds = MonopolyLinks::Get().settings->CountsLapsForReward();
    return thresholds.empty() ? 0 : thresholds.back();
}

void MonopolyLapsBar::PlayAnimation(int lapsNumber, bool isImmediately) {
    MonopolySettings& board = *MonopolyLinks::Get().settings;
    const int last = LastThreshold();
    // With a last threshold of 20, lap 5 fills 0.25; without the cast, whole-number division would
    // give 0.
    const float fill = board.DescMovementsForLaps() > 0 && last > 0 ? static_cast<float>(lapsNumber) / last : 0.0f;
    if (isImmediately) {
        if (barFillImage) barFillImage->fillAmount = fill;
        RefreshText(lapsNumber);
        return;
    }
    if (scaleLapsNumberRoot) {
        const Ref<Transform> root = scaleLapsNumberRoot;
        // The text changes at the turning point: the first run ends, then its completion plays the
        // same animation in reverse and sets the new count, so the old one stays visible until
        // then.
        lapsNumberScaleAnimation.Play({this, [root](Vector3 scale) { root->SetLocalScale(scale); }}, this,
                                      {this, [this, root, lapsNumber] {
                                           // The analyser takes the captured bar for possibly null; the callback
                                           // runs only while its owner lives, and the tween dies with it.
                                           // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage)
                                           lapsNumberScaleAnimation.Play(
                                               {this, [root](Vector3 scale) { root->SetLocalScale(scale); }}, this,
                                               nullptr, true);
                                           RefreshText(lapsNumber);
                                       }});
    }
    if (barFillImage) {
        const Ref<Image> bar = barFillImage;
        // Starts from the fill now shown, so a bar caught in mid-fill goes on from there.
        Tweens::ToFloat(bar->fillAmount, fill, lapsFillDuration,
                        {this, [bar](float value) { bar->fillAmount = value; }})
            .SetId(this);
    }
}

void MonopolyLapsBar::RefreshText(int lapsNumber) {
    if (!lapsNumberText) return;
    if (const Ref<Localize> localize = lapsNumberText->GetComponent<Localize>()) {
        localize->SetParameters(lapsNumber, LastThreshold());
    } else {
        lapsNumberText->SetText(fmt::format("{}/{}", lapsNumber, LastThreshold()));
    }
}

void MonopolyCurrencyAnnouncers::Initialize() {
    // May be null: PlayAnnouncer then passes no sprite and no animations, and moves the label by
    // 100 along y.
    settings = BoltreachLinks::Get().currencyAnnouncerSettings.Get();
}

void MonopolyCurrencyAnnouncers::PlayAnnouncer(Transform* root, const CurrencyReward& currencyReward) {
    PlayAnnouncer(root, currencyReward.currencyType, currencyReward.value);
}

void MonopolyCurrencyAnnouncers::PlayAnnouncer(Transform* root, CurrencyType currencyType, float amount) {
    const Ref<MonopolyCurrencyAnnouncer> label = Content::Management()->CreateCurrencyMonopolyAnnouncer(root);
    if (!label) return;
    // Under its cell the label would pass behind every later cell of the board.
    const Canvas* screen = Canvas::Of(*root);
    if (const Ref<Canvas> own = label->GetComponent<Canvas>(); own && screen)
        own->sortingOrder = screen->RootCanvas().sortingOrder + 1;
    label->SetupValues(settings ? settings->FindSprite(currencyType).Get() : nullptr, fmt::format("+{}", amount));
    if (settings) {
        label->SetupData(settings->announcerMoveAnimation, settings->announcerAlphaAnimation,
                         settings->announcerScaleAnimation);
    }
    label->PlayLocal(Vector3{}, settings ? settings->announcerOffsetMove : Vector3{0.0f, 100.0f, 0.0f});
    announcers.push_back(label);
}

void MonopolyCurrencyAnnouncers::Deinitialize() {
    // Labels destroyed in the meantime leave empty references, which must go before the loop hands
    // them to the pool.
    std::erase_if(announcers, [](const Ref<MonopolyCurrencyAnnouncer>& label) { return !label; });
    for (const Ref<MonopolyCurrencyAnnouncer>& label : announcers) {
        // Killed before the return, or an old tween could still move the label after the pool
        // gives it out again.
        Tweens::Kill(label.Get());
        PoolManager::Instance()->Return(label.Get());
    }
    announcers.clear();
}

}  // namespace Inkvale
