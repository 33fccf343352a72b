#pragma once

#include <memory>

#include "core/screen/SettingsScreenButton.h"
#include "engine/base/Guid.h"
#include "events/monopoly/ui/MonopolyWidgets.h"
#include "foundation/data/AdActionResultType.h"
#include "gameflow/proposal/rewards/RewardDataMergeHelper.h"
#include "presentation/effects/players/IdleEffect.h"
#include "ui/level/rewards/RewardReceiveScreen.h"

namespace Inkvale {

class Animator;
class Button;
class Image;
class MonopolyDeskElement;
class MonopolyLapsElement;
class MonopolyProposeController;
class RewardedVideoButton;
class UiText;

/// The dice board. Each throw costs a roll bone; the token then jumps a cell for each pip, and each landing pays its
/// cell. Reaching the start cell counts a lap, and the lap rewards wait for their lap counts; the last one completes
/// the event and closes the board. Auto roll throws again while bones last.
class UiMonopolyScreen final : public RewardReceiveScreen {
public:
    static inline Event<> OnShouldFinishLiveOps;
    /// A throw begins.
    static inline Event<> OnRollsStarted;
    /// A throw, or a run of automatic throws, has ended, and the controls are back.
    static inline Event<> OnRollsFinished;

    /// Which way the token jumps to reach a cell.
    static MonopolyJumpDirection JumpDirectionTo(int cellIndex);

    void Fields(FieldVisitor& visit) override;
    void Initialize(ViewCallbacks callbacks) override;
    void Show() override;
    void Deinitialize() override;
    ScreenType GetScreenType() const override { return ScreenType::Monopoly; }
    void InitializeButtons() override;
    void DeinitializeButtons() override;
    Vector3 GetCurrencyStartPosition(const RewardData* reward) const override;
    std::string_view RewardScreenIdleFxKey() const override;

    /// The cells' rewards; places the token on the cell that the stored steps reach.
    void SetDeskReward(RewardList rewards);
    /// The lap rewards, each shown beside its lap count.
    void SetMainReward(RewardList rewards);
    void RefreshVisual();
    /// Takes the board cells from everything under the screen, in hierarchy order: the board's cells are its children
    /// in their order round the loop.
    void FillElements();
    /// Runs when the board is torn down.
    void AddOnHideCallback(Callback<> callback) { hide.push_back(std::move(callback)); }

    bool IsMovementActive() const { return isMovementActive; }
    const std::vector<Ref<MonopolyDeskElement>>& Elements() const { return elements; }
    const std::vector<Ref<MonopolyLapsElement>>& LapsRewards() const { return lapsRewards; }
    MonopolyCharacter* Character() const { return character.Get(); }
    /// The step whose jump runs now, or the last one.
    int CurrentCellIndex() const;

protected:
    Helpers RewardApplyHelpers() override;

private:
    void Update() override;
    void RefreshButtonsUi();
    void RefreshAdsButton();
    void RefreshBonesText();
    void InitializeAutoRollButtons();
    void DeinitializeAutoRollButtons();
    void EnableAutoRoll();
    void DisableAutoRoll();
    void SwitchToFreeButton();
    void SwitchFromFreeButton();
    void SwapRollButtons(std::string_view trigger);
    void CurrencyRollButton_OnClick();
    void AdsRollButton_OnVideoShowEnded(AdActionResultType result);
    void CloseButton_OnClick();
    void TouchManager_OnBeganTouchAnywhere();
    void RefreshInactivityRollButtonTutorial();
    void StartInactivityRollButtonTutorial();
    void TutorialScreen_OnHideEnd();

    void PerfomPlayerRoll();
    void PerfomDeskMoves(int rollValue);
    void PerfomIncrementDeskMove();
    void OnLanded(bool isNewLap);
    void EndMoves();
    void EndThrow();
    void FinishAndClose();
    void GrantLapReward(const RewardData* reward, Callback<> completion);
    /// A board that goes while lap rewards wait for their delay grants them at once, and ends the event when its last
    /// lap is in but the event not yet finished.
    void GrantPendingLapRewards();
    /// Keeps the lap rewards still to grant in the store, and commits it; forgets them once none is left.
    void HoldPendingLapRewards();
    /// Holds the rewards of the laps that the step completes, which were not yet completed before it.
    void HoldLapsCompletedAt(int step, const std::vector<bool>& reached);
    /// Cell rewards of the throw that are not yet paid, kept until they are.
    void StoreUnpaidCellRewards();
    void PayMergedRewards(bool isImmediately);

    bool IsLapReward(const RewardData* reward) const;
    Ref<MonopolyDeskElement> CellOf(int stepCounter) const;
    float RollBones() const;

    Ref<Button> closeButton;
    Ref<Image> currentRollAnnouncer;
    Ref<UiText> timeLeftText;
    std::vector<Ref<MonopolyDeskElement>> elements;
    std::vector<Ref<MonopolyLapsElement>> lapsRewards;
    Ref<MonopolyCharacter> character;
    Ref<MonopolyLapsBar> monopolyLapsBar;
    Ref<Button> freeRollButton;
    Ref<UiText> currentRollBonesCountText;
    Ref<Button> currencyRollButton;
    Ref<UiText> currencyForRollText;
    Ref<UiText> currencyRollButtonBonesCount;
    Ref<RewardedVideoButton> adsRollButton;
    Ref<SceneObject> adsRollButtonRoot;
    Ref<SceneObject> adsRollAvailableRoot;
    Ref<SceneObject> adsRollCooldownRoot;
    Ref<UiText> timerText;
    Ref<UiText> adsRollButtonBonesCount;
    IdleEffect idleShineEffect;
    IdleEffect idleShineFrameEffect;
    SettingsScreenButton autoRollButton;
    Ref<SceneObject> autoRollButtonRoot;
    Ref<SceneObject> diceRoot;
    Ref<Animator> diceAnimator;
    Ref<Transform> diceNumbersTransform;

    std::shared_ptr<MonopolyCurrencyAnnouncers> monopolyCurrencyAnnouncers;
    RewardList deskReward;
    RewardList mainReward;
    Ref<MonopolyProposeController> controller;
    Ref<MonopolyDeskElement> lastWinDeskElement;
    Guid announcerShowId;
    std::vector<Callback<>> hide;
    bool isMovementActive = false;
    std::optional<RewardDataMergeHelper> mergeCurrencyDataHelper;
    /// The cell rewards merged in this throw, as they are stored until paid.
    RewardList unpaidCellRewards;
    /// A lap reward whose grant waits for its delay.
    struct PendingLapReward {
        std::shared_ptr<RewardData> reward;
        std::string claim;
    };
    std::vector<PendingLapReward> pendingLapRewards;

    int rollValue = 0;
    int movesCounter = 0;
    float tutorialWaitSeconds = 0.0f;
    bool isTutorialRunning = false;
    bool isInitialized = false;
    bool isClosing = false;
    /// The last lap is in; the event finishes once its reward is granted.
    bool isFinishPending = false;
};

}  // namespace Inkvale
