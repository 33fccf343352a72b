/*
 * Opens the event from the main menu and keeps its button dressed for the current mode. Initialize
 * caches the controller that the refresh and the press read, and a refresh takes the sprite, text
 * and idle effect for CurrentGameMode from the visual settings. A press goes either to the preview
 * or, behind a covering transition, to the map, as the controller's preview flag decides. The big
 * variant adds text and effect; the small one adds a condition for being shown.
 */
#include "events/boltreach/ui/UiBoltreachPropose.h"

#include "core/services/GameServices.h"
#include "engine/base/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/text/Localize.h"
#include "engine/text/UiText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "events/EventLookups.h"
#include "events/boltreach/BoltreachProposeController.h"
#include "events/boltreach/BoltreachVisualSettings.h"
#include "gameflow/proposal/IProposalService.h"
#include "levels/LevelsManager.h"
#include "levels/transition/FromLevelToLevel.h"
#include "presentation/screens/UiScreenManager.h"

namespace Inkvale {

void UiBoltreachBasePropose::Fields(FieldVisitor& visit) {
    UiLiveOpsPropose::Fields(visit);
    visit("activeModeImage", activeModeImage);
    visit("reloadModeImage", reloadModeImage);
    visit("idleEffect", idleEffect);
}

void UiBoltreachBasePropose::Initialize() {
    // Set before the base initialises, because the overrides that the base may call read this
    // field without a null check.
    controller = EventLookups::Boltreach(*GameServices::Instance()->ProposalService());
    UiLiveOpsPropose::Initialize();
}

void UiBoltreachBasePropose::Deinitialize() {
    UiLiveOpsPropose::Deinitialize();
    idleEffect.StopEffect();
}

// Looks the controller up afresh instead of using the cached field, so it also answers before
// Initialize has run.
Inkvale::LiveOpsProposeController* UiBoltreachBasePropose::LiveOpsProposeController() const {
    return EventLookups::Boltreach(*GameServices::Instance()->ProposalService());
}

GameMode UiBoltreachBasePropose::CurrentGameMode() const {
    if (controller->IsActive()) return controller->LiveOpsGameMode();
    return controller->GetNextGameModeToPlay(controller->LiveOpsGameMode());
}

bool UiBoltreachBasePropose::ShouldDestroyTutorialCanvasAfterClick() const {
    return controller->ShouldShowPreviewScreen();
}

void UiBoltreachBasePropose::OnShouldRefreshVisual() {
    const Ref<Sprite> sprite = controller->VisualSettings().FindGameModeSmallSprite(CurrentGameMode());
    for (Image* image : {activeModeImage.Get(), reloadModeImage.Get()}) {
        if (image == nullptr) continue;
        image->sprite = sprite;
        // The scale is set outright, not multiplied in, so repeated refreshes do not add up.
        image->transform->SetLocalScale(Vector3{ScaleIconSkinsMultiplier()});
        image->SetNativeSize();
    }
}

void UiBoltreachBasePropose::SetModeImageOrder(int order) {
    // Either a missing image or an image without a Canvas of its own leaves the order alone.
    if (!activeModeImage) return;
    if (const Ref<Canvas> canvas = activeModeImage->GetComponent<Canvas>()) canvas->sortingOrder = order;
}

void UiBoltreachBasePropose::OnClickOpenButton(bool) {
    if (controller->ShouldShowPreviewScreen()) {
        Ui::UiScreenManager::Instance()->ShowScreen(ScreenType::BoltreachPreview,
                                                    {this, [this](AnimatorView*) { SetFadeEnabled(false); }}, nullptr,
                                                    nullptr, nullptr, true);
        // Clearing the flag is what sends the next press past this branch and on to the map.
        controller->SetShouldShowPreviewScreen(false);
        return;
    }
    // The buttons go first, so a second press cannot start another transition while this one
    // plays.
    DeinitializeButtons();
    FromLevelToLevel::PlayTransition({this, &UiBoltreachBasePropose::OnMapTransitionCovered});
}

// Runs once the transition covers the screen, so the swap from menu and level to map stays out of
// sight.
void UiBoltreachBasePropose::OnMapTransitionCovered() {
    Ui::UiScreenManager::Instance()->HideScreenImmediately(ScreenType::MainMenu);
    LevelsManager::Instance()->UnloadLevel();
    Ui::UiScreenManager::Instance()->ShowScreen(ScreenType::BoltreachMap);
}

void UiBoltreachBigPropose::Fields(FieldVisitor& visit) {
    UiBoltreachBasePropose::Fields(visit);
    visit("descriptionText", descriptionText);
}

void UiBoltreachBigPropose::OnShouldRefreshVisual() {
    UiBoltreachBasePropose::OnShouldRefreshVisual();
    const GameMode mode = CurrentGameMode();
    if (descriptionText) {
        if (const Ref<Localize> localize = descriptionText->GetComponent<Localize>()) {
            localize->SetTerm(controller->VisualSettings().FindUiMenuText(mode));
        }
    }
    // The key is changed before the restart, so that the effect created is the one for the new
    // mode.
    idleEffect.SetFxKey(controller->VisualSettings().FindMenuIdleFx(mode));
    idleEffect.StopEffect();
    idleEffect.CreateAndPlayEffect();
}

bool UiBoltreachSmallPropose::ShouldShowProposalRoot() const {
    // The controller is tested for null since the question may come before Initialize.
    return UiBoltreachBasePropose::ShouldShowProposalRoot() && controller && controller->IsActive();
}

}  // namespace Inkvale
