#pragma once

#include <typeinfo>

#include "core/enums/ProjectileType.h"
#include "core/enums/WeaponType.h"
#include "engine/assets/Asset.h"
#include "shooting/weapons/settings/IProjectileSightSettings.h"

namespace Inkvale {

/// Tunes one type of weapon. Each reader asks for the small interface that it needs, so that it serves every weapon
/// that offers it.
class WeaponSettings : public Asset, public IProjectileSightSettings {
public:
    /// Null, with a log line, for a weapon without settings.
    static WeaponSettings* Of(WeaponType type);

    void Fields(FieldVisitor& visit) override;

    Ref<Sprite> SightSprite() const override { return sightSprite; }
    Color SightColor() const override { return sightColor; }
    virtual ProjectileType GetProjectileType() const = 0;

    /// Null, with a log line, when these settings do not offer it.
    template <class Interface>
    const Interface* As() const {
        const auto* offered = dynamic_cast<const Interface*>(this);
        if (offered == nullptr) LogNotImplemented(typeid(Interface));
        return offered;
    }

private:
    void LogNotImplemented(const std::type_info& missing) const;

    Ref<Sprite> sightSprite;
    Color sightColor;
};

}  // namespace Inkvale
