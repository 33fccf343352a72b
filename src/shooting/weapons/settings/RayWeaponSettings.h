#pragma once

#include "engine/render/Gradient.h"
#include "shooting/weapons/settings/IProjectileLineRendererSettings.h"
#include "shooting/weapons/settings/IProjectileSpeedSettings.h"
#include "shooting/weapons/settings/WeaponSettings.h"

namespace Inkvale {

/// What the settings of all weapons share beside the sight: an aiming ray of even width, and a speed.
class RayWeaponSettings : public WeaponSettings,
                          public IProjectileLineRendererSettings,
                          public IProjectileSpeedSettings {
public:
    void Fields(FieldVisitor& visit) override;

    float BeginWidth() const override { return shotRendererWidth; }
    float EndWidth() const override { return shotRendererWidth; }
    const Gradient& LineGradient() const override { return shotRendererGradient; }

    float shotRendererWidth = 0;
    Gradient shotRendererGradient;
};

}  // namespace Inkvale
