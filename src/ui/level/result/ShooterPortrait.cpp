/*
 * Chooses a skin each time the component is enabled, gives its skeleton to the graphic on the same
 * object, and dresses the figure in a colour. Nothing is kept between appearances, so a skin or
 * colour changed meanwhile shows at the next one.
 */
#include "ui/level/result/ShooterPortrait.h"

#include "core/player/PlayerData.h"
#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "core/statistics/IPlayerStatisticService.h"
#include "engine/base/Fields.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "gameflow/proposal/IProposalService.h"
#include "gameflow/proposal/skins/SkinProposalStatistic.h"
#include "levels/controllers/ILevelControllerService.h"
#include "levels/controllers/LevelTargetController.h"
#include "shooting/shooter/Shooter.h"
#include "shooting/skins/ShooterSkinComponent.h"
#include "shooting/skins/ShooterSkinsSettings.h"

namespace Inkvale {

void ShooterPortrait::Fields(FieldVisitor& visit) {
    Component::Fields(visit);
    visit("prefersOfferedSkin", prefersOfferedSkin);
    visit("wearsShootersColor", wearsShootersColor);
}

void ShooterPortrait::OnEnable() {
    const GameServices& services = *GameServices::Instance();
    const SkinProposalStatistic& offer = *services.ProposalService()->SkinProposal();
    // With the offered skin preferred but nothing to propose, the choice falls back to the skin
    // that the player has on.
    const ShooterSkinType skin = prefersOfferedSkin && offer.CanPropose()
                                     ? offer.CurrentSkinTypeToPropose()
                                     : services.PlayerStatisticService()->PlayerData()->CurrentSkin();
    const Ref<SkeletonGraphic> figure = GetComponent<SkeletonGraphic>();
    figure->skeletonData = IngameData::Settings().shooterSkinsSettings->GetSkeletonDataAsset(skin);
    figure->Initialize(true);
    // Comes last, since the outfit goes on the skeleton that `Initialize` has just built from the
    // new data.
    ShooterSkinComponent::WearOutfit(skin, figure, wearsShootersColor ? ShootersColor() : ShooterColorType::Default);
}

ShooterColorType ShooterPortrait::ShootersColor() {
    const ILevelControllerService* controllers = GameServices::Instance()->LevelControllerService();
    const LevelTargetController* targets = controllers ? controllers->Target() : nullptr;
    // Any gap on the way to the first shooter gives the default colour. Emptiness is tested before
    // `front`, which needs an element.
    if (targets == nullptr || targets->GetShooters().empty() || !targets->GetShooters().front())
        return ShooterColorType::Default;
    return targets->GetShooters().front()->ColorType();
}

}  // namespace Inkvale
