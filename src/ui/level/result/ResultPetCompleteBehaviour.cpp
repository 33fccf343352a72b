/*
 * Picks the pet that took part in the level, puts its skeleton on the screen's figure, and plays
 * its animation sequence together with an emoji effect. `Initialize` must run before
 * `PlayAnimation`, since it decides whether there is a pet at all and prepares the figure. Without
 * a pet the root is hidden and nothing plays.
 */
#include "ui/level/result/ResultPetCompleteBehaviour.h"

#include "core/keys/EffectKeys.h"
#include "core/level/ILevelEnvironment.h"
#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "core/skins/PetSkinType.h"
#include "engine/base/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/data/SkeletonData.h"
#include "foundation/effects/EffectHandler.h"
#include "levels/controllers/ILevelControllerService.h"
#include "levels/environment/LevelProgress.h"
#include "pets/bonus/BonusLevelPetCollectController.h"
#include "pets/ui/PetUiSettings.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/effects/players/ResultPetCompleteFx.h"

namespace Inkvale {

void ResultPetCompleteBehaviour::Data::Fields(FieldVisitor& visit) {
    visit("mainRoot", mainRoot);
    visit("sequencePlayerData", sequencePlayerData);
    visit("fxRoot", fxRoot);
}

void ResultPetCompleteBehaviour::Initialize() {
    const LevelProgress& progress = *GameServices::Instance()->LevelEnvironment()->Progress();
    // A pet called in the level goes before one collected; `None` from the chosen source means
    // that no pet is shown.
    const PetSkinType skinType =
        progress.WasPetInvoked()
            ? progress.InvokedPetSkinType()
            : GameServices::Instance()->LevelControllerService()->LevelPetCollector()->LastCollectedPet();
    wasPetUsedOnLevel = skinType != PetSkinType::None;
    data.mainRoot->SetActive(wasPetUsedOnLevel);
    if (!wasPetUsedOnLevel) return;

    SkeletonGraphic& graphic = *data.sequencePlayerData.skeletonGraphic;
    graphic.skeletonData = IngameData::Settings().pets.uiSettings->FindMainMenuSkeletonData(skinType);
    // The skeleton data has just been exchanged, so the graphic is initialised anew before
    // anything plays on it.
    graphic.Initialize(true);
}

void ResultPetCompleteBehaviour::PlayAnimation() {
    if (!wasPetUsedOnLevel) return;

    SkeletonAnimationSequencePlayer::Play(data.sequencePlayerData, 0, true);
    // Held in a member so that `Deinitialize` can return the effect to its pool.
    idleEffectHandler = EffectManager::Instance()->CreateSystem(EffectKeys::FxGUIResultEmojiSpawn, true, {}, {},
                                                                data.fxRoot, TransformMode::Local);
    // No effect may come back; the pet then cheers without the emoji.
    if (!idleEffectHandler) return;
    if (const auto emoji = idleEffectHandler->GetComponent<ResultPetCompleteFx>()) emoji->Play();
}

}  // namespace Inkvale
