#include "events/boltreach/ui/UiBoltreachMapScreen.h"

#include <algorithm>

#include "core/analytics/AnalyticHelper.h"
#include "core/enums/CurrencyType.h"
#include "core/keys/AudioKeys.h"
#include "core/services/GameServices.h"
#include "core/services/IMusicService.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/base/Fields.h"
#include "engine/base/Journal.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/events/EventTrigger.h"
#include "engine/ui/layout/UiLayout.h"
#include "events/EventLookups.h"
#include "events/boltreach/BoltreachProposeController.h"
#include "events/boltreach/BoltreachVisualSettings.h"
#include "events/boltreach/ui/BoltreachLiveOpsCompleteAnnouncer.h"
#include "events/boltreach/ui/BoltreachMap.h"
#include "foundation/scheduling/Scheduler.h"
#include "gameflow/proposal/IProposalService.h"
#include "levels/LevelsManager.h"
#include "levels/finishers/FinisherSteps.h"
#include "levels/transition/FromLevelToLevel.h"
#include "presentation/hud/UiHudTop.h"
#include "presentation/screens/UiScreenManager.h"
#include "presentation/scrolling/RubberScrollHelper.h"
#include "presentation/sound/SoundManager.h"
#include "ui/level/announcers/AnnouncerHandler.h"

namespace Inkvale {

void UiBoltreachMapScreen::Fields(FieldVisitor& visit) {
    RewardReceiveScreen::Fields(visit);
    visit("backButton", backButton);
    visit("boltreachMap", boltreachMap);
    visit("uiPropose", uiPropose);
    visit("playButton", playButton);
    visit("scrollRect", scrollRect);
    visit("scrollRectEventTrigger", scrollRectEventTrigger);
    visit("liveOpsEndAnimatable", liveOpsEndAnimatable);
}

void UiBoltreachMapScreen::Initialize(ViewCallbacks callbacks) {
    RewardReceiveScreen::Initialize(std::move(callbacks));
    controller = EventLookups::Boltreach(*GameServices::Instance()->ProposalService());
    if (Hud()) {
        Hud()->InitializeCurrencyRefresh(true);
        Hud()->SetupExcludedTypes({CurrencyType::MansionHammers, CurrencyType::RollBones});
        Hud()->RefreshCurrencyVisual(0.0f);
    }
    boltreachMap->Initialize();
    uiPropose.Initialize();
    controller->OnFinished.Add(this, &UiBoltreachMapScreen::BackButton_OnClick);
    announcerHandler = Make<AnnouncerHandler>();
    announcerHandler->AddAnnouncer(Make<BoltreachLiveOpsCompleteAnnouncer>(this, liveOpsEndAnimatable.Get(),
                                                                           controller->IsCurrentLiveOpsCompleted()));
    announcerHandler->Initialize();
    SoundManager::Instance()->PlaySound(AudioKeys::Music::INKVALE_LIVEOPS_MAP_THEME, 1.0f, true);
}

void UiBoltreachMapScreen::Show() {
    RewardReceiveScreen::Show();
    // The layout of a screen made in this frame is not done yet, and the helper keeps the canvas's height.
    UiLayout::RebuildNow(GetRectTransform());
    rubberScrollHelper = Make<RubberScrollHelper>(scrollRect.Get(), mainCanvas.Get(), scrollRectEventTrigger.Get());
    rubberScrollHelper->AddCallback(this, &UiBoltreachMapScreen::OnScrollBegin, EventTriggerType::BeginDrag);

    const bool isCompleted = controller->IsCurrentLiveOpsCompleted();
    playButton->sceneObject->SetActive(!isCompleted);
    if (isCompleted) {
        DeinitializeButtons();
        controller->SetCurrentLiveOpsTaskCompleted(true);
        AnalyticHelper::SendLiveOpsCompleteEvent(controller->LiveOpsAnalyticName(),
                                                 controller->LiveOpsAnalyticEventId());
        Scheduler::Instance()->CallMethodWithDelay(this, &UiBoltreachMapScreen::GrantReward,
                                                   controller->VisualSettings().rewardPopupTimeout);
    }
    if (controller->ShouldScrollMapOnShow()) {
        ScrollAllMap();
        controller->MarkMapOnShowScrolled();
    } else {
        MarkMenuEnter();
    }
}

void UiBoltreachMapScreen::GrantReward() {
    const Journal::Claim claim(Journal::IsOpen() ? "boltreach:" + std::to_string(controller->ShowsCount()) + ":finish"
                                                 : std::string());
    OnShouldApplyReward(controller->GeneratedLiveOpsReward(), {this, [] { OnShouldFinishLiveOps.Raise(); }});
}

void UiBoltreachMapScreen::Deinitialize() {
    if (Hud()) Hud()->DeinitializeCurrencyRefresh();
    uiPropose.Deinitialize();
    boltreachMap->Deinitialize();
    if (announcerHandler) announcerHandler->Deinitialize();
    if (controller) controller->OnFinished.Remove(this, &UiBoltreachMapScreen::BackButton_OnClick);
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
    if (rubberScrollHelper) {
        Tweens::Kill(rubberScrollHelper.get());
        rubberScrollHelper->RemoveCallback(this, &UiBoltreachMapScreen::OnScrollBegin, EventTriggerType::BeginDrag);
        rubberScrollHelper = nullptr;
    }
    RewardReceiveScreen::Deinitialize();
}

void UiBoltreachMapScreen::InitializeButtons() {
    backButton->OnClick.Add(this, &UiBoltreachMapScreen::BackButton_OnClick);
    playButton->OnClick.Add(this, &UiBoltreachMapScreen::PlayButton_OnClick);
}

void UiBoltreachMapScreen::DeinitializeButtons() {
    backButton->OnClick.RemoveAll(this);
    playButton->OnClick.RemoveAll(this);
}

void UiBoltreachMapScreen::PlayLevelCompleteAnimation(int completedLevel) {
    boltreachMap->PlayLevelCompleteAnimation(completedLevel);
}

void UiBoltreachMapScreen::ScrollAllMap() {
    rubberScrollHelper->Scroll(rubberScrollHelper->ScrollTopPosition(), rubberScrollHelper->ScrollBottomPosition(),
                               controller->VisualSettings().swipeAllMapAnimation, rubberScrollHelper.get(),
                               {this, &UiBoltreachMapScreen::MarkMenuEnter});
}

void UiBoltreachMapScreen::MarkMenuEnter() {
    ScrollToPoint(boltreachMap->CurrentPointIndex());
}

void UiBoltreachMapScreen::ScrollToPoint(int index) {
    PlayScrollSound();
    const int last = std::max(boltreachMap->PointsLength() - 1, 0);
    const int point = std::clamp(index, 0, last);
    const int before = std::clamp(index - 1, 0, last);
    currentScrolledPoint = point;
    if (boltreachMap->PointsLength() == 0) return;

    const Vector3 start = rubberScrollHelper->GetCentredSnapPosition(boltreachMap->GetPointRectTransform(before));
    const Vector3 end = rubberScrollHelper->GetCentredSnapPosition(boltreachMap->GetPointRectTransform(point));
    const Vector3 top = rubberScrollHelper->ScrollTopPosition();
    const Vector3 bottom = rubberScrollHelper->ScrollBottomPosition();
    VectorAnimation& animation = controller->VisualSettings().swipePointsAnimation;
    if (end.y > top.y && end.y < bottom.y) {
        rubberScrollHelper->Scroll(start, end, animation, rubberScrollHelper.get());
    } else if (end.y < top.y) {
        rubberScrollHelper->Scroll(top, top, animation, rubberScrollHelper.get());
    }
}

void UiBoltreachMapScreen::OnScrollBegin(const PointerEventData&) {
    PlayScrollSound();
}

void UiBoltreachMapScreen::PlayScrollSound() {
    SoundManager::Instance()->PlayOneShot(AudioKeys::Ui::LIVEOPS_MAP_SCROLL, 1.0f);
}

void UiBoltreachMapScreen::BackButton_OnClick() {
    DeinitializeButtons();
    FromLevelToLevel::PlayTransition({this, &UiBoltreachMapScreen::OnTransitionCovered});
}

void UiBoltreachMapScreen::OnTransitionCovered() {
    Ui::UiScreenManager::Instance()->HideScreenImmediately(ScreenType::BoltreachMap);
    FinisherSteps::LoadMenu(FinisherSteps::LastPlayedMode());
    GameServices::Instance()->MusicService()->InstantRefreshMusic();
}

void UiBoltreachMapScreen::PlayButton_OnClick() {
    controller->Propose();
}

}  // namespace Inkvale
