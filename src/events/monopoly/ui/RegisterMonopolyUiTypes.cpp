/*
 * Makes the dice board's widgets, its screen and its two menu proposals known to the type registry
 * by name, and gives the main menu a proposal for lap rewards that were held but not yet seen.
 */
#include "events/monopoly/ui/RegisterMonopolyUiTypes.h"

#include "core/keys/EffectKeys.h"
#include "engine/animation/animator/Animator.h"
#include "engine/base/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/text/UiText.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "events/monopoly/MonopolyProposeController.h"
#include "events/monopoly/ui/MonopolyElement.h"
#include "events/monopoly/ui/MonopolyWidgets.h"
#include "events/monopoly/ui/UiMonopolyPropose.h"
#include "events/monopoly/ui/UiMonopolyScreen.h"
#include "presentation/effects/players/AnimationEffectPlayer.h"
#include "presentation/video/RewardedVideoButton.h"
#include "ui/menu/main/UnseenRewardsPropose.h"

namespace Inkvale {

// Each class is paired with a string equal to its own name, so the two have to be renamed
// together. Of the proposals only the two final classes are added, not their shared base.
// HeldLapRewards() is the same static holder that UiMonopolyScreen fills and releases as laps are
// completed and granted.
void RegisterMonopolyUiTypes() {
    TypeRegistry::Add<MonopolyDeskElement>("MonopolyDeskElement");
    TypeRegistry::Add<MonopolyLapsElement>("MonopolyLapsElement");
    TypeRegistry::Add<MonopolyCharacter>("MonopolyCharacter");
    TypeRegistry::Add<MonopolyLapsBar>("MonopolyLapsBar");
    TypeRegistry::Add<UiMonopolyScreen>("UiMonopolyScreen");
    TypeRegistry::Add<UiMonopolyBigPropose>("UiMonopolyBigPropose");
    TypeRegistry::Add<UiMonopolySmallPropose>("UiMonopolySmallPropose");
    // What a start paid for a throw that a game left unfinished is shown on the menu, in the board's own shine.
    UnseenRewardsPropose::Register("monopoly_unseen", MonopolyProposeController::HeldLapRewards().Unseen(),
                                   EffectKeys::FxGUIMonopolyRewardOpenShine, MainMenuProposeSteps::Place::AfterWidgets);
}

}  // namespace Inkvale
