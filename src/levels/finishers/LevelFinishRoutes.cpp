#include "levels/finishers/LevelFinishRoutes.h"

#include <algorithm>
#include <vector>

#include "engine/base/ClassWide.h"

namespace Inkvale::LevelFinishRoutes {
namespace {

struct Entry {
    int priority = 0;
    std::shared_ptr<ILevelFinishRoute> route;
};

std::vector<Entry>& Entries() {
    return ClassWide<std::vector<Entry>>();
}

}  // namespace

void Add(int priority, std::shared_ptr<ILevelFinishRoute> route) {
    std::vector<Entry>& entries = Entries();
    const auto after = std::ranges::upper_bound(entries, priority, {}, &Entry::priority);
    entries.insert(after, Entry{priority, std::move(route)});
}

void Clear() {
    Entries().clear();
}

Decision Decide() {
    // A copy, so that a route that registers another while it is asked does not pull the list from under the walk.
    const std::vector<Entry> entries = Entries();
    Decision decision;
    for (const Entry& entry : entries) {
        if (Callback<> home = entry.route->FindHome(); home && !decision.home) decision.home = std::move(home);
    }
    for (const Entry& entry : entries) {
        if (Callback<> screen = entry.route->FindScreen(decision.home); screen && !decision.screen)
            decision.screen = std::move(screen);
    }
    for (const Entry& entry : entries) {
        if (entry.route->ShouldHoldScreen() && !decision.holder) decision.holder = entry.route;
    }
    return decision;
}

std::optional<std::pair<GameMode, int>> FindNextSublevel() {
    const std::vector<Entry> entries = Entries();
    for (const Entry& entry : entries) {
        if (auto next = entry.route->FindNextSublevel()) return next;
    }
    return std::nullopt;
}

}  // namespace Inkvale::LevelFinishRoutes
