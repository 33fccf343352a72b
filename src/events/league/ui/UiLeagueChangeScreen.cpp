/*
 * Shows the player's move up to a new league as a swipe along a row of league elements.
 * SetupController places the row on the previous league and swipes to the reached one;
 * ShowReachedLeague then switches the texts, plays the effects and binds the open button.
 * MoveLayoutElement serves both the jump and the swipe and reports its end through a callback,
 * which is what keeps these stages in order. A change of language redraws the texts, and
 * Deinitialize stops what is still moving.
 */
#include "events/league/ui/UiLeagueChangeScreen.h"

#include "core/skeleton/SkeletonUtility.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/text/Localization.h"
#include "engine/text/Localize.h"
#include "engine/text/UiText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "events/league/LeagueExtensions.h"
#include "events/league/LeagueLeaderBoard.h"
#include "events/league/LeagueProposeController.h"
#include "events/league/LeagueVisualSettings.h"
#include "presentation/effects/EffectManager.h"

namespace Inkvale {

void UiLeagueChangeScreen::VisualData::Fields(FieldVisitor& visit) {
    // The type links an element to its league: both the scrolling and the final effects pick
    // elements by it. The transform, cup and effect root may be unset, and each is tested before
    // use.
    visit("type", type);
    visit("transform", transform);
    visit("cup", cup);
    visit("idleFxRoot", idleFxRoot);
    visit("idleEffectHandlers", idleEffectHandlers);
}

// These strings are the endings of localization keys, which RefreshVisual appends to a prefix, not
// texts to display. They differ from the enum names and must match the keys in the localization
// data.
std::string_view UiLeagueChangeScreen::ConvertLeagueTypeName(LeagueType league) {
    switch (league) {
        case LeagueType::Wooden: return "shooters";
        case LeagueType::Bronze: return "rangers";
        case LeagueType::Silver: return "snipers";
        case LeagueType::Gold: return "vantors";
        default: return "";
    }
}

void UiLeagueChangeScreen::Fields(FieldVisitor& visit) {
    AnimatorScreen::Fields(visit);
    visit("openButton", openButton);
    visit("scrollContentRect", scrollContentRect);
    visit("leagueElements", leagueElements);
    visit("leagueLocalizeText", leagueLocalizeText);
    visit("descriptionText", descriptionText);
}

void UiLeagueChangeScreen::Initialize(ViewCallbacks callbacks) {
    AnimatorScreen::Initialize(std::move(callbacks));
    Localization::OnLanguageChanged.Add(this, &UiLeagueChangeScreen::LocalizationManager_OnLocalizeEvent);
}

void UiLeagueChangeScreen::InitializeButtons() {
    openButton->OnClick.AddOnce(this, &UiLeagueChangeScreen::OpenButton_OnClick);
}

void UiLeagueChangeScreen::DeinitializeButtons() {
    openButton->OnClick.RemoveAll(this);
}

void UiLeagueChangeScreen::SetupController(LeagueProposeController* value, LeagueType reachedLeague) {
    // The open button stays unbound during the swipe; ShowReachedLeague binds it when the swipe is
    // over.
    DeinitializeButtons();
    controller = value;
    const VectorAnimation& move = controller->VisualSettings()->scrollLeagueChangeAnimation;
    // The point to which the chosen element is brought, taken from the x and y of the scroll
    // animation's end value.
    restPoint = {move.endValue.x, move.endValue.y};
    const LeagueType previous = LeagueExtensions::GetPreviousLeague(reachedLeague);
    RefreshVisual(previous);
    // The immediate move calls its callback before it returns, so the swipe to the reached league
    // already starts within this call.
    MoveLayoutElement(previous, true, {this, [this, reachedLeague] {
                                           // The analyser takes the captured screen for possibly null; the
                                           // callback runs only while its owner lives.
                                           // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage)
                                           MoveLayoutElement(
                                               reachedLeague, false,
                                               {this, [this, reachedLeague] { ShowReachedLeague(reachedLeague); }});
                                       }});
}

void UiLeagueChangeScreen::MoveLayoutElement(LeagueType league, bool isImmediately, Callback<> callback) {
    const Vector2 start = scrollContentRect->AnchoredPosition();
    // If the league has no element, the end stays equal to the start: the row does not scroll, but
    // the callback still runs.
    Vector2 end = start;
    const float minScale = controller->VisualSettings()->leagueIconMinScale;
    const auto find = [&](LeagueType type) -> RectTransform* {
        for (VisualData& element : leagueElements) {
            if (element.type == type && element.transform) return element.transform;
        }
        return nullptr;
    };
    // The neighbour is found by the enum value one lower. If no element has that value the result
    // is null, and its scaling is skipped.
    Ref<RectTransform> previous = find(static_cast<LeagueType>(static_cast<int>(league) - 1));
    Ref<RectTransform> next = find(league);
    // Shifts the content so that the element lands on the rest point. With the rest point at x 100
    // and the element at x 600 the content goes to -500, and 600 - 500 is 100 again.
    if (next) end = restPoint - next->AnchoredPosition();
    // Captures by value because it may run after this method has returned. It sets the final
    // position and scales outright, so the end state is the same for the jump and the swipe: the
    // target at full scale, the others at the minimum.
    const auto finish = [this, end, minScale, previous, next, callback] {
        scrollContentRect->SetAnchoredPosition(end);
        for (VisualData& element : leagueElements) {
            if (element.transform) element.transform->SetLocalScale(element.transform == next ? 1.0f : minScale);
        }
        if (next) next->SetLocalScale(1.0f);
        if (previous) previous->SetLocalScale(minScale);
        if (callback) callback();
    };
    if (isImmediately) return finish();
    // The animated value t is the share of the way covered: at 0.25 the content has moved a
    // quarter of the distance from start to end.
    controller->VisualSettings()->scrollLeagueChangeSwipeAnimation.Play(
        {this,
         [this, start, end, minScale, previous, next](float t) {
             scrollContentRect->SetAnchoredPosition(start + (end - start) * t);
             if (next) next->SetLocalScale(minScale * (1 + t));
             if (previous) previous->SetLocalScale(1 - minScale * t);
         }},
        this, {this, finish});
}

void UiLeagueChangeScreen::ShowReachedLeague(LeagueType league) {
    RefreshVisual(league);
    const std::string idle = controller->VisualSettings()->FindIdleWhiteAnimationKey(league);
    for (VisualData& element : leagueElements) {
        if (element.type != league) continue;
        if (element.cup) SkeletonUtility::SafeSetAnimation(element.cup, idle, 0, false);
        if (element.idleFxRoot)
            EffectManager::Instance()->PlaySystemOnce("FxGUILeagueChange", element.idleFxRoot->Position(),
                                                      element.idleFxRoot->Rotation(), element.idleFxRoot,
                                                      TransformMode::World, MonitorEffectType::LevelUnload);
        for (IdleEffect& effect : element.idleEffectHandlers) effect.CreateAndPlayEffect();
    }
    // Bound last, so the screen can be left through this button only after the reached league is
    // shown.
    InitializeButtons();
}

void UiLeagueChangeScreen::RefreshVisual(LeagueType league) {
    // Returns quietly while SetupController has not yet run.
    if (!controller) return;
    const LeagueVisualSettings& visuals = *controller->VisualSettings();
    if (leagueLocalizeText) leagueLocalizeText->SetTerm(visuals.FindHeaderKey(league));
    if (descriptionText) {
        // Translates twice: first the league's name, from the prefix and its ending, such as
        // "vantors" for Gold, then the description, which takes that name as its argument.
        const std::string name = Localization::Translate(visuals.localizationDescriptionLeaguePrefix +
                                                         std::string(ConvertLeagueTypeName(league)));
        descriptionText->SetText(Localization::Translate(visuals.localizationDescriptionKey, name));
    }
}

void UiLeagueChangeScreen::LocalizationManager_OnLocalizeEvent() {
    // Draws the reached league's texts, whatever stage the swipe is at. The controller is tested
    // here too, because the argument already dereferences it.
    if (controller) RefreshVisual(controller->LeagueReachController()->ReachedLeague());
}

void UiLeagueChangeScreen::OpenButton_OnClick() {
    DeinitializeButtons();
    // The league may have ended while the screen was open; there is nothing to propose then, and
    // the screen only hides.
    if (!controller || !controller->IsActive()) return Hide();
    controller->Propose();
    controller->MarkForceProposed();
}

void UiLeagueChangeScreen::Deinitialize() {
    // Stopped first, so that no swipe step or its end moves the elements during the teardown.
    Tweens::Kill(this);
    for (VisualData& element : leagueElements) {
        for (IdleEffect& effect : element.idleEffectHandlers) effect.StopEffect();
    }
    Localization::OnLanguageChanged.RemoveAll(this);
    AnimatorScreen::Deinitialize();
}

}  // namespace Inkvale
