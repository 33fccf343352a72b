#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/level/LevelState.h"
#include "presentation/effects/HeldEffect.h"
#include "shooting/shooter/ShooterComponent.h"

namespace Inkvale {

class SceneObject;
class Transform;

/// Looping effects that ride the shooter's bones. A subclass says which.
class ShooterIdleFxsAbstractComponent : public ShooterComponent {
public:
    void StartGame() override;
    void Deinitialize() override;

protected:
    using KeysAndBones = std::vector<std::pair<std::string, std::string>>;

    virtual bool ShouldEnable() const = 0;
    virtual KeysAndBones GetFxKeyAndBoneNames() const = 0;

private:
    /// Made on first use. For a bone that the rig lacks, the shooter itself.
    Transform* RootFor(const std::string& boneName);
    void Play();
    void Stop();
    void ClearRoots();

    void Level_OnLevelStateChanged(LevelState state);
    void PlayerData_OnShooterSkinSetted();

    std::vector<HeldEffect> effectHandlers;
    std::vector<Ref<SceneObject>> effectRoots;
    /// A reset stops the effects, and no `Initialized` follows it to start them again.
    bool shouldPlayOnStart = false;
};

}  // namespace Inkvale
