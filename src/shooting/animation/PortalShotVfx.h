#pragma once

#include "shooting/animation/ShotVfx.h"

namespace Inkvale {

enum class PortalObjectType;

/// The portal gun's shots, in the colour and the sound of the portal that they will open.
class PortalShotVfx final : public ShotVfx {
public:
    void Initialize(Shooter* owner) override;
    void Deinitialize() override;

private:
    void Portals_OnTypeChanged(PortalObjectType type);
};

}  // namespace Inkvale
