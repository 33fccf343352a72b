#pragma once

namespace Inkvale {

struct Gradient;

/// Weapon settings that give the aiming ray its look.
class IProjectileLineRendererSettings {
public:
    virtual ~IProjectileLineRendererSettings() = default;
    virtual float BeginWidth() const = 0;
    virtual float EndWidth() const = 0;
    virtual const Gradient& LineGradient() const = 0;
};

}  // namespace Inkvale
