/*
 * Runs the figure's idle effects between StartGame and FinishGame, and leaves its look to a skin
 * component.
 */
#include "objects/decor/SellerLevelObject.h"

#include "engine/base/Fields.h"
#include "engine/scene/Transform.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "objects/decor/SellerSkinComponent.h"

namespace Inkvale {

void SellerLevelObject::Fields(FieldVisitor& visit) {
    ComponentLevelObject::Fields(visit);
    visit("idleEffects", idleEffects);
    visit("skeletonAnimation", skeletonAnimation);
    visit("mainSkin", mainSkin);
    visit("allowedWeaponSkins", allowedWeaponSkins);
}

void SellerLevelObject::StartGame(GameMode mode, WeaponType weaponType, Transform* levelTransform) {
    ComponentLevelObject::StartGame(mode, weaponType, levelTransform);
    for (IdleEffect& effect : idleEffects) effect.CreateAndPlayEffect();
}

void SellerLevelObject::FinishGame() {
    // Finishing mirrors starting: the effects stop before the base class finishes.
    for (IdleEffect& effect : idleEffects) effect.StopEffect();
    ComponentLevelObject::FinishGame();
}

void SellerLevelObject::InitializeComponents() {
    // Builds the component on the first call only. It gets the skin names as they are then, so the
    // fields have to be filled before this runs.
    if (components.empty()) components = {Make<SellerSkinComponent>(mainSkin, allowedWeaponSkins)};
    for (const auto& component : components) component->Initialize(this);
}

}  // namespace Inkvale
