#pragma once

namespace Inkvale {

/// A stored switch that overrides a built-in value on this device. Ask `WasAvailabilityChanged` first: while it is
/// false, the built-in value decides.
class IUaAbTestMechanic {
public:
    virtual ~IUaAbTestMechanic() = default;
    virtual bool IsMechanicAvailable() const = 0;
    virtual bool WasAvailabilityChanged() const = 0;
    virtual void ChangeMechanicAvailability(bool isAvailable) = 0;
    virtual void ResetAvailability() = 0;

    /// What the switch says if it is stored, otherwise the built-in value.
    bool Decide(bool builtIn) const { return WasAvailabilityChanged() ? IsMechanicAvailable() : builtIn; }
};

}  // namespace Inkvale
