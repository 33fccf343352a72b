/*
 * Runs the dice board: it spends one RollBones, rolls a value and walks the token that many cells,
 * paying for cells and completed laps. A throw goes from PerfomPlayerRoll through the scheduler to
 * PerfomDeskMoves, then alternates PerfomIncrementDeskMove and OnLanded until movesCounter reaches
 * rollValue, and ends in EndMoves. Progress is counted as a step begins, before the token lands,
 * while rewards wait in unpaidCellRewards and pendingLapRewards. Deinitialize settles both lists,
 * so it may come in the middle of a throw. Initialize must run before SetDeskReward and
 * SetMainReward, which read the controller.
 */
#include "events/monopoly/ui/UiMonopolyScreen.h"

#include <algorithm>

#include "ads/AdPlaceKeys.h"
#include "core/analytics/AnalyticHelper.h"
#include "core/keys/AudioKeys.h"
#include "core/keys/EffectKeys.h"
#include "core/keys/PrefsKeys.h"
#include "core/player/PlayerCurrencyData.h"
#include "core/player/PlayerData.h"
#include "core/rewards/RewardDataSerialization.h"
#include "core/services/GameServices.h"
#include "core/statistics/IPlayerStatisticService.h"
#include "core/utils/FloatExtension.h"
#include "core/vibration/VibrationManager.h"
#include "engine/animation/animator/Animator.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/base/Fields.h"
#include "engine/base/Journal.h"
#include "engine/base/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/UiText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "events/EventLookups.h"
#include "events/monopoly/MonopolyProposeController.h"
#include "events/monopoly/MonopolySettings.h"
#include "events/monopoly/MonopolyVisualSettings.h"
#include "events/monopoly/ui/MonopolyCurrencyRewardApplyHelper.h"
#include "events/monopoly/ui/MonopolyElement.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "foundation/preferences/CustomPreferenceStore.h"
#include "foundation/scheduling/Scheduler.h"
#include "gameflow/proposal/IProposalService.h"
#include "gameflow/proposal/result/CurrencyProposal.h"
#include "gameflow/proposal/rewards/CurrencyReward.h"
#include "levels/finishers/FinisherSteps.h"
#include "levels/transition/FromLevelToLevel.h"
#include "pets/tutorial/screens/TutorialFingerScreen.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/hud/UiHudTop.h"
#include "presentation/input/TouchManager.h"
#include "presentation/screens/UiScreenManager.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/tutorial/TutorialManager.h"
#include "presentation/video/RewardedVideoButton.h"

namespace Inkvale {

namespace {

/// The bones may rightly be bought, or watched for, again and again: each time is counted in the save, in the frame
/// that pays, and its number names what it pays, `monopoly:bones:KIND:N`.
std::string CountedBonesClaim(std::string_view kind) {
    // The count goes up whether or not the journal is open; with it closed the claim is an empty
    // string. With 2 stored under monopoly_bones_video_count, the next video stores 3 and is
    // claimed as monopoly:bones:video:3.
    const std::string key = "monopoly_bones_" + std::string(kind) + "_count";
    const int count = CustomPreferenceStore::GetInt(key) + 1;
    CustomPreferenceStore::SetInt(key, count);
    return Journal::IsOpen() ? "monopoly:bones:" + std::string(kind) + ":" + std::to_string(count) : std::string();
}

// The cast is not checked: the component has to sit on a RectTransform, as cells of a canvas do.
Vector2 AnchoredPositionOf(const Component* component) {
    return static_cast<const RectTransform*>(component->transform)->AnchoredPosition();
}

void SetActive(const Ref<SceneObject>& object, bool isActive) {
    if (object) object->SetActive(isActive);
}

// Switches the scene object that carries the component. A null reference is passed over, so
// optional controls need no test at the call. For a Ref<SceneObject> the plain overload above wins
// over this template.
template <class T>
void SetActive(const Ref<T>& component, bool isActive) {
    if (component) component->sceneObject->SetActive(isActive);
}

// Callers take null to mean that no finger is on the screen, so the result has to be tested each
// time.
Ref<TutorialFingerScreen> OpenFinger() {
    return Ui::UiScreenManager::Instance()->LoadedScreen<TutorialFingerScreen>(ScreenType::TutorialFinger);
}

}  // namespace

// The direction belongs to the cell jumped to, not to the one left: 12 to 13 is Vectical, 8 to 9
// is Horizontal, 4 to 5 is None. Cells 5 to 8 and all above 16 fall through to None. The ranges
// are written out by number and do not follow the size of deskReward.
MonopolyJumpDirection UiMonopolyScreen::JumpDirectionTo(int cellIndex) {
    if (cellIndex == 0 || (cellIndex >= 13 && cellIndex <= 16)) return MonopolyJumpDirection::Vectical;
    if ((cellIndex >= 1 && cellIndex <= 4) || (cellIndex >= 9 && cellIndex <= 12))
        return MonopolyJumpDirection::Horizontal;
    return MonopolyJumpDirection::None;
}

void UiMonopolyScreen::Fields(FieldVisitor& visit) {
    RewardReceiveScreen::Fields(visit);
    visit("closeButton", closeButton);
    visit("currentRollAnnouncer", currentRollAnnouncer);
    visit("timeLeftText", timeLeftText);
    visit("elements", elements);
    visit("lapsRewards", lapsRewards);
    visit("character", character);
    visit("monopolyLapsBar", monopolyLapsBar);
    visit("freeRollButton", freeRollButton);
    visit("currentRollBonesCountText", currentRollBonesCountText);
    visit("currencyRollButton", currencyRollButton);
    visit("currencyForRollText", currencyForRollText);
    visit("currencyRollButtonBonesCount", currencyRollButtonBonesCount);
    visit("adsRollButton", adsRollButton);
    visit("adsRollButtonRoot", adsRollButtonRoot);
    visit("adsRollAvailableRoot", adsRollAvailableRoot);
    visit("adsRollCooldownRoot", adsRollCooldownRoot);
    visit("timerText", timerText);
    visit("adsRollButtonBonesCount", adsRollButtonBonesCount);
    visit("idleShineEffect", idleShineEffect);
    visit("idleShineFrameEffect", idleShineFrameEffect);
    visit("autoRollButton", autoRollButton);
    visit("autoRollButtonRoot", autoRollButtonRoot);
    visit("diceRoot", diceRoot);
    visit("diceAnimator", diceAnimator);
    visit("diceNumbersTransform", diceNumbersTransform);
}

void UiMonopolyScreen::Initialize(ViewCallbacks callbacks) {
    RewardReceiveScreen::Initialize(std::move(callbacks));
    controller = EventLookups::DiceBoard(*GameServices::Instance()->ProposalService());
    // One id for all the tweens of the rolled number, so that a new throw can complete them and
    // Deinitialize can kill them together.
    announcerShowId = Guid::NewGuid();
    if (Hud()) {
        Hud()->InitializeCurrencyRefresh();
        Hud()->SetupExcludedTypes({CurrencyType::RollBones});
        Hud()->RefreshCurrencyVisual(0.0f);
    }
    monopolyCurrencyAnnouncers = Make<MonopolyCurrencyAnnouncers>();
    monopolyCurrencyAnnouncers->Initialize();
    // The subscriptions made here hold a pointer to this screen; Deinitialize takes each of them
    // off again.
    controller->OnAdsProposeRefresh.Add(this, &UiMonopolyScreen::RefreshAdsButton);
    idleShineEffect.CreateAndPlayEffect();
    idleShineFrameEffect.CreateAndPlayEffect();

    const MonopolySettings& settings = controller->Settings();
    if (settings.rewardForCurrencyBuy) {
        if (currencyForRollText)
            currencyForRollText->SetText(FloatExtension::ToShortFormat(settings.rewardForCurrencyBuy->price));
        if (currencyRollButtonBonesCount)
            currencyRollButtonBonesCount->SetText("+" + settings.rewardForCurrencyBuy->UiRewardText());
    }
    if (settings.rewardForAds && adsRollButtonBonesCount)
        adsRollButtonBonesCount->SetText("+" + settings.rewardForAds->UiRewardText());
    RefreshBonesText();

    if (adsRollButton) {
        adsRollButton->Initialize(AdsVideoPlaceKeys::MonopolyScreenRollBones, AdModule::RewardedVideo);
        adsRollButton->OnVideoShowEnded.Add(this, &UiMonopolyScreen::AdsRollButton_OnVideoShowEnded);
    }
    RefreshButtonsUi();
    autoRollButton.Initialize();
    autoRollButton.SetEnabled(controller->IsAutoRollEnabled());
    autoRollButton.RefreshVisual(true);

    if (character) character->Initialize();
    if (monopolyLapsBar) {
        monopolyLapsBar->Initialize();
        // Laps are capped at what the bar can show: 12 laps done with a last threshold of 10 are
        // drawn as 10.
        const int laps = controller->LapsDone(controller->MonopolyLiveOpsDeskCounter());
        monopolyLapsBar->PlayAnimation(std::min(laps, MonopolyLapsBar::LastThreshold()), true);
    }
    SetActive(diceRoot, false);
    // The number starts invisible and at scale zero, and the show animations of a throw bring it
    // up from there.
    if (currentRollAnnouncer) {
        currentRollAnnouncer->SetAlpha(0.0f);
        currentRollAnnouncer->transform->SetLocalScale(Vector3{0.0f});
    }
    RefreshAdsButton();
    if (timerText) timerText->SetText(controller->AdsReloadUiTimeLeft());
    mergeCurrencyDataHelper.emplace();
    TouchManager::OnBeganTouchAnywhere.Add(this, &UiMonopolyScreen::TouchManager_OnBeganTouchAnywhere);
    // Set last, because Update does nothing before it and Deinitialize pays merged rewards only
    // when it is set.
    isInitialized = true;
}

void UiMonopolyScreen::Show() {
    RewardReceiveScreen::Show();
    RefreshButtonsUi();
    RefreshInactivityRollButtonTutorial();
    SoundManager::Instance()->PlayOneShot(AudioKeys::Ui::SHOPENTER);
}

void UiMonopolyScreen::Update() {
    if (!isInitialized || !controller) return;
    if (timeLeftText) timeLeftText->SetText(controller->TimeLeftLiveOpsUi());
    if (timerText) timerText->SetText(controller->AdsReloadUiTimeLeft());
    RefreshBonesText();

    // The idle finger over the roll button: its wait counts only while the player could throw and does not.
    if (isTutorialRunning || OpenFinger()) return;
    // A running throw or a lack of bones stops the clock without clearing it. It goes back to zero
    // on a touch or when the tutorial is reset.
    if (isMovementActive || !controller->IsPlayerRollAvailable()) return;
    tutorialWaitSeconds += Time::DeltaTime();
    if (tutorialWaitSeconds >= controller->VisualSettings().tutorialInactivityDelay)
        StartInactivityRollButtonTutorial();
}

// Order matters here. Callbacks, tweens and scheduled calls go first, so that no delayed step or
// grant runs on a board being taken down; then the rewards still owed are paid while the
// controller and the reward lists are intact; only then are the cells, laps and buttons released.
void UiMonopolyScreen::Deinitialize() {
    if (const Ref<TutorialFingerScreen> finger = OpenFinger()) {
        // Unsubscribed before the finger is hidden, as its hiding would otherwise reach
        // TutorialScreen_OnHideEnd, which can start a throw.
        finger->OnHideEnd.RemoveAll(this);
        Ui::UiScreenManager::Instance()->HideScreenImmediately(ScreenType::TutorialFinger);
    }
    isTutorialRunning = false;
    if (Hud()) Hud()->DeinitializeCurrencyRefresh();
    if (monopolyCurrencyAnnouncers) monopolyCurrencyAnnouncers->Deinitialize();
    TouchManager::OnBeganTouchAnywhere.RemoveAll(this);
    if (controller) controller->OnAdsProposeRefresh.RemoveAll(this);
    Tweens::Kill(announcerShowId);
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);

    // A throw cut short still pays what its landings earned, and its rolls are over for the ads too.
    if (isInitialized) PayMergedRewards(true);
    // The scheduled grants were cancelled above, so laps whose landing was shown but not yet paid
    // are granted here, as well as one held while the token was in the air.
    GrantPendingLapRewards();
    // Cleared before the callbacks below run, so that they find the board at rest, while the old
    // value still decides whether OnRollsFinished is due.
    const bool wasRolling = std::exchange(isMovementActive, false);

    deskReward.clear();
    for (MonopolyDeskElement* element : elements) {
        if (element != nullptr) element->Deinitialize();
    }
    for (MonopolyLapsElement* element : lapsRewards) {
        if (element == nullptr) continue;
        element->StopIdleEffect();
        element->Deinitialize();
    }
    idleShineEffect.StopEffect();
    idleShineFrameEffect.StopEffect();
    // The list is moved out before it is walked, so a callback that adds to or clears hide does
    // not disturb the loop, and a second Deinitialize does not run them again.
    for (Callback<>& callback : std::exchange(hide, {})) callback();
    if (wasRolling) OnRollsFinished.Raise();

    if (adsRollButton) {
        adsRollButton->Deinitialize();
        adsRollButton->DeinitializeButtons();
        adsRollButton->OnVideoShowEnded.RemoveAll(this);
    }
    autoRollButton.Deinitialize();
    if (character) character->Deinitialize();
    if (monopolyLapsBar) monopolyLapsBar->Deinitialize();
    if (mergeCurrencyDataHelper) mergeCurrencyDataHelper->Deinitialize();
    isInitialized = false;
    RewardReceiveScreen::Deinitialize();
}

void UiMonopolyScreen::InitializeButtons() {
    if (adsRollButton) adsRollButton->InitializeButtons();
    closeButton->OnClick.Add(this, &UiMonopolyScreen::CloseButton_OnClick);
    freeRollButton->OnClick.Add(this, &UiMonopolyScreen::PerfomPlayerRoll);
    if (currencyRollButton) currencyRollButton->OnClick.Add(this, &UiMonopolyScreen::CurrencyRollButton_OnClick);
    InitializeAutoRollButtons();
}

// Takes the auto roll callbacks off as well. A throw that wants the toggle to go on working has to
// add them back, as PerfomPlayerRoll does.
void UiMonopolyScreen::DeinitializeButtons() {
    if (adsRollButton) adsRollButton->DeinitializeButtons();
    closeButton->OnClick.RemoveAll(this);
    freeRollButton->OnClick.RemoveAll(this);
    if (currencyRollButton) currencyRollButton->OnClick.RemoveAll(this);
    DeinitializeAutoRollButtons();
}

// Removing first makes a repeated call harmless: a throw adds these callbacks on its own and
// InitializeButtons adds them again later, yet one press answers once.
void UiMonopolyScreen::InitializeAutoRollButtons() {
    DeinitializeAutoRollButtons();
    autoRollButton.AddButtonOnClickCallback({this, &UiMonopolyScreen::EnableAutoRoll}, false);
    autoRollButton.AddButtonOnClickCallback({this, &UiMonopolyScreen::DisableAutoRoll}, true);
}

void UiMonopolyScreen::DeinitializeAutoRollButtons() {
    autoRollButton.RemoveButtonOnClickCallback({this, &UiMonopolyScreen::EnableAutoRoll}, false);
    autoRollButton.RemoveButtonOnClickCallback({this, &UiMonopolyScreen::DisableAutoRoll}, true);
}

// Written to the controller too, since EndThrow asks the controller, not the button, whether to
// throw again.
void UiMonopolyScreen::EnableAutoRoll() {
    controller->SetAutoRollEnabled(true);
    autoRollButton.SetEnabled(true);
}

void UiMonopolyScreen::DisableAutoRoll() {
    controller->SetAutoRollEnabled(false);
    autoRollButton.SetEnabled(false);
}

// The reward is matched by address, not by type or amount, as several cells may pay the same. A
// copy of a reward is therefore not found, and neither is one whose element has no icon: both end
// in the log line and a default position.
Vector3 UiMonopolyScreen::GetCurrencyStartPosition(const RewardData* reward) const {
    for (const MonopolyDeskElement* element : elements) {
        if (element != nullptr && element->RewardData().get() == reward && element->IconCurrencyTransform())
            return element->IconCurrencyTransform()->Position();
    }
    for (const MonopolyLapsElement* element : lapsRewards) {
        if (element != nullptr && element->RewardData().get() == reward && element->IconCurrencyTransform())
            return element->IconCurrencyTransform()->Position();
    }
    CustomDebug::LogFormat("Can't find currency icon transform in {0}", sceneObject->name);
    return {};
}

std::string_view UiMonopolyScreen::RewardScreenIdleFxKey() const {
    return EffectKeys::FxGUIMonopolyRewardOpenShine;
}

// Starts from the base's helpers and replaces just the one for currency. The predicate lets that
// helper tell a lap's prize from other currency, again by the address of the reward.
RewardReceiveScreen::Helpers UiMonopolyScreen::RewardApplyHelpers() {
    Helpers helpers = RewardReceiveScreen::RewardApplyHelpers();
    helpers[RewardType::Currency] = Make<MonopolyCurrencyRewardApplyHelper>(
        this, [this](const CurrencyReward& reward) { return IsLapReward(&reward); });
    return helpers;
}

bool UiMonopolyScreen::IsLapReward(const RewardData* reward) const {
    return std::ranges::any_of(lapsRewards, [reward](const Ref<MonopolyLapsElement>& element) {
        return element && element->RewardData().get() == reward;
    });
}

// Puts the board into its stored state without animation: rewards on the cells, the token on its
// cell, and claimed marks up to it. Cells and rewards are paired by index, and the shorter list
// sets how many are filled.
void UiMonopolyScreen::SetDeskReward(RewardList rewards) {
    deskReward = std::move(rewards);
    const std::size_t count = std::min(elements.size(), deskReward.size());
    for (std::size_t i = 0; i < count; ++i) elements[i]->SetupReward(deskReward[i]);
    if (deskReward.empty() || elements.empty()) return;

    const int current = CurrentCellIndex();
    if (current < std::ssize(elements)) {
        lastWinDeskElement = elements[current];
        if (character)
            character->MoveToPosition(AnchoredPositionOf(lastWinDeskElement.Get()), MonopolyJumpDirection::None,
                                      nullptr, true);
    }
    // The cells from 0 to the current one count as visited on this lap. With 17 cells and a
    // counter of 20 the token stands on cell 3, so 0 to 3 are claimed and 4 to 16 are not.
    for (std::size_t i = 0; i < count; ++i) elements[i]->SetClaimed(static_cast<int>(i) <= current, true);
    if (lastWinDeskElement) lastWinDeskElement->PlayBumpAnimation(true, true);
}

// The counter goes on over the laps and the remainder gives the cell. The early return keeps an
// empty board from dividing by zero.
int UiMonopolyScreen::CurrentCellIndex() const {
    if (deskReward.empty()) return 0;
    return controller->MonopolyLiveOpsDeskCounter() % static_cast<int>(deskReward.size());
}

// Rewards, lap thresholds and collected flags are joined by index, each within the bounds of its
// own list, so a missing threshold leaves that element's lap text unset.
void UiMonopolyScreen::SetMainReward(RewardList rewards) {
    mainReward = std::move(rewards);
    const std::vector<int>& thresholds = controller->Settings().CountsLapsForReward();
    const std::size_t count = std::min(lapsRewards.size(), mainReward.size());
    for (std::size_t i = 0; i < count; ++i) {
        lapsRewards[i]->SetupReward(mainReward[i]);
        if (i < thresholds.size()) lapsRewards[i]->SetLapsesInfo(thresholds[i]);
    }
    const std::vector<bool> flags = controller->CollectedLapsReward(controller->MonopolyLiveOpsDeskCounter());
    // Set without animation, as these laps were collected earlier. The idle effect stays on those
    // still to be won, and OnLanded hides it once a lap is reached.
    for (std::size_t i = 0; i < std::min(flags.size(), lapsRewards.size()); ++i) {
        lapsRewards[i]->SetClaimed(flags[i], true);
        if (!flags[i]) lapsRewards[i]->ShowIdleEffect();
    }
}

// Inactive cells are included because the place in this list is the cell's number: one left out
// would shift the later cells against deskReward.
void UiMonopolyScreen::FillElements() {
    elements = GetComponentsInChildren<MonopolyDeskElement>(Inactive::Include);
}

void UiMonopolyScreen::RefreshVisual() {
    for (MonopolyDeskElement* element : elements) {
        if (element != nullptr) element->RefreshVisual();
    }
    for (MonopolyLapsElement* element : lapsRewards) {
        if (element != nullptr) element->RefreshVisual();
    }
}

float UiMonopolyScreen::RollBones() const {
    return GameServices::Instance()->PlayerStatisticService()->CurrencyData()->GetEarnedCurrency(
        CurrencyType::RollBones);
}

void UiMonopolyScreen::RefreshBonesText() {
    if (currentRollBonesCountText) currentRollBonesCountText->SetText(FloatExtension::ToShortFormat(RollBones()));
}

// A throw costs one whole bone, so 0.5 still shows the controls for getting more. This sets the
// state at once; changes while the screen is in use go through SwapRollButtons.
void UiMonopolyScreen::RefreshButtonsUi() {
    const bool hasBones = RollBones() >= 1.0f;
    SetActive(freeRollButton, hasBones);
    SetActive(autoRollButtonRoot, hasBones);
    SetActive(currencyRollButton, !hasBones);
    SetActive(adsRollButtonRoot, !hasBones);
}

void UiMonopolyScreen::RefreshAdsButton() {
    if (!controller) return;
    const bool isAvailable = controller->IsVideoProposeAvailable();
    SetActive(adsRollAvailableRoot, isAvailable);
    SetActive(adsRollCooldownRoot, !isAvailable);
}

// Called after bones were added. When they still do not make up a throw, the controls stay as they
// are.
void UiMonopolyScreen::SwitchToFreeButton() {
    if (controller->IsPlayerRollAvailable()) SwapRollButtons(AnimationKeys::MonopolyScreen::ChangeRollButtonsFromFree);
}

// Called when the rolls end, and swaps only if the last bone is gone; otherwise the roll controls
// stay in place.
void UiMonopolyScreen::SwitchFromFreeButton() {
    if (!controller->IsPlayerRollAvailable()) SwapRollButtons(AnimationKeys::MonopolyScreen::ChangeRollButtonsToFree);
}

// Both sets of roll controls show while the animator swaps them.
void UiMonopolyScreen::SwapRollButtons(std::string_view trigger) {
    SetActive(freeRollButton, true);
    SetActive(autoRollButtonRoot, true);
    SetActive(currencyRollButton, true);
    SetActive(adsRollButtonRoot, true);
    if (mainAnimator) mainAnimator->SetTrigger(trigger);
}

void UiMonopolyScreen::CurrencyRollButton_OnClick() {
    const std::shared_ptr<CurrencyReward> pack = controller->Settings().rewardForCurrencyBuy;
    if (!pack) return;
    const auto proposal =
        Make<CurrencyProposal>(pack->price, pack->priceType, GameServices::Instance()->PlayerStatisticService());
    proposal->Propose({this, [this, pack](bool isTaken) {
                           if (!isTaken) return;
                           // The buttons stay off while the animator swaps them, so that a second
                           // press cannot buy another pack in the middle. The scheduled call puts
                           // them back after half a second, and Deinitialize cancels it with the
                           // rest.
                           DeinitializeButtons();
                           if (adsRollButton) adsRollButton->StopWaiting();
                           const Journal::Claim claim(CountedBonesClaim("bought"));
                           OnShouldApplyReward(pack);
                           RefreshBonesText();
                           SwitchToFreeButton();
                           Scheduler::Instance()->CallMethodWithDelay(this, &UiMonopolyScreen::InitializeButtons, 0.5f);
                       }});
}

void UiMonopolyScreen::AdsRollButton_OnVideoShowEnded(AdActionResultType result) {
    // A video that was closed early or failed to show pays nothing and leaves the cooldown
    // unmarked.
    if (result != AdActionResultType::Success) return;
    {
        // The inner block ends the claim with the grant, so that nothing done after it is booked
        // under the same name.
        const Journal::Claim claim(CountedBonesClaim("video"));
        OnShouldApplyReward(controller->Settings().rewardForAds);
    }
    RefreshBonesText();
    SwitchToFreeButton();
    controller->MarkBonesAdsWatched();
}

void UiMonopolyScreen::CloseButton_OnClick() {
    DeinitializeButtons();
    // FinishAndClose also comes through here, so a press and the end of the event may both ask to
    // close. The flag lets the first one start the transition and turns the others away.
    if (std::exchange(isClosing, true)) return;
    FromLevelToLevel::PlayTransition({this, [] { FinisherSteps::LeaveForMenu(ScreenType::Monopoly); }});
}

// A touch shows that the player is active, so the wait starts over. While the finger is open its
// own handlers deal with the touch.
void UiMonopolyScreen::TouchManager_OnBeganTouchAnywhere() {
    if (!OpenFinger()) tutorialWaitSeconds = 0.0f;
}

// Serves both as the callback given to the tutorial and as the way back when no finger could be
// opened. The wait starts from zero again either way.
void UiMonopolyScreen::RefreshInactivityRollButtonTutorial() {
    isTutorialRunning = false;
    tutorialWaitSeconds = 0.0f;
}

void UiMonopolyScreen::StartInactivityRollButtonTutorial() {
    isTutorialRunning = true;
    TutorialManager::StartTurorial(TutorialType::Monopoly, ScreenType::TutorialFinger,
                                   {this, &UiMonopolyScreen::RefreshInactivityRollButtonTutorial});
    const Ref<TutorialFingerScreen> finger = OpenFinger();
    // Without a screen there is nothing that could report its end, so the running flag must be
    // dropped here or Update would never count again.
    if (!finger) return RefreshInactivityRollButtonTutorial();
    const MonopolyVisualSettings& visual = controller->VisualSettings();
    // Five above this screen's own canvas, so that the finger is drawn over the board.
    finger->SetCanvasSortingOrder(mainCanvas->sortingOrder + 5);
    finger->ResizeInputCheckZone(visual.tutorialTapZoneSize, {0.5f, 0.5f}, {0.5f, 0.5f});
    finger->RepositionInputCheckZone({visual.tutorialTapZonePosition.x, visual.tutorialTapZonePosition.y});
    finger->MarkShouldCloseOnDown();
    finger->OnHideEnd.Add(this, &UiMonopolyScreen::TutorialScreen_OnHideEnd);
}

// A tap where the finger points takes it away and throws. One elsewhere only takes it away, and presses what is under
// it: the close button must not throw.
void UiMonopolyScreen::TutorialScreen_OnHideEnd() {
    const Ref<TutorialFingerScreen> finger = OpenFinger();
    if (finger) finger->OnHideEnd.RemoveAll(this);
    // Raises the button's own event and does not call the throw directly, so it does nothing while
    // the buttons are taken off.
    if (finger && finger->WasEndedInInputCheckZone() && freeRollButton) freeRollButton->OnClick.Raise();
}

// Reached from the roll button and, during auto roll, from the scheduler, so it checks the bones
// itself. Once the bone is taken the throw must go on to a landing, as the player has paid for it.
void UiMonopolyScreen::PerfomPlayerRoll() {
    if (!controller->IsPlayerRollAvailable()) return;
    // The answer is read right after Propose returns and the callback writes to this local, so the
    // proposal has to answer within the call.
    bool isTaken = false;
    Make<CurrencyProposal>(1.0f, CurrencyType::RollBones, GameServices::Instance()->PlayerStatisticService())
        ->Propose({this, [&isTaken](bool taken) { isTaken = taken; }});
    if (!isTaken) return;

    isMovementActive = true;
    DeinitializeButtons();
    // DeinitializeButtons also removed the auto roll toggle. It is put back, so that auto roll can
    // be switched while the token moves.
    InitializeAutoRollButtons();
    RefreshBonesText();

    const MonopolyVisualSettings& visual = controller->VisualSettings();
    rollValue = controller->Settings().GenerateRollValue();
    // The bone is already spent, so a bad roll is raised to 1 and not dropped: the player still
    // gets a move.
    if (rollValue < 1) {
        CustomDebug::LogFormat("The die has no face of at least 1, got {0}", rollValue);
        rollValue = 1;
    }
    // Held before anything is animated or delayed, so that the rolled value is on record from the
    // moment it is known. Each step is then counted by CountHeldMove, and ForgetHeldThrow ends the
    // record once the throw is paid.
    controller->HoldThrow(rollValue);
    SetActive(diceRoot, true);
    if (diceNumbersTransform) diceNumbersTransform->SetLocalEulerAngles(visual.FindDiceNumbersRotation(rollValue));
    // The die is given time to show its number before the token sets off. The call is tied to this
    // screen, so Deinitialize can cancel it.
    Scheduler::Instance()->CallMethodWithDelay(
        this, [this] { PerfomDeskMoves(rollValue); }, visual.characterStartMoveDelay);
    if (diceAnimator) diceAnimator->SetTrigger(AnimationKeys::MonopolyScreen::RollDice[0]);

    if (currentRollAnnouncer) {
        // With auto roll the number of the last throw may still be fading. Its tweens are finished
        // first, so that two throws do not drive the same alpha and scale.
        Tweens::Complete(announcerShowId, false);
        const Ref<Image> number = currentRollAnnouncer;
        const Guid id = announcerShowId;
        visual.numberShowAlphaAnimation.Play({this, [number](float alpha) { number->SetAlpha(alpha); }}, id,
                                             {this, [this, number, id] {
                                                  controller->VisualSettings().numberShowAlphaAnimation.Play(
                                                      {this, [number](float alpha) { number->SetAlpha(alpha); }}, id,
                                                      nullptr, true);
                                              }});
        visual.numberShowScaleAnimation.Play(
            {this, [number](Vector3 scale) { number->transform->SetLocalScale(scale); }}, id,
            {this, [this, number, id] {
                 controller->VisualSettings().numberShowScaleAnimation.Play(
                     {this, [number](Vector3 scale) { number->transform->SetLocalScale(scale); }}, id, nullptr, true);
                 SoundManager::Instance()->PlayOneShot(AudioKeys::Ui::MONOPOLY_DICE_HIT_NUMBER);
             }});
        EffectManager::Instance()->PlaySystemOnce(EffectKeys::FxGUIMonopolyNumberAppear, number->transform->Position(),
                                                  number->transform->Rotation());
        // The sprite is changed after the tweens have been started but still in the same call, so
        // the new number is in place before the next frame is drawn.
        number->sprite = visual.FindRollAnnouncer(rollValue);
        number->SetNativeSize();
    }
    EffectManager::Instance()->PlaySystemOnce(EffectKeys::FxGUIMonopolyDiceShine, freeRollButton->transform->Position(),
                                              freeRollButton->transform->Rotation());
    SoundManager::Instance()->PlayOneShot(AudioKeys::Ui::MONOPOLY_THROW_DICE);
    OnRollsStarted.Raise();
}

// A roll of 3 gives three rounds of PerfomIncrementDeskMove and OnLanded. The counter starts at
// zero here and goes up on landing, so the third landing finds 3 and ends the throw.
void UiMonopolyScreen::PerfomDeskMoves(int count) {
    rollValue = count;
    movesCounter = 0;
    if (character) character->PlayStartJumpAnimation();
    PerfomIncrementDeskMove();
}

Ref<MonopolyDeskElement> UiMonopolyScreen::CellOf(int stepCounter) const {
    if (deskReward.empty()) return nullptr;
    const int index = stepCounter % static_cast<int>(deskReward.size());
    return index < std::ssize(elements) ? elements[index] : nullptr;
}

// Takes one step. The counter, the held throw, the cell's reward and the lap's reward are all
// recorded before the jump starts; the animation only shows what has been decided, and its end
// leads to OnLanded.
void UiMonopolyScreen::PerfomIncrementDeskMove() {
    // Read before the counter moves, because HoldLapsCompletedAt compares it with the flags after
    // the step to find the laps that this very step completes.
    const std::vector<bool> reached = controller->CollectedLapsReward(controller->MonopolyLiveOpsDeskCounter());
    controller->IncrementDeskCounter();
    controller->CountHeldMove();
    const int step = controller->MonopolyLiveOpsDeskCounter();
    const int cells = static_cast<int>(deskReward.size());
    // Cell 0 opens a lap: with 17 cells, step 17 has remainder 0 and completes the first. An empty
    // board has no laps, which also keeps the division in OnLanded from being reached with zero
    // cells.
    const bool isNewLap = cells > 0 && step % cells == 0;

    if (lastWinDeskElement) lastWinDeskElement->PlayBumpAnimation(false, false);
    lastWinDeskElement = CellOf(step);
    // The cell counts as reached from here on, as the stored steps do: a board that goes while the token is in the
    // air pays it too.
    if (lastWinDeskElement) {
        // Only currency is put on the unpaid list. Other kinds of reward are applied one by one on
        // landing.
        if (const auto currency = std::dynamic_pointer_cast<CurrencyReward>(lastWinDeskElement->RewardData())) {
            unpaidCellRewards.push_back(currency);
            StoreUnpaidCellRewards();
        }
    }
    // Last, as the lap's reward commits what the step has stored.
    HoldLapsCompletedAt(step, reached);
    // Without a cell or a token there is no jump to wait for. Landing at once keeps the throw
    // counting, so it still ends and gives the buttons back.
    if (!lastWinDeskElement) return OnLanded(isNewLap);
    lastWinDeskElement->PlayBumpAnimation(true, false);
    SoundManager::Instance()->PlayOneShot(AudioKeys::Ui::MONOPOLY_JUMP);
    if (!character) return OnLanded(isNewLap);
    // The remainder is taken without a test for zero cells because CellOf returns null for an
    // empty board, and that case has left the method above.
    character->MoveToPosition(AnchoredPositionOf(lastWinDeskElement.Get()), JumpDirectionTo(step % cells),
                              {this, [this, isNewLap] { OnLanded(isNewLap); }}, false);
}

// Shows the arrival, grants what is due, then either schedules the next step or ends the throw.
// The counter was raised before the jump, so step is the cell landed on, not the next one.
void UiMonopolyScreen::OnLanded(bool isNewLap) {
    const MonopolyVisualSettings& visual = controller->VisualSettings();
    const int step = controller->MonopolyLiveOpsDeskCounter();
    const int cells = static_cast<int>(deskReward.size());
    if (isNewLap) {
        // A new lap wipes the marks of the old one. It has to come before the landing cell is
        // claimed below, or cell 0 would lose its mark at once.
        for (MonopolyDeskElement* element : elements) {
            if (element != nullptr) element->SetClaimed(false, false);
        }
        const int laps = step / cells;
        if (monopolyLapsBar && laps <= MonopolyLapsBar::LastThreshold()) monopolyLapsBar->PlayAnimation(laps, false);
    }
    const Ref<MonopolyDeskElement> cell = lastWinDeskElement;
    if (cell) cell->SetClaimed(true, false);

    // The lap's reward was held as the move reached its cell; the landing shows it and grants it.
    const std::vector<bool> flags = controller->CollectedLapsReward(step);
    for (std::size_t i = 0; i < std::min(flags.size(), lapsRewards.size()); ++i) {
        const Ref<MonopolyLapsElement> lap = lapsRewards[i];
        // A lap already marked is passed over, so its reward is scheduled once although its flag
        // stays true on every later landing.
        if (!lap || lap->IsClaimed() || !flags[i]) continue;
        lap->SetClaimed(true, false);
        lap->HideIdleEffect();
        lap->ShowWinEffect();
        const bool isLast = i + 1 == flags.size();
        Callback<> completion;
        // The last lap also ends the event. The finish waits for the delayed grant, and
        // isFinishPending remembers it, so that a board closed during that delay still raises
        // OnShouldFinishLiveOps.
        if (isLast) {
            completion = {this, &UiMonopolyScreen::FinishAndClose};
            isFinishPending = true;
        }
        const std::shared_ptr<RewardData> reward = lap->RewardData();
        // The raw pointer serves only as a key to find the entry in pendingLapRewards, which owns
        // the reward. If the teardown has granted it first, the entry is gone and so is this call.
        Scheduler::Instance()->CallMethodWithDelay(
            this,
            [this, reward = reward.get(), completion = std::move(completion)]() mutable {
                GrantLapReward(reward, std::move(completion));
            },
            isLast ? visual.lastRewardApplyDelay : 0.0f);
    }

    const std::shared_ptr<RewardData> reward = cell ? cell->RewardData() : nullptr;
    // Currency is announced now but only added to the sums, which PayMergedRewards pays once at
    // the end of the throw. Three cells paying the same currency thus make one grant, not three.
    if (const auto currency = std::dynamic_pointer_cast<CurrencyReward>(reward)) {
        if (monopolyCurrencyAnnouncers) monopolyCurrencyAnnouncers->PlayAnnouncer(cell->transform, *currency);
        if (mergeCurrencyDataHelper) mergeCurrencyDataHelper->TryMergeReward(currency.get());
    } else if (reward) {
        // Claimed by step, as this reward is applied on the spot and not with the throw's sums.
        const Journal::Claim claim(controller->StepClaim("cell"));
        OnShouldApplyReward(reward);
    }
    VibrationManager::Play(IngameVibrationType::MonopolyJump);

    ++movesCounter;
    if (isNewLap) {
        if (cell) cell->ShowLapsFinishEffect();
        SoundManager::Instance()->PlayOneShot(AudioKeys::Ui::MONOPOLY_LAP_FLAG);
        EffectManager::Instance()->PlaySystemOnce(EffectKeys::FxGUIMonopolyDeckShine, transform->Position(),
                                                  transform->Rotation(), transform);
    } else if (cell) {
        cell->ShowWinEffect();
    }
    // A landing that completes a lap has its own delay before the next step, leaving time for the
    // lap's effects.
    if (movesCounter >= rollValue) return EndMoves();
    Scheduler::Instance()->CallMethodWithDelay(this, &UiMonopolyScreen::PerfomIncrementDeskMove,
                                               isNewLap ? visual.delayBetweenStepsNewLaps : visual.delayBetweenSteps);
}

void UiMonopolyScreen::EndMoves() {
    VibrationManager::Play(IngameVibrationType::RouletteEnd);
    RefreshVisual();
    if (character) character->PlayFinishJumpAnimation();
    // The next automatic throw goes through the scheduler, so the sums below are paid and the held
    // throw is forgotten before a new one is held. Swapping the two calls would also let a popup
    // opened by the payment affect the check in EndThrow.
    EndThrow();
    PayMergedRewards(false);
}

void UiMonopolyScreen::EndThrow() {
    const bool isPopupOpen = Ui::UiScreenManager::Instance()->IsScreenActive(ScreenType::SpinReward);
    if (diceAnimator) diceAnimator->SetTrigger(AnimationKeys::MonopolyScreen::RollDiceHide);
    // An automatic throw follows only with no reward popup open and a bone left. The early return
    // keeps isMovementActive set and the buttons off, so a chain of throws raises OnRollsStarted
    // for each but OnRollsFinished just once, at its end.
    if (!isPopupOpen && controller->IsAutoRollEnabled() && controller->IsPlayerRollAvailable()) {
        Scheduler::Instance()->CallMethodWithDelay(this, &UiMonopolyScreen::PerfomPlayerRoll,
                                                   controller->VisualSettings().autoRolldelays);
        return;
    }
    isMovementActive = false;
    // With the toggle taken off first, InitializeButtons can add the whole set anew.
    DeinitializeAutoRollButtons();
    InitializeButtons();
    SwitchFromFreeButton();
    OnRollsFinished.Raise();
}

// A move that completes a lap decides its reward: it is held in the move's own frame, with the step that reached it, so
// that no commit of the store keeps the step without it (held rewards commit). The last lap ends the event with it.
void UiMonopolyScreen::HoldLapsCompletedAt(int step, const std::vector<bool>& reached) {
    // Flags of {true, false, false} before the step and {true, true, false} after it hold just the
    // reward at index 1: index 0 was reached earlier and index 2 is still open.
    const std::vector<bool> completed = controller->CollectedLapsReward(step);
    bool isHeld = false;
    for (std::size_t i = 0; i < std::min(completed.size(), lapsRewards.size()); ++i) {
        const Ref<MonopolyLapsElement> lap = lapsRewards[i];
        if (!lap || lap->IsClaimed() || !completed[i] || (i < reached.size() && reached[i])) continue;
        // Laps are only marked as claimed on landing, so until then this list is what knows that
        // the reward is owed. The claim is made now and kept with it, so that every later way of
        // paying uses the same name.
        pendingLapRewards.push_back({lap->RewardData(), controller->LapClaim(static_cast<int>(i))});
        isHeld = true;
        if (i + 1 == completed.size()) {
            controller->SetCurrentLiveOpsTaskCompleted(true);
            AnalyticHelper::SendLiveOpsCompleteEvent(controller->LiveOpsAnalyticName(),
                                                     controller->LiveOpsAnalyticEventId());
        }
    }
    // One call for all the laps of this step, and none when there are none: holding commits the
    // store, which an ordinary step does not need.
    if (isHeld) HoldPendingLapRewards();
}

// Pays one held lap through the screen's normal reward flow. A reward no longer on the list has
// been granted already, and the call then does nothing.
void UiMonopolyScreen::GrantLapReward(const RewardData* reward, Callback<> completion) {
    const auto pending =
        std::ranges::find(pendingLapRewards, reward, [](const PendingLapReward& lap) { return lap.reward.get(); });
    if (pending == pendingLapRewards.end()) return;
    // Copied before the erase, which would leave the iterator dangling. The copy keeps the reward
    // and its claim alive through the grant.
    const PendingLapReward lap = *pending;
    pendingLapRewards.erase(pending);
    const Journal::Claim lapClaim(lap.claim);
    OnShouldApplyReward(lap.reward, std::move(completion));
    // Kept no longer, in the commit of the grant.
    HoldPendingLapRewards();
}

// Writes the whole list each time and does not add to what was held before, so the holder always
// mirrors pendingLapRewards. An empty list releases it.
void UiMonopolyScreen::HoldPendingLapRewards() {
    if (pendingLapRewards.empty()) return MonopolyProposeController::HeldLapRewards().Release();
    RewardList rewards;
    std::vector<std::string> claims;
    for (const PendingLapReward& lap : pendingLapRewards) {
        // An entry without a reward is left out of both lists, since rewards and claims are
        // matched by position.
        if (!lap.reward) continue;
        rewards.push_back(lap.reward);
        claims.push_back(lap.claim);
    }
    MonopolyProposeController::HeldLapRewards().Hold(rewards, claims);
}

// The way out for a board that closes before its delayed grants ran. The rewards are opened and
// applied directly, with no reward screen, under the claims they were held with.
void UiMonopolyScreen::GrantPendingLapRewards() {
    for (const PendingLapReward& lap : std::exchange(pendingLapRewards, {})) {
        if (!lap.reward) continue;
        const Journal::Claim lapClaim(lap.claim);
        lap.reward->Open();
        lap.reward->Apply();
    }
    // The list was emptied by the exchange above, so this releases the holder.
    HoldPendingLapRewards();
    // Only the last lap sets this flag. Taking it down in the same expression keeps the event from
    // being finished twice.
    if (std::exchange(isFinishPending, false)) OnShouldFinishLiveOps.Raise();
}

void UiMonopolyScreen::FinishAndClose() {
    // Cleared first, because closing leads to Deinitialize, and GrantPendingLapRewards would raise
    // OnShouldFinishLiveOps a second time if it were still set.
    isFinishPending = false;
    OnShouldFinishLiveOps.Raise();
    CloseButton_OnClick();
}

// Stores the full list after each cell, not just the newest reward, so the key always holds all
// that the current throw still owes.
void UiMonopolyScreen::StoreUnpaidCellRewards() {
    RewardDataSerializationArray(PrefsKeys::Proposal::MonopolyUnpaidCellRewards).SetData(unpaidCellRewards);
}

// The sums go to the player without a trail. A board torn down mid-throw adds what its cells reached straight to the
// balances, as the next start does for a game that ended in the middle of one.
void UiMonopolyScreen::PayMergedRewards(bool isImmediately) {
    if (!mergeCurrencyDataHelper) return;
    // The helper's sums cover only cells that were landed on, while the stored list also has the
    // one the token was flying to. The sums are therefore dropped and the stored list is paid;
    // using both would pay the landed cells twice.
    if (isImmediately) {
        mergeCurrencyDataHelper->Deinitialize();
        controller->PayUnpaidCellRewards();
    } else {
        const Journal::Claim claim(controller->StepClaim("throw"));
        mergeCurrencyDataHelper->ApplyMergedReward(
            {this, [this](const std::shared_ptr<CurrencyReward>& sum) { OnShouldApplyReward(sum); }});
        // Only after the sums are paid are the held throw and the stored cells removed, and the
        // commit then writes both removals together.
        controller->ForgetHeldThrow();
        CustomPreferenceStore::DeleteKey(PrefsKeys::Proposal::MonopolyUnpaidCellRewards);
        CustomPreferenceStore::Commit();
    }
    // Paid either way by now. Left filled, the list would be stored again with the next throw's
    // first cell and its rewards would count as owed once more.
    unpaidCellRewards.clear();
}

}  // namespace Inkvale
