#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/rewards/SeasonEventRewardType.h"
#include "core/skins/PetSkinType.h"
#include "engine/base/Callback.h"
#include "engine/base/Guid.h"
#include "engine/base/Routine.h"
#include "presentation/effects/players/IdleEffect.h"
#include "ui/level/rewards/RewardReceiveScreen.h"

namespace Inkvale {

class Button;
class EventTrigger;
class HappyHoursSeasonEventProposeController;
class Image;
class Localize;
class RectMask;
class RubberScrollHelper;
class ScrollRect;
class ScrollRectButtonsHolder;
class SeasonEventElements;
class SeasonEventProposeController;
class SkeletonGraphic;
class TrailAnimationHelper;
class UiLiveOpsEvent;
class UiOverlayTutorialHelper;
class UiSeasonEventBar;
class UiSeasonEventLevelElement;
class UiSeasonEventLockLine;
class UiSeasonEventRewardElement;
class UiText;
class VerticalLayoutGroup;

/// The season's track of rewards: two rows of cells side by side with the level numbers between them, the prize and
/// the bonus at the top, the points bar and the lock line over what is not reached yet. Each showing plays the points
/// won since the last one, and opens the cells that they reached.
class UiSeasonEventScreen final : public RewardReceiveScreen {
public:
    struct PetSkinsData {
        void Fields(FieldVisitor& visit);

        PetSkinType skinType = PetSkinType::None;
        std::vector<Ref<SceneObject>> roots;
    };

    /// Above the level numbers; the first row's is drawn below them.
    static constexpr float LockLineTopOffset = 27.0f;

    using RewardReceiveScreen::Show;

    void Fields(FieldVisitor& visit) override;
    ScreenType GetScreenType() const override { return ScreenType::SeasonEventScreen; }
    void Initialize(ViewCallbacks callbacks) override;
    void Show() override;
    void Deinitialize() override;
    void InitializeButtons() override;
    void DeinitializeButtons() override;

    Vector3 GetCurrencyStartPosition(const RewardData* reward) const override;
    Vector3 GetCurrencyFinishPosition(CurrencyType currencyType) const override;
    Ref<Transform> GetCurrencyBounceRoot(CurrencyType currencyType) const override;
    std::string_view RewardScreenIdleFxKey() const override { return "FxGUIMonopolyRewardOpenShine"; }
    void OnCurrencyRootScaledIn() override;

    /// Replaces the way back to the menu, as after a won level.
    void SetCloseCallback(Callback<> callback) { onCloseScreen = std::move(callback); }

    int FirstNotReachedElement() const;
    int DefineLocalIndex(const UiSeasonEventRewardElement* element) const;
    void RefreshElementsState(bool isImmediately);
    void VisitAllElements(const std::function<void(UiSeasonEventRewardElement&)>& visit);
    void SetLockLinePosition(int animateIndex, bool isImmediately, bool isMainRewardAnimation, bool tutorial);
    void RefreshBar();

    // The reveal.
    void OnLastLapFilled();
    void Element_OnShouldStopTutorial(UiSeasonEventRewardElement* element);
    /// Whether a reveal runs: from the bar's pause to the opening of the cells.
    bool IsRevealRunning() const { return isRevealRunning; }
    std::size_t ElementsToAnimateCount() const { return elementsToAnimate.size(); }
    const std::vector<Ref<UiSeasonEventRewardElement>>& Row(SeasonEventRewardType row) const;
    UiSeasonEventBar* Bar() const { return uiSeasonEventBar; }
    UiSeasonEventLockLine* LockLine() const { return uiSeasonEventLockLine; }
    /// Whether the sound that loops under the reveal's trail still plays.
    bool IsTrailSoundPlaying() const;

private:
    void BuildRow(SeasonEventRewardType row, Transform* parent);
    int ScrollIndex() const;
    bool AreAllToAnimateOutsideLevels() const;
    Routine RefreshRoutine(int scrollIndex);
    void Element_OnShouldReceiveReward(UiSeasonEventRewardElement* element);
    void CloseButton_OnClick();
    void InfoButton_OnClick();
    void Controller_OnLiveOpsFinished();
    void LeaveForMenu(bool isClose);
    void RefreshTimeLeft(float deltaTime);

    void OnTrailReached();
    void OpenElements();

    Ref<Button> closeButton;
    Ref<Button> infoButton;
    Ref<Localize> headerText;
    Ref<UiText> timeLeftText;
    Ref<UiSeasonEventBar> uiSeasonEventBar;
    std::vector<PetSkinsData> petSkinsData;
    std::vector<Ref<SceneObject>> petRewardRoot;
    std::vector<Ref<SceneObject>> commonRewardRoot;
    Ref<SkeletonGraphic> petSkeletonGraphic;
    Ref<RectMask> rectMask2D;
    Ref<EventTrigger> scrollEventTriggers;
    Ref<ScrollRect> scrollRect;
    Ref<Transform> finishCurrencyTransform;
    Ref<Transform> simpleElementsRoot;
    Ref<Transform> passElementsRoot;
    Ref<Transform> levelElementsRoot;
    Ref<RectTransform> bonusRewardElementRoot;
    Ref<UiSeasonEventLockLine> uiSeasonEventLockLine;
    Ref<VerticalLayoutGroup> centralLineLayout;
    std::vector<IdleEffect> idleEffects;
    Ref<RectTransform> headerSafeAreaRoot;
    Ref<Image> fadeImage;
    Ref<SkeletonGraphic> timerSkeletonGraphic;
    std::vector<Ref<UiLiveOpsEvent>> uiLiveOpsEvents;

    Ref<SeasonEventProposeController> controller;
    Ref<HappyHoursSeasonEventProposeController> eventController;
    std::vector<Ref<UiSeasonEventRewardElement>> elementsToAnimate;
    std::map<SeasonEventRewardType, std::vector<Ref<UiSeasonEventRewardElement>>> allRewardElements;
    std::vector<Ref<UiSeasonEventRewardElement>> allUiElements;
    std::vector<Ref<UiSeasonEventLevelElement>> levelElements;
    /// Made as the screen is set up; the pools of what it makes outlive the screen.
    std::shared_ptr<SeasonEventElements> elementMaker;
    float rewardElementHeight = 0.0f;
    std::shared_ptr<RubberScrollHelper> rubberScrollHelper;
    std::shared_ptr<ScrollRectButtonsHolder> scrollRectButtonsHolder;
    RoutineHandle uiRefreshRoutine;
    Callback<> onCloseScreen;
    std::shared_ptr<UiOverlayTutorialHelper> uiTutorial;
    std::shared_ptr<TrailAnimationHelper> trailAnimationHelper;

    // Taken when a reveal starts, for its length.
    bool shouldPlayTutorial = false;
    bool isMainReward = false;
    bool isAllBonusRewards = false;
    bool isRevealRunning = false;
    bool isLeaving = false;
    Guid trailSound;
    /// The cell whose claim is being granted, where its currency sets out.
    Ref<UiSeasonEventRewardElement> claimingElement;
};

}  // namespace Inkvale
