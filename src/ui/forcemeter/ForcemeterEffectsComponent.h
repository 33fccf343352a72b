/*
 * Declares the component that plays the machine's effects and keeps hold of those that outlast a
 * single call. The idle effects are borrowed from the machine, while lamps and the hammer trail
 * are held here until they are returned to the pool.
 */
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "presentation/effects/HeldEffect.h"
#include "presentation/effects/players/IdleEffect.h"
#include "ui/forcemeter/ForcemeterComponent.h"

namespace Inkvale {

class BoneFollower;
class ForceMeterUiSettings;
class Transform;

/// The machine's flashes, lamps, lightning, voices and haptics.
class ForcemeterEffectsComponent final : public ForcemeterComponent {
public:
    ForcemeterEffectsComponent(IdleEffect* idleEffect, IdleEffect* idleLampsEffect, IdleEffect* idleWiresEffect,
                               IdleEffect* idleSmokeEffect)
        : idleEffect(idleEffect),
          idleLampsEffect(idleLampsEffect),
          idleWiresEffect(idleWiresEffect),
          idleSmokeEffect(idleSmokeEffect) {}

    void Enable() override;
    void Disable() override;

    /// How many lamps were lit in this visit, and how many of them still burn.
    int LampsCount() const { return static_cast<int>(lampsHandlers.size()); }
    // Counts the entries that still hold an effect. Blown lamps stay in the list, so after the
    // explosion this falls while LampsCount does not.
    int LitLampsCount() const {
        return static_cast<int>(
            std::ranges::count_if(lampsHandlers, [](const auto& lamp) { return lamp.first.Get(); }));
    }

private:
    void Screen_OnHitFlash(int stage);
    void Screen_OnFirstHit(int stage);
    void Machine_OnProgressStartFill(int stage);
    void Machine_OnProgressFinishFill(int stage);
    void Shooter_OnShouldEnableLightning(Transform* hammerRoot);
    void LightLamps(const std::vector<std::string>& bones);

    // Not owned: the machine passes the addresses of its own members, so it must outlive this
    // component.
    IdleEffect* idleEffect;
    IdleEffect* idleLampsEffect;
    IdleEffect* idleWiresEffect;
    IdleEffect* idleSmokeEffect;
    Ref<ForceMeterUiSettings> settings;
    // A light and the follower that carries it; the follower's object is destroyed in Disable.
    std::vector<std::pair<HeldEffect, Ref<BoneFollower>>> lampsHandlers;
    HeldEffect hammerTrailtHandler;
};

}  // namespace Inkvale
