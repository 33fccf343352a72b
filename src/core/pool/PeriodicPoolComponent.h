#pragma once

#include "core/lifecycle/IUpdatable.h"
#include "core/pool/PoolManagerComponentTemplate.h"

namespace Inkvale {

/// An add-on that acts once every `initialTime` seconds.
class PeriodicPoolComponent : public PoolManagerComponentTemplate, public IUpdatable {
public:
    explicit PeriodicPoolComponent(float initialTime = 0.0f) : initialTime(initialTime) {}

    void Fields(FieldVisitor& visit) override;
    void CustomUpdate(float deltaTime) override;

protected:
    virtual void OnPeriodEnded() = 0;
    /// Starts the period again.
    void Refresh() { watchedTime = 0.0f; }

private:
    float initialTime;
    float watchedTime = 0.0f;
};

}  // namespace Inkvale
