/*
 * Turns the events of flying and shooting into effects and sounds, and keeps the visual's own
 * effect players initialized across skin changes. A flight effect lives from
 * OnPreInvokePetForLevel to OnShouldInvokePetForLevel and is moved to the visual on each late
 * update between them. The invoke and shot events are static and shared by all pets, so their
 * handlers first compare the pet with mainPet.
 */
#include "pets/actor/components/PetFxComponent.h"

#include "core/keys/AudioKeys.h"
#include "core/lifecycle/BehaviourLifecycle.h"
#include "core/settings/IngameData.h"
#include "core/skins/PetWeaponSkinSettings.h"
#include "foundation/effects/EffectHandler.h"
#include "pets/actor/Pet.h"
#include "pets/actor/PetSkinLink.h"
#include "pets/actor/components/PetInvokeComponent.h"
#include "pets/actor/components/PetShootComponent.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/effects/players/SkeletonAnimationEffectPlayer.h"
#include "presentation/sound/SoundManager.h"

namespace Inkvale {

void PetFxComponent::Initialize(Pet* pet) {
    PetComponent::Initialize(pet);
    BindEffectPlayers();
    mainPet->OnPostPetSkinChange.Add(this, &PetFxComponent::BindEffectPlayers);
    PetShootComponent::OnShooted.Add(this, &PetFxComponent::Shoot_OnShooted);
    PetInvokeComponent::OnPreInvokePetForLevel.Add(this, &PetFxComponent::Invoke_OnPreInvokePetForLevel);
    PetInvokeComponent::OnShouldInvokePetForLevel.Add(this, &PetFxComponent::Invoke_OnShouldInvokePetForLevel);
}

// mainPet and the visual are still used after the base call, which therefore has to leave them in
// place.
void PetFxComponent::Deinitialize() {
    PetComponent::Deinitialize();
    mainPet->OnPostPetSkinChange.RemoveAll(this);
    PetShootComponent::OnShooted.RemoveAll(this);
    PetInvokeComponent::OnPreInvokePetForLevel.RemoveAll(this);
    PetInvokeComponent::OnShouldInvokePetForLevel.RemoveAll(this);
    EndFlightEffect();
    UnbindEffectPlayers();
}

// Runs at the start and again after each skin change. Unbinding first means a player that was
// already bound is not initialized twice in a row.
void PetFxComponent::BindEffectPlayers() {
    if (!AllowWorkWithPet()) return;
    UnbindEffectPlayers();
    for (const auto& player : Visual()->AnimationEffectPlayers()) player->Initialize();
}

void PetFxComponent::UnbindEffectPlayers() {
    if (!AllowWorkWithPet()) return;
    for (const auto& player : Visual()->AnimationEffectPlayers()) player->Deinitialize();
}

void PetFxComponent::FollowVisual() {
    if (invokeMoveEffectHandler && Visual())
        invokeMoveEffectHandler->transform->SetPosition(Visual()->CurrentPosition());
}

// Also called on deinitialization, when there may be no flight, so that neither the listener nor a
// held effect stays behind.
void PetFxComponent::EndFlightEffect() {
    BehaviourLifecycle::OnLateUpdate.RemoveAll(this);
    invokeMoveEffectHandler.ReturnToPool();
}

// The visual must already stand at the start of its flight, because the effect is created at its
// position.
void PetFxComponent::Invoke_OnPreInvokePetForLevel(Pet* pet) {
    if (pet != mainPet) return;
    // It follows the visual without being its child, whose scale is zero during the flight.
    invokeMoveEffectHandler = EffectManager::Instance()->CreateSystem(
        IngameData::Settings().pets.weaponSkinSettings->FindPetInvokeFxKey(pet->Type()), true,
        Visual()->transform->Position());
    // A trial pet starts a flight twice, and AddOnce keeps a single follower.
    BehaviourLifecycle::OnLateUpdate.AddOnce(this, &PetFxComponent::FollowVisual);
    SoundManager::Instance()->PlaySound(AudioKeys::Ingame::COMET_FLYING);
}

void PetFxComponent::Invoke_OnShouldInvokePetForLevel(Pet* pet) {
    if (pet != mainPet) return;
    EndFlightEffect();
    SoundManager::Instance()->PlaySound(AudioKeys::Ingame::PET_INGAME_RESPAWN);
}

void PetFxComponent::Shoot_OnShooted(Pet* pet, Vector3) {
    if (pet != mainPet) return;
    EffectManager::Instance()->PlaySystemOnce(
        IngameData::Settings().pets.weaponSkinSettings->FindPetAttackFxKey(pet->Type()),
        {Visual()->CurrentPosition(), 0}, {}, Visual()->transform, TransformMode::World,
        MonitorEffectType::LevelUnload);
    SoundManager::Instance()->PlaySound(AudioKeys::Ingame::PET_SHOT);
}

}  // namespace Inkvale
