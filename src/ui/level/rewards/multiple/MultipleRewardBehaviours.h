#pragma once

#include <memory>
#include <vector>

#include "core/rewards/RewardData.h"
#include "engine/base/Callback.h"
#include "engine/base/Object.h"
#include "presentation/effects/players/AnimationEffectPlayer.h"
#include "presentation/screens/IUiBehaviour.h"
#include "ui/level/rewards/multiple/UiRewardLayout.h"

namespace Inkvale {

class Button;
class Canvas;
class CanvasGroup;
class ChestReward;
class GameTimeScaleHelper;
class Localize;
class MultipleRewardScreen;
class SceneObject;
class SkeletonGraphic;

/// One page of the multiple-rewards screen: it shows its rewards, waits for a tap on the skip button, equips them and
/// hands the rest on. Its delays run in game time, which a tap during its animation speeds up; it puts the time scale
/// back to 1 whenever it stops waiting for that tap.
class RewardBehaviour : public Object, public IUiBehaviour {
public:
    /// What the pages share.
    struct CommonData {
        void Fields(FieldVisitor& visit);

        Ref<Button> skipButton;
        Ref<SceneObject> tapInfoSceneObject;
        Ref<Localize> rewardTextLocalize;
        Ref<CanvasGroup> canvasGroupTapToContinue;
    };

    void Enable() override;
    void Disable() override;
    void InitializeButtons() override {}
    void DeinitializeButtons() override {}
    void Deinitialize() override;
    virtual void SetRewards(const RewardList& rewards) = 0;

    const RewardList& Rewards() const { return rewards; }
    const RewardList& RemainingRewards() const { return remainingRewards; }
    bool IsSkipArmed() const { return isSkipArmed; }
    const UiRewardLayout* LayoutHelper() const { return layoutHelper.get(); }

protected:
    RewardBehaviour(const CommonData& commonData, const std::vector<UiRewardLayout::Data>& layoutData,
                    MultipleRewardScreen* screen, Callback<RewardList> onApplyRewards);

    /// The candidate layouts, those for skins or those without.
    std::vector<UiRewardLayout::Data> LayoutsFor(bool isShowSkin) const;
    void ActivateSkipButton();
    /// Shows the tap hint and arms the skip button.
    void ShowTapHint();
    void DropTimeScaleHelper();

    CommonData commonData;
    std::vector<UiRewardLayout::Data> layoutData;
    Ref<MultipleRewardScreen> screen;
    Callback<RewardList> onApplyRewards;
    std::unique_ptr<UiRewardLayout> layoutHelper;
    RewardList rewards;
    RewardList remainingRewards;

private:
    void SkipButton_OnClick();
    void Claim();

    std::shared_ptr<GameTimeScaleHelper> timeScaleHelper;
    bool isSkipArmed = false;
};

/// The page of a chest: it drops in, opens, and spills what it held onto the layout.
class ChestRewardBehaviour final : public RewardBehaviour {
public:
    struct Data {
        void Fields(FieldVisitor& visit);

        Ref<SkeletonGraphic> chestAnimation;
        AnimationEffectPlayer animationEffectPlayer;
        Ref<Canvas> chestCanvas;
    };

    ChestRewardBehaviour(const CommonData& commonData, const Data& data,
                         const std::vector<UiRewardLayout::Data>& layoutData, MultipleRewardScreen* screen,
                         Callback<RewardList> onApplyRewards);

    /// The first chest gets the page; what is not a chest goes on to the next. Another chest is neither shown nor
    /// equipped.
    void SetRewards(const RewardList& rewards) override;
    void Enable() override;
    void Disable() override;
    void Deinitialize() override;

private:
    void Open();
    void OnOpened();
    void ReleaseEffectPlayer();
    void EffectPlayer_OnEventHappend(AnimationEffectPlayer*);

    Data data;
    std::shared_ptr<ChestReward> chest;
};

/// The page of at most one skin and the currencies that come with the batch's first skin.
class SingleRewardBehaviour final : public RewardBehaviour {
public:
    SingleRewardBehaviour(const CommonData& commonData, const std::vector<UiRewardLayout::Data>& layoutData,
                          MultipleRewardScreen* screen, Callback<RewardList> onApplyRewards)
        : RewardBehaviour(commonData, layoutData, screen, std::move(onApplyRewards)) {}

    /// One skin a page; the others go on, and the rest of the batch shows on the first page only.
    void SetRewards(const RewardList& rewards) override;
    void Enable() override;
    void Deinitialize() override;
};

}  // namespace Inkvale
