#pragma once

#include <functional>
#include <memory>

#include "core/level/LevelResult.h"
#include "engine/base/Event.h"

namespace Inkvale {

class ILevelFinisher;

/// What keeps the gains of the loaded level's decisions: the meta game, which sets it when the services are built.
/// Each call stores what it is told into the player's records and keeps a record of what the player has not yet
/// been shown, from which the screens that follow only show it.
class ILevelGainKeeper {
public:
    virtual ~ILevelGainKeeper() = default;

    /// The level's result is decided: all that it earns besides what was taken before is the player's, in one
    /// commit, made at once. A second decision of the same play decides nothing.
    virtual void Decide(LevelResult result) = 0;
    /// A gain paid before the level's result (a crate hit) takes the level's step with it, unless it was taken
    /// already. Commits nothing: the payment's own commit carries it.
    virtual void TakeStep(LevelResult result) = 0;
    /// The level finishes: `finish` raises its Finished. A level that ends without a decision (lost, left,
    /// reloaded) is decided with its result here; what was shown is forgotten in the same commit.
    virtual void Finish(const std::function<void()>& finish) = 0;
    /// The level goes without finishing; nothing it decided is undone.
    virtual void Forget() = 0;
};

/// The moment at which the loaded level's gain is decided, and the finisher planned for it. A sublevel is won, and
/// decided, once every enemy is hit; one before the last earns only its step. A level that is won otherwise is
/// decided as it reports its result; a result chosen later (a skip, an offer's close) as it is chosen. What follows
/// the level (an offer or a route into the meta game) is chosen by its finisher before the gain is the player's, by
/// what the player had.
namespace LevelDecisions {

void SetKeeper(std::shared_ptr<ILevelGainKeeper> keeper);
ILevelGainKeeper* Keeper();

/// Raised as a level's win is decided, before what it earns is kept: the level's controllers add what its end
/// pays.
inline Event<LevelResult> OnDeciding;

/// The win of the loaded level is certain, though it has not reported it yet.
void DecideWin(LevelResult result);
/// The finisher for the result that the loaded level's progress now holds: the one planned at its decision, or a
/// new one, which first decides an accomplished result.
std::shared_ptr<ILevelFinisher> Finisher();
/// A gain that the level paid at once takes its step.
void TakeStep(LevelResult result);
/// Runs the level's finish, `finish`, with what the keeper does at it.
void Finish(const std::function<void()>& finish);
/// The level goes without finishing.
void Forget();

}  // namespace LevelDecisions

}  // namespace Inkvale
