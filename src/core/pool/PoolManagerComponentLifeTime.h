#pragma once

#include "core/pool/PeriodicPoolComponent.h"

namespace Inkvale {

/// Trims one idle copy from every pool after each period in which the pools that existed at its start-up were unused.
class PoolManagerComponentLifeTime final : public PeriodicPoolComponent {
public:
    using PeriodicPoolComponent::PeriodicPoolComponent;

    void Initialize(PoolManager* manager) override;

private:
    void OnPeriodEnded() override;
};

}  // namespace Inkvale
