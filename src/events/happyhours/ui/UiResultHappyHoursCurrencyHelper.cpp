/*
 * Animates one currency item of the result screen: its counter runs up, its graphics change color,
 * its root bounces, and an effect and a delayed sound go with them. PlayAnimation passes this
 * object as the owner of the tweens and of the delayed call, and Deinitialize cancels them by that
 * same owner. The effect is outside this scheme and is played with the LevelUnload monitor type
 * instead.
 */
#include "events/happyhours/ui/UiResultHappyHoursCurrencyHelper.h"

#include "core/keys/EffectKeys.h"
#include "core/level/ILevelEnvironment.h"
#include "core/player/CurrencyTypeExtensions.h"
#include "core/services/GameServices.h"
#include "core/settings/FindRow.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/UiText.h"
#include "events/happyhours/HappyHoursVisualSettings.h"
#include "events/happyhours/LiveOpsEventController.h"
#include "foundation/scheduling/Scheduler.h"
#include "levels/environment/LevelProgress.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/sound/SoundManager.h"

namespace Inkvale {

void UiResultHappyHoursCurrencyHelper::PlayAnimation(const LiveOpsEventController& controller,
                                                     const HappyHoursVisualSettings& visualSettings,
                                                     CurrencyType currencyType) {
    const ResultCurrencyData* item = FindRow(currencyData, &ResultCurrencyData::currencyType, currencyType);
    const Ref<LevelProgress> progress = GameServices::Instance()->LevelEnvironment()->Progress();
    if (item == nullptr || !controller.WasActiveBeforeLevelStart() ||
        !progress->ShouldShowCurrencyOnResult(currencyType))
        return;

    // Copied because CountUp writes its own begin and end values into the animation; the settings
    // are shared and stay as authored.
    numberAnimation = visualSettings.numberAnimation;
    CountUp(item->currencyCounter, progress->TotalCurrencyPerLevelEndWithoutBonus(currencyType),
            progress->TotalCurrencyPerLevelEnd(currencyType));
    for (Graphic* graphic : item->graphics)
        visualSettings.colorAnimation.Play({graphic, [graphic](Color color) { graphic->color = color; }}, this);
    Bounce(item->showRoot->transform, visualSettings);

    EffectManager::Instance()->PlaySystemOnce(EffectKeys::FxGUIHappyHoursResult, {}, {}, item->showRoot->transform,
                                              TransformMode::Local, MonitorEffectType::LevelUnload);
    Scheduler::Instance()->CallMethodWithDelay(
        this, [this] { SoundManager::Instance()->PlayOneShot(sfxKey); }, visualSettings.soundDelay);
}

void UiResultHappyHoursCurrencyHelper::Deinitialize() {
    // Cancelling goes by owner, so each Play here has to pass `this`. A tween without it would go
    // on writing to the counter, the graphics or the root after teardown.
    Tweens::Kill(this);
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
}

void UiResultHappyHoursCurrencyHelper::CountUp(UiText* counter, float from, float to) {
    const Callback<float> show{
        counter, [counter](float value) {
            counter->SetText(LevelProgress::ToUiView(static_cast<float>(CurrencyTypeExtensions::ToIntCurrency(value))));
        }};
    // Shown at once, so that the counter does not wait for the first tween step. With totals of 40
    // and 80, the first text is made from 40 and the tween then runs from 40 to 80.
    show(from);
    numberAnimation.SetupBeginValue(from);
    numberAnimation.SetupEndValue(to);
    numberAnimation.Play(show, this);
}

void UiResultHappyHoursCurrencyHelper::Bounce(Transform* root, const HappyHoursVisualSettings& visualSettings) {
    const Callback<Vector3> scale{root, [root](Vector3 value) { root->SetLocalScale(value); }};
    // The animation is copied into the lambda, because the bounce-out can start after this method,
    // and its reference to the settings, are gone.
    const auto bounceOut = [this, scale, animation = visualSettings.bounceOutAnimation] {
        animation.Play(scale, this);
    };
    visualSettings.bounceInAnimation.Play(scale, this, {this, bounceOut});
}

}  // namespace Inkvale
