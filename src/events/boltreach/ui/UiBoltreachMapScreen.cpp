/*
 * Runs the event's map screen: it scrolls the map to the player's point, starts the next level and
 * pays the finish reward. Initialize must come first, as it looks up the controller that the rest
 * reads; Show then builds the scroll helper that the scrolling methods need. Both ways through
 * Show end in ScrollToPoint, which asks RestPosition for the two ends of the movement. For a
 * completed event Show also schedules GrantReward, whose callback raises OnShouldFinishLiveOps.
 * Deinitialize undoes the subscriptions, delayed calls and animations.
 */
#include "events/boltreach/ui/UiBoltreachMapScreen.h"

#include <algorithm>
#include <cmath>
#include <vector>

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
    // The event's end leaves the screen the same way as the back button does.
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
    // With the mode played to its end there is no next level to start.
    playButton->sceneObject->SetActive(!isCompleted);
    if (isCompleted) {
        // Takes the listeners off the back button too, so from here the screen is left through the
        // controller's OnFinished.
        DeinitializeButtons();
        controller->SetCurrentLiveOpsTaskCompleted(true);
        AnalyticHelper::SendLiveOpsCompleteEvent(controller->LiveOpsAnalyticName(),
                                                 controller->LiveOpsAnalyticEventId());
        // Scheduled with this screen as the target, so Deinitialize cancels the call if the screen
        // goes first.
        Scheduler::Instance()->CallMethodWithDelay(this, &UiBoltreachMapScreen::GrantReward,
                                                   controller->VisualSettings().rewardPopupTimeout);
    }
    // The sweep over the whole map is marked as done once started, so it isn't repeated on later
    // shows. Its end callback is MarkMenuEnter, which the other branch calls at once.
    if (controller->ShouldScrollMapOnShow()) {
        ScrollAllMap();
        controller->MarkMapOnShowScrolled();
    } else {
        MarkMenuEnter();
    }
}

void UiBoltreachMapScreen::GrantReward() {
    // A named local, so that the claim lives until the reward has been passed on below. With an
    // open journal and a ShowsCount of 3 its key is "boltreach:3:finish".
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
        // The helper is the target given to each Scroll call, so this stops a running scroll
        // before the helper is released.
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

// Removes by owner, so calling it again, as Show, BackButton_OnClick and teardown may, does no
// harm.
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

// Slides the map from the point before `index` to `index` itself. Both are clamped to the map:
// with 10 points, index 4 goes from 3 to 4, while index 0 and index 10 start and end on the same
// point, 0 and 9.
void UiBoltreachMapScreen::ScrollToPoint(int index) {
    PlayScrollSound();
    const int last = std::max(boltreachMap->PointsLength() - 1, 0);
    const int point = std::clamp(index, 0, last);
    const int before = std::clamp(index - 1, 0, last);
    currentScrolledPoint = point;
    // An empty map has still played the sound and recorded point 0, but there is no rect to scroll
    // to.
    if (boltreachMap->PointsLength() == 0) return;

    const Vector3 start =
        RestPosition(rubberScrollHelper->GetCentredSnapPosition(boltreachMap->GetPointRectTransform(before)), before);
    const Vector3 end =
        RestPosition(rubberScrollHelper->GetCentredSnapPosition(boltreachMap->GetPointRectTransform(point)), point);
    rubberScrollHelper->Scroll(start, end, controller->VisualSettings().swipePointsAnimation, rubberScrollHelper.get());
}

// Clamps the wanted height to the map's ends, keeps it if it fits, and otherwise tries the heights
// that bring some point's edge level with the window's top, taking the nearest that fits. If none
// does, the clamped height stands.
Vector3 UiBoltreachMapScreen::RestPosition(Vector3 position, int active) const {
    const RectTransform& content = *scrollRect->content;
    const float top = rubberScrollHelper->ScrollTopPosition().y;
    // Keeps the range valid when the bottom comes out below the top, since std::clamp needs its
    // low bound not above its high one.
    const float bottom = std::max(top, rubberScrollHelper->ScrollBottomPosition().y);
    // Only the height is chosen here; x and z stay as the content has them, so the map doesn't
    // drift sideways.
    position.x = content.AnchoredPosition().x;
    position.z = content.LocalPosition().z;
    position.y = std::clamp(position.y, top, bottom);

    // The points' heights in the window as the content stands now; raising the content's anchored position by d
    // raises them all by d.
    const RectTransform& window = rubberScrollHelper->ViewportRectTransform();
    const Rect shown = window.GetRect();
    struct Span {
        float low, high;
    };
    std::vector<Span> spans;
    for (int i = 0; i < boltreachMap->PointsLength(); ++i) {
        const Rect world = boltreachMap->GetPointRectTransform(i)->WorldRect();
        const float a = window.InverseTransformPoint(Vector3(world.Min(), 0.0f)).y;
        const float b = window.InverseTransformPoint(Vector3(world.Max(), 0.0f)).y;
        // Taking out the content's present height lets any candidate be tested by adding it. With
        // the content at 300, a point seen at 100 to 200 is stored as -200 to -100; at a candidate
        // of 350 it would stand at 150 to 250.
        spans.push_back({std::min(a, b) - content.AnchoredPosition().y, std::max(a, b) - content.AnchoredPosition().y});
    }
    const auto fits = [&](float y) {
        // The small margin forgives float rounding in candidates that land on an end of the map.
        if (y < top - 0.01f || y > bottom + 0.01f) return false;
        const Span& mine = spans[static_cast<std::size_t>(active)];
        // The active point must be wholly inside the window, at the bottom as well as at the top.
        if (mine.low + y < shown.y || mine.high + y > shown.YMax()) return false;
        // A point is cut when it has one edge on each side of the window's top. The comparisons
        // are strict, so an edge exactly on the top isn't a cut.
        return std::ranges::none_of(
            spans, [&](const Span& span) { return span.low + y < shown.YMax() && span.high + y > shown.YMax(); });
    };
    if (fits(position.y)) return position;
    // Each way out puts one point's edge on the window's top: the point wholly above it, or wholly below.
    float best = position.y;
    // Negative means that no candidate has fitted yet.
    float bestShift = -1.0f;
    for (const Span& span : spans) {
        // With the top at 500 and a span of 450 to 550, the candidates are 50 and -50. From a
        // wanted height of 20 their shifts are 30 and 70, so 50 wins if it fits.
        for (const float y : {shown.YMax() - span.low, shown.YMax() - span.high}) {
            const float shift = std::abs(y - position.y);
            if (fits(y) && (bestShift < 0.0f || shift < bestShift)) {
                best = y;
                bestShift = shift;
            }
        }
    }
    position.y = best;
    return position;
}

void UiBoltreachMapScreen::OnScrollBegin(const PointerEventData&) {
    PlayScrollSound();
}

void UiBoltreachMapScreen::PlayScrollSound() {
    SoundManager::Instance()->PlayOneShot(AudioKeys::Ui::LIVEOPS_MAP_SCROLL, 1.0f);
}

void UiBoltreachMapScreen::BackButton_OnClick() {
    // Done before the transition starts, so that a second tap can't start another one.
    DeinitializeButtons();
    FromLevelToLevel::PlayTransition({this, &UiBoltreachMapScreen::OnTransitionCovered});
}

void UiBoltreachMapScreen::OnTransitionCovered() {
    Ui::UiScreenManager::Instance()->HideScreenImmediately(ScreenType::BoltreachMap);
    FinisherSteps::LoadMenu(FinisherSteps::LastPlayedMode());
    // Initialize started the map's own theme, so the music has to be chosen again once the menu is
    // loaded.
    GameServices::Instance()->MusicService()->InstantRefreshMusic();
}

void UiBoltreachMapScreen::PlayButton_OnClick() {
    controller->Propose();
}

}  // namespace Inkvale
