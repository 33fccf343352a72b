#pragma once

#include <string>

#include "shooting/shooter/ShooterComponent.h"

namespace Inkvale {

/// The sound of a reload.
class ReloadVfxComponent final : public ShooterComponent {
public:
    void StartGame() override;
    void Deinitialize() override;

private:
    void WeaponReload_OnBegin();

    std::string reloadSfxKey;
};

}  // namespace Inkvale
