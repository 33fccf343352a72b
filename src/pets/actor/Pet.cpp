#include "pets/actor/Pet.h"

#include <utility>

#include "core/player/PlayerData.h"
#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "core/statistics/IPlayerStatisticService.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "gameflow/shop/skins/pet/PetSkinsSettings.h"
#include "levels/environment/ILevelEnvironment.h"
#include "levels/environment/LevelContext.h"
#include "pets/actor/PetComponent.h"
#include "pets/actor/PetSkinLink.h"
#include "pets/actor/components/PetAimComponent.h"
#include "pets/actor/components/PetAnimationComponent.h"
#include "pets/actor/components/PetBonusLevelComponent.h"
#include "pets/actor/components/PetCurrencyAbsorbComponent.h"
#include "pets/actor/components/PetFxComponent.h"
#include "pets/actor/components/PetInvokeComponent.h"
#include "pets/actor/components/PetMoveComponent.h"
#include "pets/actor/components/PetShootComponent.h"
#include "pets/actor/components/PetSkinComponent.h"
#include "pets/actor/components/PetTrailComponent.h"
#include "pets/input/PetInput.h"
#include "shooting/shooter/Shooter.h"

namespace Inkvale {

void Pet::Initialize(Shooter* owner, Transform* root) {
    shooter = owner;
    rootTransform = root;
    PlayerData& playerData = *GameServices::Instance()->PlayerStatisticService()->PlayerData();
    type = playerData.CurrentPetSkin();

    petComponents = CoreComponents();
    if (GameServices::Instance()->LevelEnvironment()->Context()->isBonusLevel)
        petComponents.push_back(Make<PetBonusLevelComponent>());
    playerData.OnPetSkinSetted.Add(this, &Pet::OnSkinChanged);
    for (const auto& component : petComponents) component->Initialize(this);
}

void Pet::Deinitialize() {
    GameServices::Instance()->PlayerStatisticService()->PlayerData()->OnPetSkinSetted.RemoveAll(this);
    for (const auto& component : std::exchange(petComponents, {})) component->Deinitialize();
    ClearSkinLink();
    input = nullptr;
}

void Pet::RefreshSkinLink(PetSkinType skinType, const Callback<>& callback) {
    type = skinType;
    if (!IsPetExists()) {
        callback();
        OnPostPetSkinChange.Raise();
        return ClearSkinLink();
    }

    const Ref<PetSkinLink> original = IngameData::Settings().pets.skinsSettings->petLink;
    const bool isReplaced = original && !(currentSkinLink && currentSkinLink->SkinType() == type);
    if (isReplaced) {
        ClearSkinLink();
        currentSkinLink = Instantiate(original, rootTransform->Parent());
    }

    PlaceSkinLink();
    callback();
    if (isReplaced) OnPostPetSkinChange.Raise();
}

void Pet::ClearSkinLink() {
    if (currentSkinLink) Destroy(currentSkinLink->sceneObject);
    currentSkinLink = nullptr;
}

std::vector<std::shared_ptr<PetComponent>> Pet::CoreComponents() {
    return {Make<PetSkinComponent>(),   Make<PetAnimationComponent>(), Make<PetFxComponent>(),
            Make<PetInvokeComponent>(), Make<PetMoveComponent>(),      Make<PetShootComponent>(),
            Make<PetAimComponent>(),    Make<PetTrailComponent>(),     Make<PetCurrencyAbsorbComponent>()};
}

void Pet::PlaceSkinLink() {
    if (!currentSkinLink) return;
    currentSkinLink->transform->SetPosition(rootTransform->Position() +
                                            IngameData::Settings().pets.skinsSettings->FindTargetPosition(type));
    currentSkinLink->transform->SetRotation({});
}

}  // namespace Inkvale
