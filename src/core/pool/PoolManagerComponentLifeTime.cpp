/*
 * Restarts its period whenever a watched pool is used, and trims the pools when the period runs
 * out.
 */
#include "core/pool/PoolManagerComponentLifeTime.h"

#include "core/pool/PoolManager.h"

namespace Inkvale {

void PoolManagerComponentLifeTime::Initialize(PoolManager* manager) {
    PeriodicPoolComponent::Initialize(manager);
    // Pools made after this call are trimmed too, but their use does not restart the period.
    for (const auto& pool : manager->Pools()) pool->OnSomething.Add(this, &PoolManagerComponentLifeTime::Refresh);
}

void PoolManagerComponentLifeTime::OnPeriodEnded() {
    for (const auto& pool : poolManager->Pools()) pool->RemoveFirst();
}

}  // namespace Inkvale
