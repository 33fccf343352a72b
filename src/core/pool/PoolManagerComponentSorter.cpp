/*
 * Reorders the pool anchors by idle count at the end of each period.
 */
#include "core/pool/PoolManagerComponentSorter.h"

#include "core/pool/PoolManager.h"
#include "engine/scene/Transform.h"

namespace Inkvale {

void PoolManagerComponentSorter::OnPeriodEnded() {
    // A copy is sorted, so the manager keeps its creation order. Counts 1, 3, 3 become 3, 3, 1,
    // with ties in creation order.
    auto pools = poolManager->Pools();
    std::ranges::stable_sort(pools, std::greater(), [](const auto& pool) { return pool->Count(); });
    int index = 0;
    for (const auto& pool : pools) pool->Data().rootTransform->SetSiblingIndex(index++);
}

}  // namespace Inkvale
