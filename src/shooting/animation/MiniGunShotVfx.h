#pragma once

#include <vector>

#include "shooting/animation/ShotVfx.h"

namespace Inkvale {

/// The shots of a rapid weapon: each has another sound and is felt, and the flashes still burning follow a turn.
class MiniGunShotVfx final : public ShotVfx {
public:
    void StartGame() override;
    void Deinitialize() override;

private:
    EffectHandler* PlayFx() override;
    void Shooter_OnLookSideChanged();

    std::vector<HeldEffect> handlers;
};

}  // namespace Inkvale
