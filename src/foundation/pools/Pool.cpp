/*
 * Routes each request to the UnitGroup of its template. Groups are keyed by the template's
 * lifetime, made at first use by GroupOf, and dropped once clearing leaves them without working
 * units.
 */
#include "foundation/pools/Pool.h"

namespace Inkvale::General {

bool Pool::Restore(const Object* target) {
    // The search does the work itself: RestoreUnit parks the target in the group that owns it, and
    // the search stops there.
    return target && std::ranges::any_of(poolCache, [&](auto& entry) { return entry.second.RestoreUnit(target); });
}

void Pool::SetRestoreComponentsByDefault(bool value, bool applyForAlreadyCreatedGroups) {
    restoreComponentsByDefault = value;
    if (!applyForAlreadyCreatedGroups) return;
    for (auto& [key, group] : poolCache) group.restoreComponents = value;
}

void Pool::ClearGroup(const Object* original, bool clearWorkList) {
    // The key is compared first because Clear destroys units, which must not happen to other
    // groups.
    poolCache.remove_if(
        [&](auto& entry) { return entry.first == LifetimeOf(original) && entry.second.Clear(clearWorkList); });
}

bool Pool::Clear(bool clearWorkList) {
    poolCache.remove_if([&](auto& entry) { return entry.second.Clear(clearWorkList); });
    return poolCache.empty();
}

int Pool::CreatedCount() const {
    int count = 0;
    for (const auto& [key, group] : poolCache) count += group.Count();
    return count;
}

UnitGroup& Pool::GroupOf(Object* original) {
    for (auto& [key, group] : poolCache) {
        if (key == LifetimeOf(original)) return group;
    }
    UnitGroup& group =
        poolCache.emplace_back(LifetimeOf(original), UnitGroup(*poolManager, restoreComponentsByDefault)).second;
    group.SetTemplate(original);
    return group;
}

}  // namespace Inkvale::General
