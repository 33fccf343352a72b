#pragma once

#include <memory>

#include "core/enums/GameMode.h"
#include "levels/finishers/ILevelFinisher.h"

namespace Inkvale {

/// The finishers that a family of game modes has in place of the common ones, which the feature that plays those modes
/// registers at start-up. `LevelFinisherExtension` asks it for the loaded level's mode; a result without a maker in
/// the mode's row, and a mode of no row, keep the common finisher. A lost or reloaded level always has the common one.
namespace ModeFinishers {

using Maker = std::shared_ptr<ILevelFinisher> (*)();

struct Row {
    /// Whether a mode is of the family.
    bool (*holds)(GameMode) = nullptr;
    /// The player left the level.
    Maker leave = nullptr;
    /// An offer that stood in a level's place has closed.
    Maker proposalEnd = nullptr;
    /// The level's last sublevel was won or skipped.
    Maker complete = nullptr;
    /// A sublevel before the last was won or skipped.
    Maker sublevel = nullptr;
};

/// A maker of a finisher of class `T`.
template <class T>
std::shared_ptr<ILevelFinisher> MakerOf() {
    return Make<T>();
}

/// A row is asked after those added before it.
void Add(Row row);
/// The first row that holds the mode, or null.
const Row* Find(GameMode mode);

}  // namespace ModeFinishers

}  // namespace Inkvale
