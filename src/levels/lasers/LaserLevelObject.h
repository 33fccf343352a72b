#pragma once

#include <memory>
#include <vector>

#include "levels/model/ComponentLevelObject.h"

namespace Inkvale {

class ILaserDestroyable;
class LaserComponent;
class Projectile;

/// An emitter whose ray runs along its own x axis and burns what it touches.
class LaserLevelObject final : public ComponentLevelObject {
public:
    void Fields(FieldVisitor& visit) override;

    /// Where the ray starts.
    const Ref<Transform>& FxRoot() const { return fxRoot; }
    void StartDestroyObject(ILaserDestroyable* hittedObject) { OnObjectHitted.Raise(hittedObject); }
    void MarkProjectileHitted(Projectile* projectile) { OnProjectileHitted.Raise(projectile); }

    Event<> OnShouldDisableLaser;
    /// Raised in every frame of a touch.
    Event<ILaserDestroyable*> OnObjectHitted;
    Event<Projectile*> OnProjectileHitted;

private:
    void OnFreeFall() override;
    void InitializeComponents() override;
    void EnableComponents() override;
    void DisableComponents() override;

    Ref<Transform> fxRoot;
    std::vector<std::shared_ptr<LaserComponent>> components;
};

}  // namespace Inkvale
