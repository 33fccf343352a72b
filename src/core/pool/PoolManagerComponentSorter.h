#pragma once

#include "core/pool/PeriodicPoolComponent.h"

namespace Inkvale {

/// Keeps the anchors of the fullest pools first among the manager's children.
class PoolManagerComponentSorter final : public PeriodicPoolComponent {
public:
    using PeriodicPoolComponent::PeriodicPoolComponent;

private:
    void OnPeriodEnded() override;
};

}  // namespace Inkvale
