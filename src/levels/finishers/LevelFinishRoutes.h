#pragma once

#include <memory>
#include <vector>

#include "levels/finishers/ILevelFinishRoute.h"

namespace Inkvale {

/// The routes that a won level may take into the meta game, in the order of their priorities: the lowest is asked
/// first, and its screen wins over those of the others. Routes of equal priority keep the order of registration.
namespace LevelFinishRoutes {

void Add(int priority, std::shared_ptr<ILevelFinishRoute> route);
void Clear();
/// Every route, in the order in which they are asked.
std::vector<std::shared_ptr<ILevelFinishRoute>> All();

/// What the routes answered for one level.
struct Decision {
    /// Where the way back leads: empty for the menu.
    Callback<> home;
    /// The due screen of the first route that has one, or empty.
    Callback<> screen;
    /// The route that keeps the screen behind the menu, or none.
    std::shared_ptr<ILevelFinishRoute> holder;
};

/// Asks every route, each question of all of them before the next: first where home is, then whether its screen
/// is due, then whether the due screen must wait. Every route hears every question, also once one has answered.
Decision Decide();
/// The first route's answer where the next sublevel lies, or none.
std::optional<std::pair<GameMode, int>> FindNextSublevel();

}  // namespace LevelFinishRoutes

}  // namespace Inkvale
