#include "ui/level/result/ResultCommonCompleteBehaviour.h"

#include "core/abtest/AbTestData.h"
#include "core/abtest/IAbTestService.h"
#include "core/animation/AnimationEventsListener.h"
#include "core/level/GameModeExtension.h"
#include "core/level/ILevelEnvironment.h"
#include "core/screen/MeterScrollRect.h"
#include "core/services/GameServices.h"
#include "core/statistics/ICommonStatisticsService.h"
#include "core/timers/LoopedInvokeTimer.h"
#include "core/utils/CommonUtility.h"
#include "engine/animation/animator/Animator.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/UiText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/LinearLayoutGroup.h"
#include "foundation/data/AdPlacementType.h"
#include "foundation/scheduling/Scheduler.h"
#include "gameflow/proposal/IProposalService.h"
#include "gameflow/proposal/result/ResultRewardController.h"
#include "gameflow/proposal/skins/SkinProposalStatistic.h"
#include "levels/environment/LevelProgress.h"
#include "levels/environment/LevelProgressObserver.h"
#include "levels/finishers/FinisherSteps.h"
#include "presentation/video/RewardedVideoButton.h"
#include "ui/level/VideoOffer.h"
#include "ui/level/result/ResultCurrencyBoosts.h"
#include "ui/level/result/ResultScreen.h"

namespace Inkvale {

namespace {

constexpr float countdownStep = 1.0f;
constexpr float skinBarSeconds = 1.5f;
constexpr std::size_t itemsPerRow = 2;
constexpr auto nextButtonEvent = "next_button";

/// The badges that the screen holds for the boosts of its currencies, by the name of their field.
constexpr std::pair<const char*, Ref<SceneObject> ResultCommonCompleteBehaviour::Data::*> badgeFields[] = {
    {"uiHappyHoursLeague", &ResultCommonCompleteBehaviour::Data::uiHappyHoursLeague},
    {"uiHappyHoursSeasonEvent", &ResultCommonCompleteBehaviour::Data::uiHappyHoursSeasonEvent},
};

const LevelContext& Context() {
    return *GameServices::Instance()->LevelEnvironment()->Context();
}

IProposalService& Proposals() {
    return *GameServices::Instance()->ProposalService();
}

}  // namespace

void ResultCommonCompleteBehaviour::Data::Fields(FieldVisitor& visit) {
    visit("rootObject", rootObject);
    visit("headerRootObject", headerRootObject);
    visit("headerIndexText", headerIndexText);
    visit("skinBarRootObject", skinBarRootObject);
    visit("skinProgressText", skinProgressText);
    visit("skinProgressFill", skinProgressFill);
    visit("currencyRoot", currencyRoot);
    visit("currencyLines", currencyLines);
    visit("currencyData", currencyData);
    visit("multiplyRewardButton", multiplyRewardButton);
    visit("multiplyRewardMeterScroll", multiplyRewardMeterScroll);
    visit("multiplyRewardText", multiplyRewardText);
    visit("gemMultiplyRewardButtonIcon", gemMultiplyRewardButtonIcon);
    visit("coinMultiplyRewardButtonIcon", coinMultiplyRewardButtonIcon);
    visit("usualRewardButton", usualRewardButton);
    visit("usualRewardButtonAnimator", usualRewardButtonAnimator);
    visit("usualRewardText", usualRewardText);
    visit("gemUsualRewardIcon", gemUsualRewardIcon);
    visit("coinUsualRewardIcon", coinUsualRewardIcon);
    visit("usualNextButtonRoot", usualNextButtonRoot);
    visit("currencyNextButtonRoot", currencyNextButtonRoot);
    visit("nextButtonEventsListener", nextButtonEventsListener);
    for (const auto& [name, badge] : badgeFields) visit(name, this->*badge);
    visit("petBehaviourData", petBehaviourData);
}

SceneObject* ResultCommonCompleteBehaviour::Data::Badge(std::string_view field) const {
    for (const auto& [name, badge] : badgeFields) {
        if (field == name) return (this->*badge).Get();
    }
    return nullptr;
}

ResultCommonCompleteBehaviour::ResultCommonCompleteBehaviour(const Data& data, ResultScreen* resultScreen)
    : ResultBehaviour(resultScreen, {data.rootObject, data.headerRootObject}),
      data(data),
      petBehaviour(Make<ResultPetCompleteBehaviour>(data.petBehaviourData)),
      bonusOffer(Make<VideoOffer>()),
      timeLeftRefreshTimer(
          Make<LoopedInvokeTimer>(Callback<>::Weak(this, &ResultCommonCompleteBehaviour::Tick), countdownStep)) {}

void ResultCommonCompleteBehaviour::Enable() {
    ResultBehaviour::Enable();
    ShowLevelNumber();
    ShowSkinProposal();
    OfferCurrencyBonus();
    passedSecondsAfterShowScreen = 0;
    data.multiplyRewardMeterScroll->Initialize();
    ShowBoosts();
    RefreshLabels();
    RefreshCurrencyInfo();
    PrepareNextButton();
    petBehaviour->Initialize();
    petBehaviour->PlayAnimation();
    Scheduler::Instance()->CallMethodWithDelay(this, &ResultCommonCompleteBehaviour::StartCountdown, countdownStep);
}

void ResultCommonCompleteBehaviour::Disable() {
    StopCountdown();
    HideBoosts();
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
    petBehaviour->Deinitialize();
    Tweens::Kill(this, true);
    data.multiplyRewardMeterScroll->Deinitialize();
    ResultBehaviour::Disable();
}

void ResultCommonCompleteBehaviour::DeinitializeButtons() {
    bonusOffer->Close();
    data.multiplyRewardButton->OnClick.RemoveAll(this);
    data.nextButtonEventsListener->RemoveListener(nextButtonEvent);
    data.usualRewardButton->OnClick.RemoveAll(this);
}

LevelProgress& ResultCommonCompleteBehaviour::Progress() {
    return *GameServices::Instance()->LevelEnvironment()->Progress();
}

bool ResultCommonCompleteBehaviour::WasEarnedBonusCurrency() const {
    return Progress().TotalCurrencyPerLevelEndWithoutBonus(BonusCurrencyType()) > 0.0f;
}

bool ResultCommonCompleteBehaviour::IsProposalSkinAvailable() const {
    return Proposals().SkinProposal()->CanPropose();
}

std::string ResultCommonCompleteBehaviour::MultipliedRewardLabel(CurrencyType type) {
    return Progress().UiTotalCurrencyPerLevelEndWithBonus(type, passedSecondsAfterShowScreen);
}

std::string ResultCommonCompleteBehaviour::UsualRewardLabel(CurrencyType type) {
    return Progress().UiTotalCurrencyPerLevelEndWithoutBonus(type);
}

bool ResultCommonCompleteBehaviour::IsCurrencyBonusAvailable() const {
    return Proposals().IngameCurrencyMultiplier()->IsAvailable() && !Progress().WasCurrencyBonusClaimed() &&
           WasEarnedBonusCurrency();
}

bool ResultCommonCompleteBehaviour::IsShownInRows(CurrencyType type) const {
    // Skulls count only in a running league, and the game has none.
    return Progress().ShouldShowCurrencyOnResult(type) && type != BonusCurrencyType() && type != CurrencyType::Skulls;
}

void ResultCommonCompleteBehaviour::ShowLevelNumber() {
    const int finished = GameServices::Instance()->CommonStatisticService()->GetLevelsFinishedCount(Context().mode);
    // After an offer's scene, the level that led to it has been counted already.
    const bool isCounted = !GameModeExtension::IsBoltreachLiveOps(Context().mode) &&
                           GameModeExtension::IsProposalSceneMode(Context().sceneMode);
    data.headerIndexText->SetText(std::to_string(isCounted ? finished : finished + 1));
}

void ResultCommonCompleteBehaviour::ShowBoosts() {
    for (const ResultCurrencyBoosts::Row& row : ResultCurrencyBoosts::All()) {
        if (auto shown = row.boost->Show(data.currencyData, data.Badge(row.badge))) shownBoosts.push_back(shown);
    }
}

void ResultCommonCompleteBehaviour::HideBoosts() {
    for (const auto& shown : std::exchange(shownBoosts, {})) shown->Deinitialize();
}

void ResultCommonCompleteBehaviour::ShowSkinProposal() {
    const bool isAvailable = IsProposalSkinAvailable();
    data.skinBarRootObject->SetActive(isAvailable);
    if (!isAvailable) return;

    const float progress = Proposals().SkinProposal()->CurrentSkinProgress();
    const float step = Proposals().SkinProposal()->SkinProgressDelta();
    const bool isCounted = GameModeExtension::IsSceneMode(Context().sceneMode);
    const float from = std::max(isCounted ? progress - step : progress, 0.0f);
    const float to = std::min(isCounted ? progress : progress + step, 1.0f);
    if (to >= 1.0f) LevelProgressObserver::TriggerBarFillingShown();

    SetSkinProgress(from);
    Tweens::ToFloat(from, to, skinBarSeconds, {this, &ResultCommonCompleteBehaviour::SetSkinProgress})
        .SetEase(Ease::Linear)
        .SetId(this);
}

void ResultCommonCompleteBehaviour::SetSkinProgress(float progress) {
    data.skinProgressFill->fillAmount = progress;
    data.skinProgressText->SetText(CommonUtility::ToStringPercents(progress) + "%");
}

void ResultCommonCompleteBehaviour::OfferCurrencyBonus() {
    RewardedVideoButton* button = data.multiplyRewardButton;
    button->sceneObject->SetActive(IsCurrencyBonusAvailable());
    bonusOffer->Open(button, "currency_bonus",
                     Callback<>::Weak(this, &ResultCommonCompleteBehaviour::ClaimCurrencyBonus));
    button->InitializeButtons();
    button->OnClick.Add(this, &ResultCommonCompleteBehaviour::StopCountdown);
}

void ResultCommonCompleteBehaviour::PrepareNextButton() {
    data.usualRewardButton->sceneObject->SetActive(false);
    data.nextButtonEventsListener->AddListener(nextButtonEvent, Callback<>::Weak(this, [this] {
                                                   data.usualRewardButton->OnClick.Add(
                                                       this, &ResultCommonCompleteBehaviour::HideResult);
                                               }));
    const int delay =
        WasEarnedBonusCurrency() ? GameServices::Instance()->AbTestService()->CommonData().standardRewardTimer : 0;
    Scheduler::Instance()->CallMethodWithDelay(this, &ResultCommonCompleteBehaviour::ShowNextButton,
                                               static_cast<float>(delay));
}

void ResultCommonCompleteBehaviour::ShowNextButton() {
    data.usualRewardButton->sceneObject->SetActive(true);
    data.usualRewardButtonAnimator->SetTrigger("Show");
    data.usualRewardButtonAnimator->Update(0.0f);
}

void ResultCommonCompleteBehaviour::RefreshLabels() {
    const CurrencyType type = BonusCurrencyType();
    CommonUtility::SetObjectsActive({data.gemMultiplyRewardButtonIcon, data.gemUsualRewardIcon},
                                    type == CurrencyType::Premium);
    CommonUtility::SetObjectsActive({data.coinMultiplyRewardButtonIcon, data.coinUsualRewardIcon},
                                    type == CurrencyType::Simple);
    data.usualRewardText->SetText(UsualRewardLabel(type));
    const bool wasEarned = WasEarnedBonusCurrency();
    data.usualNextButtonRoot->SetActive(!wasEarned);
    data.currencyNextButtonRoot->SetActive(wasEarned);
    RollMeterTo(MultipliedRewardLabel(type));
}

void ResultCommonCompleteBehaviour::RollMeterTo(const std::string& label) {
    MeterScrollRect& meter = *data.multiplyRewardMeterScroll;
    if (const Ref<RectTransform> last = meter.ElementAt(meter.Count() - 1)) {
        if (last->GetComponent<UiText>()->Text() == label) return;
    }
    const Ref<UiText> item = Instantiate(data.multiplyRewardText, meter.transform);
    item->SetText(label);
    meter.Add(&item->GetRectTransform());
    meter.SetCurrentPosition(meter.Count() - 1);
}

void ResultCommonCompleteBehaviour::RefreshCurrencyInfo() {
    data.currencyRoot->SetActive(true);
    std::size_t shown = 0;
    Ref<HorizontalLayoutGroup> lastLayout;
    for (const CurrencyData& item : data.currencyData) {
        if (shown == data.currencyLines.size() * itemsPerRow) break;
        if (!IsShownInRows(item.currencyType)) continue;
        item.showRoot->SetActive(true);
        Transform* row = data.currencyLines[shown++ / itemsPerRow];
        if (item.showRoot->transform->Parent() != row) item.showRoot->transform->SetParent(row, Keep::LocalPose);
        item.currencyCounter->SetText(Progress().UiTotalCurrencyPerLevelEnd(item.currencyType));
        lastLayout = item.showRoot->GetComponent<HorizontalLayoutGroup>();
        if (lastLayout) lastLayout->childAlignment = Alignment::Center;
    }
    if (shown % itemsPerRow == 1 && lastLayout) lastLayout->childAlignment = Alignment::Top;
    for (std::size_t row = 0; row < data.currencyLines.size(); ++row)
        data.currencyLines[row]->sceneObject->SetActive(row * itemsPerRow < shown);
}

void ResultCommonCompleteBehaviour::StartCountdown() {
    timeLeftRefreshTimer->Start();
}

void ResultCommonCompleteBehaviour::StopCountdown() {
    Scheduler::Instance()->UnscheduleMethod(this, &ResultCommonCompleteBehaviour::StartCountdown);
    timeLeftRefreshTimer->Stop();
}

void ResultCommonCompleteBehaviour::Tick() {
    ++passedSecondsAfterShowScreen;
    RefreshLabels();
    RefreshCurrencyInfo();
}

void ResultCommonCompleteBehaviour::ClaimCurrencyBonus() {
    // The video's paid close is a decision of its own: what it adds is the player's, committed, before leaving.
    LevelProgressObserver::TriggerClaimCurrencyBonus(BonusCurrencyType());
    HideResult();
}

void ResultCommonCompleteBehaviour::HideResult() {
    // The interstitial may take its time to answer, and nothing else may be chosen meanwhile.
    DeinitializeButtons();
    StopCountdown();
    const bool offersSkin = !GameModeExtension::IsBoltreachLiveOps(Context().mode) &&
                            ResultScreenStateExtension::CanClaimVideoSkin(Progress());
    if (offersSkin) return resultScreen->SwitchState("CommonToSkinClaim");
    FinisherSteps::ShowInterstitial(AdPlacementType::AfterResult,
                                    {resultScreen.Get(), &ResultScreen::LoadModeHideAction});
}

}  // namespace Inkvale
