#pragma once

#include <memory>
#include <vector>

#include "core/animation/ValueAnimation.h"
#include "engine/base/Guid.h"
#include "foundation/data/AdActionResultType.h"
#include "gameflow/proposal/spinroulette/SpinRouletteSettings.h"
#include "presentation/effects/players/IdleEffect.h"
#include "ui/level/rewards/RewardReceiveScreen.h"

namespace Inkvale {

class Animator;
class Button;
class CanvasGroup;
class Image;
class Localize;
class RewardedVideoButton;
class SceneObject;
class SkeletonRouletteElement;
class SpinRouletteController;
class UiText;

/// The wheel of the spin roulette. It spins to the segment that the controller's settings choose and grants it; when
/// the controller refreshes the segments while it is open, it spins once more to show them. In one-reward mode it
/// offers a single free spin and closes itself after the reward.
class SpinRouletteScreen final : public RewardReceiveScreen {
public:
    using RewardReceiveScreen::Hide;
    using RewardReceiveScreen::Show;

    void Fields(FieldVisitor& visit) override;
    ScreenType GetScreenType() const override { return ScreenType::SpinRoulette; }

    void Initialize(ViewCallbacks callbacks) override;
    void Deinitialize() override;
    void Show() override;
    void Hide() override;
    void InitializeButtons() override;
    void DeinitializeButtons() override;

    /// Segment i gets reward i, as far as both go; the others keep what they showed.
    void SetReward(const RewardList& rewards);
    void SetReward(const RewardList& rewards, float delay);
    void RefreshVisual();
    /// Which spin buttons show.
    void RefreshUi();
    void SpinForReward(bool isFreeSpin, Callback<std::shared_ptr<RewardData>> callback);
    void SpinForRefresh();
    /// Turns the wheel to segment `index`; -1 turns it to just before the first.
    void Spin(int index, const SpinRouletteSettings::SpinSettings& spinSettings, Callback<> callback);
    void HideElementWinEffect();
    void StopElementWinEffect();

    Vector3 GetCurrencyStartPosition(const RewardData* reward) const override;
    Sprite* RouletteWheelSprite() const;
    void SetRouletteWheelSprite(Sprite* sprite);

    const RewardList& CurrentReward() const { return currentReward; }
    bool IsSpinning() const;

private:
    const SpinRouletteSettings& Settings() const;
    bool IsOneReward() const;
    void OnSpun(std::shared_ptr<RewardData> received, Callback<std::shared_ptr<RewardData>> callback);
    void AfterApply(const std::shared_ptr<RewardData>& received);
    void OnRefreshSpun();
    void FadeButtons(bool isIn);
    void SetButtonsAlpha(float alpha);
    void SubscribeController();
    void UnsubscribeController();
    void BehaviourLifecycle_OnUpdateTimerText(float);
    void BehaviourLifecycle_OnUpdateTimerBounce(float);
    void RefreshTimeCaption();
    void Controller_OnPreRewardRefresh();
    void Controller_OnRewardRefreshed();
    void FreeSpinButton_OnClick();
    void CurrencySpinButton_OnClick();
    void AdsSpinButton_OnVideoShowEnded(AdActionResultType result);
    void CloseButton_OnClick() { Hide(); }

    Ref<Button> closeButton;
    Ref<SceneObject> reloadTimer;
    Ref<Image> rouletteWheelSprite;
    std::vector<Ref<SkeletonRouletteElement>> elements;
    Ref<UiText> timeForNextRefreshText;
    /// Names what the timer counts down to: the next free spin once it is used, else new prizes.
    Ref<Localize> timeCaptionText;
    Ref<UiText> gemsForSpinText;
    std::vector<Ref<CanvasGroup>> buttonsCanvasGroup;
    Ref<Button> freeSpinButton;
    Ref<Button> currencySpinButton;
    Ref<RewardedVideoButton> adsSpinButton;
    /// Plays the two changes of the spin buttons.
    Ref<Animator> buttonsAnimator;
    IdleEffect idleShineEffect;
    IdleEffect idleShineFrameEffect;
    IdleEffect idleSpinEffect;
    Ref<Transform> rotateTransform;
    FactorAnimation idleSpinEffectFadeAnimation;
    FactorAnimation idleSpinEffectAppearAnimation;

    RewardList currentReward;
    Ref<SpinRouletteController> controller;
    Ref<SkeletonRouletteElement> lastWinElement;
    Guid spinId;
    bool wasFreeSpinUsed = false;
    /// A refresh came during a reward spin, and waits for its end.
    bool isRefreshWaitingForSpin = false;
    /// The win of the spin that turns now, held by the controller until it is granted.
    std::shared_ptr<RewardData> spinningReward;
};

}  // namespace Inkvale
