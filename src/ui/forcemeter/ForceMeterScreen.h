#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/animation/ValueAnimation.h"
#include "core/enums/ScreenType.h"
#include "core/rewards/RewardData.h"
#include "engine/base/Event.h"
#include "gameflow/proposal/ProposalContracts.h"
#include "presentation/effects/players/IdleEffect.h"
#include "ui/level/rewards/RewardReceiveScreen.h"

namespace Inkvale {

class Animator;
class Button;
class CanvasGroup;
class ForceMeterUiSettings;
class ForcemeterRewardElement;
class RewardedVideoButton;
class SceneObject;
class UiText;
enum class AdActionResultType;

struct LevelEventInfo;

/// The force meter: one reward on each segment of the machine's scale. The first hit is a free tap, every further one
/// a watched video; each hit fills the scale to the next segment, whose reward is then granted. Opened for a
/// force-meter reward, one hit fills every segment and all rewards come together. It talks to the machine only by
/// class-wide events.
class ForceMeterScreen final : public RewardReceiveScreen, public IProposalRewardScreen {
public:
    using RewardReceiveScreen::Hide;
    using RewardReceiveScreen::Show;

    /// The visit's rewards, for the machine to show.
    static inline Event<const RewardList&> OnRewardSetted;
    /// A hit of that stage starts.
    static inline Event<int> OnShouldPlayHitAnimation;

    ScreenType GetScreenType() const override { return ScreenType::ForceMeter; }
    void Fields(FieldVisitor& visit) override;
    void Initialize(ViewCallbacks callbacks) override;
    void Show() override;
    void Hide() override;
    void Deinitialize() override;
    void InitializeButtons() override;
    void DeinitializeButtons() override;

    void SetReward(const RewardList& rewards) override;
    Vector3 GetCurrencyStartPosition(const RewardData* reward) const override;

    /// The number of rewards granted, or the last stage when one hit takes all.
    int ActualStageIndex() const;
    bool IsRewardDataScene() const;

private:
    LevelEventInfo DescribeAsLevel() const;
    void SetSkipTerm(std::string_view term) const;
    void RefreshHitButton(int stage);
    void SetButtonText(int stage);
    void StartHit();
    /// Keeps what the hit that starts will grant, until it does.
    void HoldHitRewards();
    /// Runs the grant of the held rewards, and forgets them after it.
    void GrantHitRewards(const std::function<void()>& grant);
    void HideNextButton();
    void ShowNextButton();
    void DisableHitButton(int nextStage);
    void EnableHitButton();
    void HitButton_OnClick();
    void HitVideo_OnVideoShowEnded(AdActionResultType result);
    void NextButton_OnClick();
    void Machine_OnRewardApplied(const std::vector<Ref<ForcemeterRewardElement>>& rewardElements);
    void Machine_OnShouldApplyReward(int stage);
    void Machine_OnProgressFinishFill(int stage);
    void Localization_OnLanguageChanged();
    void GrantLast();

    Ref<UiText> skipText;
    Ref<Button> nextButton;
    Ref<Button> hitButton;
    Ref<RewardedVideoButton> hitVideoButton;
    Ref<CanvasGroup> hitButtonCanvasGroup;
    Ref<SceneObject> adsIcon;
    Ref<Animator> hitButtonAnimator;
    Ref<UiText> hitButtonText;
    IdleEffect hitButtonIdleEffect;
    FactorAnimation hitButtonBackAnimation;
    std::vector<IdleEffect> rewardDataSceneIdleEffects;

    RewardList currentReward;
    RewardList restRewardToReceive;
    std::shared_ptr<RewardData> lastReward;
    std::vector<Ref<ForcemeterRewardElement>> elements;
    Ref<ForceMeterUiSettings> uiSettings;
    bool isHidden = false;
    /// The free hit is used up.
    bool hasHit = false;
    /// The running hit's rewards are held in the store.
    bool isHitHeld = false;
};

}  // namespace Inkvale
