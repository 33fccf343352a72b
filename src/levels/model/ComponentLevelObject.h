#pragma once

#include "levels/model/LevelObject.h"

namespace Inkvale {

/// A level object that is made of a list of `LevelObjectComponent`s.
class ComponentLevelObject : public LevelObject {
public:
    void SetData(const LevelObjectData& data) override;
    void StartGame(GameMode mode, WeaponType weaponType, Transform* levelTransform) override;
    void FinishGame() override;

protected:
    void OnShouldFinishReturnToInitialState() override;

    virtual bool ShouldResetComponentsOnReturn() const { return true; }
    virtual void InitializeComponents() = 0;
    virtual void EnableComponents() = 0;
    virtual void DisableComponents() = 0;

    /// These take the list by value, since a component may cause it to be rebuilt.
    static void EnableAll(auto components) {
        for (const auto& component : components) component->Enable();
    }
    static void DisableAll(auto components) {
        for (const auto& component : components) component->Disable();
    }
};

}  // namespace Inkvale
