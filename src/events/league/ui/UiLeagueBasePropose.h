#pragma once

#include <memory>

#include "gameflow/proposal/widgets/UiLiveOpsPropose.h"
#include "ui/menu/announcer/IProposeAnnouncerOwner.h"

namespace Inkvale {

class Animator;
class AnimationEventsListener;
class GameTimeScaleHelper;
class LiveOpsEventController;
class Image;
class LeagueProposeController;
class UiLeagueIntermediateRewardProgressBar;
class UiProposeAnnouncer;

/// The league's entry on the menu: its cup, the player's place and the chest bar. After a level that brought skulls,
/// the skulls fly in, the bar fills, the cup flares and the place counts to its new value before the menu goes on.
class UiLeagueBasePropose : public UiLiveOpsPropose, public IProposeAnnouncerOwner {
public:
    /// The moments of the cup's and the bar's clips that carry the show on.
    static constexpr std::string_view PlayRootBounceId = "PlayRootBounceId";
    static constexpr std::string_view ShowIntermediateRewardScreen = "ShowIntermediateRewardScreen";
    static constexpr std::string_view Flare = "Flare";

    void Fields(FieldVisitor& visit) override;
    void Initialize() override;
    void Deinitialize() override;
    void StartSequenceElementExecution(ProposeSequence* sequence) override;

    void InitializeAnnouncer() override;
    bool IsAnnouncedFirst() const override { return true; }
    /// One-based; no number while the player is not on the board.
    void SetPlayerPosition(int position);
    bool ShouldPlaySkullsReceivedFx() const;
    /// Zero-based.
    void ShowPlace(int place);

    Inkvale::LiveOpsProposeController* LiveOpsProposeController() const override;
    std::shared_ptr<IWidgetInnerEvent> MakeInnerEvent() const override;
    /// Its happy hours.
    Inkvale::LiveOpsEventController* LiveOpsEventController() const;
    bool ShouldDestroyTutorialCanvasAfterEvent() const override;
    bool CanForceProposeLiveOpsEvent() const override;

protected:
    bool ShouldDestroyTutorialCanvasAfterClick() const override;
    PressButtonUtility::Data PressButtonData() const override;
    void OnClickOpenButton(bool isForcePropose) override;
    void OnPreForcePropose() override;
    void OnShouldRefreshVisual() override;
    void OnRefreshTimeLeft() override;

    LeagueProposeController* Controller() const;

private:
    void PlayCollectSkullFx(float receivedSkullsCount);
    void RefreshIntermediateReward(float pointsCollected, Callback<> fallbackCallback);
    void ShowIntermediateRewardCallback();
    void PlayLevelUpFx();
    void PlayFlare();
    void PlayRootBounce();
    void Announcer_OnShouldShowProgressBar();
    void Announcer_OnAnimationFinished() { PlayLevelUpFx(); }
    void LeaderBoard_OnChangePlayerPosition(int oldPosition, int newPosition);
    void Sequence_OnComplete();
    void TouchManager_OnBeganTouchAnywhere();
    void PressClickedDuringShow();
    void CompletePendingStep();

    Ref<Image> currentLeagueImage;
    Ref<Image> nextLeagueImage;
    Ref<UiText> leagueLevelText;
    Ref<Animator> leagueLevelUpAnimator;
    Ref<Transform> proposeAnnouncerRoot;
    Ref<Transform> proposeAnnouncerTarget;
    Ref<UiProposeAnnouncer> proposeAnnouncer;
    Ref<UiLeagueIntermediateRewardProgressBar> intermediateRewardProgressBar;
    Ref<Transform> fxFlareRoot;
    Ref<AnimationEventsListener> showIntermediateRewardScreenListener;
    Ref<AnimationEventsListener> rootEventsListener;

    Ref<SceneObject> announcerPlayingClickedGO;
    std::shared_ptr<GameTimeScaleHelper> timeScaleHelper;
    bool isInternetAvailable = false;
    bool wasIntermediateScreenShowed = false;
    bool isStepPending = false;
    bool isButtonsUnbound = false;
};

/// The same, shown only while a league period runs.
class UiLeagueSmallPropose final : public UiLeagueBasePropose {
public:
    bool ShouldShowProposalRoot() const override;
};

}  // namespace Inkvale
