#pragma once

#include <string>

#include "core/abtest/IUaAbTestMechanic.h"

namespace Inkvale {

/// A switch under one key. It reports its default AND the stored value, so with the default of false it can only
/// turn a mechanic off, whatever is stored.
class CommonMechanicAvailability : public IUaAbTestMechanic {
public:
    explicit CommonMechanicAvailability(std::string key) : key(std::move(key)) {}

    bool IsMechanicAvailable() const override;
    bool WasAvailabilityChanged() const override;
    void ChangeMechanicAvailability(bool isAvailable) override;
    void ResetAvailability() override;
    virtual bool DefaultValue() const { return false; }

private:
    std::string key;
};

/// A switch that answers what is stored.
class CommonEnabledMechanicAvailability final : public CommonMechanicAvailability {
public:
    using CommonMechanicAvailability::CommonMechanicAvailability;
    bool DefaultValue() const override { return true; }
};

}  // namespace Inkvale
