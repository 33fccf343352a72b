/*
 * Subscribes to both events of each member and raises the group's own with the same placement, so
 * listeners learn which member is meant rather than which group.
 */
#include "ads/placements/PlacementGroup.h"

namespace Inkvale {

PlacementGroup::PlacementGroup(std::vector<Ref<IBannerPlacement>> members) : placements(std::move(members)) {
    for (const Ref<IBannerPlacement>& member : placements) {
        member->OnPlacementReady.Add(this, [this](IBannerPlacement* placement) { OnPlacementReady.Raise(placement); });
        member->OnPlacementShouldHide.Add(
            this, [this](IBannerPlacement* placement) { OnPlacementShouldHide.Raise(placement); });
    }
}

// Takes off both subscriptions made under `this`, whose handlers hold a bare pointer to the group.
void PlacementGroup::Deinitialize() {
    for (const Ref<IBannerPlacement>& member : placements) {
        member->OnPlacementReady.RemoveAll(this);
        member->OnPlacementShouldHide.RemoveAll(this);
    }
}

}  // namespace Inkvale
