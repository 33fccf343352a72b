/*
 * Turns one shared pet template into a particular pet. Initialize takes the skeleton, colour skin
 * and effect bone names for the requested type from the pet settings, and the accessors then let
 * other components move, scale and decorate the result. The parts it drives are the references
 * listed in Fields, so they must be filled before Initialize runs. Deinitialize is the counterpart
 * that shuts the charge button down.
 */
#include "pets/actor/PetSkinLink.h"

#include "core/input/IngameTouchMonitor.h"
#include "core/settings/IngameData.h"
#include "engine/base/Fields.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Transform.h"
#include "engine/skeleton/BoneFollower.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "pets/actor/PetAnimationSettings.h"
#include "pets/actor/PetSkinsSettings.h"
#include "pets/ui/PetChargePhysicsButton.h"
#include "presentation/effects/players/SkeletonAnimationEffectPlayer.h"

namespace Inkvale {

void PetSkinLink::Fields(FieldVisitor& visit) {
    Component::Fields(visit);
    visit("animationEffectPlayers", animationEffectPlayers);
    visit("skeletonAnimation", skeletonAnimation);
    visit("ingameTouchMonitor", ingameTouchMonitor);
    visit("mainCollider2D", mainCollider2D);
    visit("petChargeButton", petChargeButton);
    visit("fxInOutBone", fxInOutBone);
    visit("fxMagicBone", fxMagicBone);
    visit("fxSleepBone", fxSleepBone);
}

void PetSkinLink::Initialize(PetSkinType type, ShooterColorType colorType) {
    skinType = type;

    const PetSkinsSettings& skins = *IngameData::Settings().pets.skinsSettings;
    // The data and skin name have to be in place before Initialize(true), which rebuilds the
    // skeleton from them; set afterwards, they would miss this build.
    skeletonAnimation->skeletonData = skins.GetSkeletonDataAsset(type);
    skeletonAnimation->initialSkinName = skins.GetAssetSkin(type, colorType);
    skeletonAnimation->Initialize(true);

    const PetAnimationSettings& animations = *IngameData::Settings().pets.animationSettings;
    // Bone names differ by pet type and refer to the skeleton just built, so this must stay after
    // the rebuild.
    fxInOutBone->SetBone(animations.FxInOutBoneName(type));
    fxMagicBone->SetBone(animations.FxMagicBoneName(type));
    petChargeButton->Initialize();
}

void PetSkinLink::Deinitialize() {
    petChargeButton->Deinitialize();
}

Vector2 PetSkinLink::CurrentPosition() const {
    return transform->Position();
}

void PetSkinLink::SetCurrentPosition(Vector2 position) {
    // Depth is reset to 0 on each move: (3, 4) becomes (3, 4, 0).
    transform->SetPosition(Vector3(position, 0));
}

Vector3 PetSkinLink::CurrentScale() const {
    return transform->LocalScale();
}

void PetSkinLink::SetCurrentScale(Vector3 scale) {
    transform->SetLocalScale(scale);
}

Transform* PetSkinLink::FxInOut() const {
    // This is the follower's own transform, so an effect attached to it moves along with the bone.
    return fxInOutBone->transform;
}

Transform* PetSkinLink::FxMagic() const {
    return fxMagicBone->transform;
}

Transform* PetSkinLink::FxSleep() const {
    return fxSleepBone->transform;
}

}  // namespace Inkvale
