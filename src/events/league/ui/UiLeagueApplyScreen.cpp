/*
 * Lets the player enter a nickname and then open the league's leaderboard. SetupController
 * supplies the league, fills the field with the stored name and starts the cup's clips. Each
 * submitted name goes into the player's board data, and whether the stored name is empty decides
 * which of the two open buttons is visible. One button leaves through the level transition, the
 * other animates the hint to enter a name. Click handlers are bound for a single click, so those
 * that leave the screen open bind themselves again.
 */
#include "events/league/ui/UiLeagueApplyScreen.h"

#include "core/skeleton/SkeletonUtility.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/text/Localize.h"
#include "engine/text/UiText.h"
#include "engine/ui/controls/Button.h"
#include "events/league/LeagueLeaderBoard.h"
#include "events/league/LeagueProposeController.h"
#include "events/league/LeagueVisualSettings.h"
#include "levels/transition/FromLevelToLevel.h"
#include "presentation/screens/UiScreenManager.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/widgets/UserInputField.h"

namespace Inkvale {

void UiLeagueApplyScreen::Fields(FieldVisitor& visit) {
    AnimatorScreen::Fields(visit);
    visit("infoButton", infoButton);
    visit("idleEffects", idleEffects);
    visit("headerLocalizeText", headerLocalizeText);
    visit("userInputField", userInputField);
    visit("openButtonAvailable", openButtonAvailable);
    visit("openButtonDisable", openButtonDisable);
    visit("enterNameText", enterNameText);
    visit("cupSkeletonGraphic", cupSkeletonGraphic);
}

void UiLeagueApplyScreen::Initialize(ViewCallbacks callbacks) {
    AnimatorScreen::Initialize(std::move(callbacks));
    userInputField->Initialize();
    userInputField->OnInputSubmited.Add(this, &UiLeagueApplyScreen::UserInputField_OnInputSubmited);
}

void UiLeagueApplyScreen::InitializeButtons() {
    // A layout may leave out the info button; the two open buttons are used without a test and
    // must be assigned.
    if (infoButton) infoButton->OnClick.AddOnce(this, &UiLeagueApplyScreen::InfoButton_OnClick);
    openButtonAvailable->OnClick.AddOnce(this, &UiLeagueApplyScreen::OpenButton_OnClick);
    openButtonDisable->OnClick.AddOnce(this, &UiLeagueApplyScreen::OpenButtonDisable_OnClick);
}

void UiLeagueApplyScreen::DeinitializeButtons() {
    if (infoButton) infoButton->OnClick.RemoveAll(this);
    openButtonAvailable->OnClick.RemoveAll(this);
    openButtonDisable->OnClick.RemoveAll(this);
}

void UiLeagueApplyScreen::SetupController(LeagueProposeController* value) {
    // Stored before the field is filled, because UserInputField_OnInputSubmited returns at once
    // while there is no controller.
    controller = value;
    userInputField->SetSubmitText(controller->LeaderBoard()->PlayerData().NickName());
    const LeagueVisualSettings& visuals = *controller->VisualSettings();
    const LeagueType league = controller->LeaderBoard()->LeagueType();
    if (headerLocalizeText) headerLocalizeText->SetTerm(visuals.FindHeaderKey(league));
    for (IdleEffect& effect : idleEffects) effect.CreateAndPlayEffect();
    if (cupSkeletonGraphic) {
        // The key is looked up now and captured by value, as the callback runs after this method's
        // locals are gone. The show clip goes first and its callback switches the cup to the idle
        // one.
        const std::string idle = visuals.FindIdleWhiteAnimationKey(league);
        SkeletonUtility::SafeSetAnimation(
            cupSkeletonGraphic, visuals.FindShowWhiteAnimationKey(league), 0, false,
            {this, [this, idle] { SkeletonUtility::SafeSetAnimation(cupSkeletonGraphic, idle, 0, true); }});
    }
    SoundManager::Instance()->PlayOneShot("cup_appear_tournament");
}

void UiLeagueApplyScreen::UserInputField_OnInputSubmited(const std::string& nickname) {
    if (!controller) return;
    PlayerLeaderBoardData& player = controller->LeaderBoard()->PlayerData();
    player.SetNickName(nickname);
    // Read back from the player's data rather than from the argument, so the buttons follow the
    // name that was really kept. Exactly one of the two is active afterwards.
    const bool hasName = !player.NickName().empty();
    openButtonDisable->sceneObject->SetActive(!hasName);
    openButtonAvailable->sceneObject->SetActive(hasName);
}

void UiLeagueApplyScreen::OpenButton_OnClick() {
    // Unbound before the transition starts, so a second click cannot start another one while the
    // first still plays.
    DeinitializeButtons();
    FromLevelToLevel::PlayTransition({this, [this] {
                                          Ui::UiScreenManager::Instance()->HideScreenImmediately(GetScreenType());
                                          if (controller) controller->ProposeLeaderBoard();
                                      }});
}

void UiLeagueApplyScreen::OpenButtonDisable_OnClick() {
    // Bound again before the early return, so the button keeps answering clicks even when there is
    // no controller or hint text.
    openButtonDisable->OnClick.AddOnce(this, &UiLeagueApplyScreen::OpenButtonDisable_OnClick);
    if (!controller || !enterNameText) return;
    const LeagueVisualSettings& visuals = *controller->VisualSettings();
    Ref<UiText> hint = enterNameText;
    const VectorAnimation& scale = visuals.enterNameTextScaleAnimation;
    const ColorAnimation& color = visuals.enterNameTextColorAnimation;
    // Runs the animation twice: the completion callback of the first run starts the second with
    // the last flag set and no callback, which ends the chain. The reference captured there points
    // into the visual settings, not at a local, so those settings must outlive the animation.
    scale.Play({this,
                [hint](Vector3 value) {
                    if (hint) hint->transform->SetLocalScale(value);
                }},
               this, {this, [this, hint, &scale] {
                          scale.Play({this,
                                      [hint](Vector3 value) {
                                          if (hint) hint->transform->SetLocalScale(value);
                                      }},
                                     this, nullptr, true);
                      }});
    // The colour follows the same two-run pattern on its own, started alongside the scale and not
    // waiting for it.
    color.Play({this,
                [hint](Color value) {
                    if (hint) hint->SetColor(value);
                }},
               this, {this, [this, hint, &color] {
                          color.Play({this,
                                      [hint](Color value) {
                                          if (hint) hint->SetColor(value);
                                      }},
                                     this, nullptr, true);
                      }});
}

void UiLeagueApplyScreen::InfoButton_OnClick() {
    infoButton->OnClick.AddOnce(this, &UiLeagueApplyScreen::InfoButton_OnClick);
    Ui::UiScreenManager::Instance()->ForceShowScreen(ScreenType::LeagueInfo);
}

void UiLeagueApplyScreen::Deinitialize() {
    // The hint's animations are stopped before the field, the effects and the base are torn down.
    // The base goes last, mirroring Initialize, where it goes first.
    Tweens::Kill(this);
    userInputField->Deinitialize();
    userInputField->OnInputSubmited.RemoveAll(this);
    for (IdleEffect& effect : idleEffects) effect.StopEffect();
    AnimatorScreen::Deinitialize();
}

}  // namespace Inkvale
