/*
 * Holds the registered routes in one shared priority list and puts a won level's questions to
 * them.
 */
#include "levels/finishers/LevelFinishRoutes.h"

#include "engine/base/ClassWide.h"
#include "levels/finishers/PriorityList.h"

namespace Inkvale::LevelFinishRoutes {
namespace {

PriorityList<ILevelFinishRoute>& Routes() {
    return ClassWide<PriorityList<ILevelFinishRoute>>();
}

}  // namespace

void Add(int priority, std::shared_ptr<ILevelFinishRoute> route) {
    Routes().Add(priority, std::move(route));
}

void Clear() {
    Routes().Clear();
}

std::vector<std::shared_ptr<ILevelFinishRoute>> All() {
    return Routes().Items();
}

Decision Decide() {
    // One copy serves all three rounds, so a route added or cleared during a question does not
    // change who is asked the next one.
    const auto routes = Routes().Items();
    Decision decision;
    for (const auto& route : routes) {
        if (Callback<> home = route->FindHome(); home && !decision.home) decision.home = std::move(home);
    }
    // Home is settled by now, so each route hears the same one. The question is put before
    // decision.screen is checked, which is why later routes still hear it after one has answered.
    for (const auto& route : routes) {
        if (Callback<> screen = route->FindScreen(decision.home); screen && !decision.screen)
            decision.screen = std::move(screen);
    }
    for (const auto& route : routes) {
        if (route->ShouldHoldScreen() && !decision.holder) decision.holder = route;
    }
    return decision;
}

std::optional<std::pair<GameMode, int>> FindNextSublevel() {
    for (const auto& route : Routes().Items()) {
        if (auto next = route->FindNextSublevel()) return next;
    }
    return std::nullopt;
}

}  // namespace Inkvale::LevelFinishRoutes
