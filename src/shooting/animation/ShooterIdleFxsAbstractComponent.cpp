/*
 * Plays a set of effects, each parented to an object that follows a bone, with the keys, the bones
 * and the condition supplied by a subclass. Play is a full restart: it returns what is held, asks
 * ShouldEnable and builds the list anew, which is why a skin change can simply call it. The
 * follower objects outlive a Stop and are found again by name, until ClearRoots destroys them.
 */
#include "shooting/animation/ShooterIdleFxsAbstractComponent.h"

#include "core/content/ContentManagement.h"
#include "core/player/PlayerData.h"
#include "core/skeleton/SkeletonUtility.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/skeleton/BoneFollower.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "foundation/effects/EffectHandler.h"
#include "levels/Level.h"
#include "presentation/effects/EffectManager.h"
#include "shooting/shooter/Shooter.h"

namespace Inkvale {

void ShooterIdleFxsAbstractComponent::StartGame() {
    // False on a first start, where Initialized does the playing.
    if (shouldPlayOnStart) Play();
    Level::OnLevelStateChanged.Add(this, &ShooterIdleFxsAbstractComponent::Level_OnLevelStateChanged);
    Player().OnShooterSkinSetted.Add(this, &ShooterIdleFxsAbstractComponent::PlayerData_OnShooterSkinSetted);
}

void ShooterIdleFxsAbstractComponent::Deinitialize() {
    // The effects leave before their parents are destroyed, or they would go down with them
    // instead of returning to the pool. After a reset the roots are kept for the next start.
    Stop();
    if (!shouldPlayOnStart) ClearRoots();
    Level::OnLevelStateChanged.RemoveAll(this);
    Player().OnShooterSkinSetted.RemoveAll(this);
}

Transform* ShooterIdleFxsAbstractComponent::RootFor(const std::string& boneName) {
    const std::string name = boneName + "Fx";
    // A root that is gone or switched off no longer counts, so its bone gets a new one. Otherwise
    // two effects on a bone "hand" share the root "handFx".
    std::erase_if(effectRoots, [](const Ref<SceneObject>& root) { return !root || !root->IsActiveInHierarchy(); });
    for (SceneObject* root : effectRoots) {
        if (root->name == name) return root->transform;
    }
    SkeletonAnimation* body = shooter->GetSkeletonAnimation();
    // The shooter's own transform is not added to effectRoots, so ClearRoots cannot destroy the
    // shooter.
    if (body->FindBone(boneName) == nullptr) return shooter->transform;

    SceneObject* root = SkeletonUtility::InstantiateBoneFollower(body, boneName, body->transform)->sceneObject;
    root->name = name;
    effectRoots.emplace_back(root);
    return root->transform;
}

void ShooterIdleFxsAbstractComponent::Play() {
    Stop();
    if (!ShouldEnable()) return;
    for (const auto& [key, boneName] : GetFxKeyAndBoneNames()) {
        EffectHandler* effect =
            EffectManager::Instance()->CreateSystem(key, true, {}, {}, RootFor(boneName), TransformMode::Local);
        if (effect == nullptr) continue;
        effectHandlers.emplace_back(effect);
        effect->Play();
    }
}

void ShooterIdleFxsAbstractComponent::Stop() {
    for (HeldEffect& effect : effectHandlers) effect.ReturnToPool();
    effectHandlers.clear();
}

void ShooterIdleFxsAbstractComponent::ClearRoots() {
    // The member is emptied before the first object is destroyed, so nothing can find a
    // half-destroyed root in it.
    for (SceneObject* root : std::exchange(effectRoots, {})) ContentManagement::DestroyObject(root);
}

void ShooterIdleFxsAbstractComponent::Level_OnLevelStateChanged(LevelState state) {
    if (state == LevelState::ReturnToInitial) shouldPlayOnStart = true;
    if (state == LevelState::Initialized) Play();
}

void ShooterIdleFxsAbstractComponent::PlayerData_OnShooterSkinSetted() {
    Play();
    if (!ShouldEnable()) ClearRoots();
}

}  // namespace Inkvale
