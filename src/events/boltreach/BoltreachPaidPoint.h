#pragma once

#include <optional>

#include "core/enums/GameMode.h"
#include "core/level/LevelState.h"
#include "engine/base/Object.h"

namespace Inkvale {

class FieldVisitor;

/// The map's step past a point whose offer is being visited. The offer pays at once, while the level flow stores the
/// step only when the player leaves it: so the first payment of a visit stores, in its own commit, where the map
/// stood, and a start that finds the step not stored after all takes it then. A point's offer thus pays once,
/// however often the game ends in it.
class BoltreachPaidPoint final : public Object {
public:
    /// Where the map stood: the period (the event's show count, so that the same point of a later period is
    /// another), its mode, and the mode's level index and finished levels before the step.
    struct Point {
        void Fields(FieldVisitor& visit);
        bool operator==(const Point&) const = default;

        int period = 0;
        GameMode mode = GameMode::None;
        int levelIndex = 0;
        int finishedLevels = 0;
    };

    BoltreachPaidPoint();
    ~BoltreachPaidPoint() override;

    /// The offer of the point at which `mode` stands is shown now.
    void Enter(int period, GameMode mode);
    /// At a start: takes the step past a point of this period and mode whose offer paid, where it is not stored yet,
    /// and forgets the point.
    void TakeUnstoredStep(int period, GameMode mode) const;

private:
    static std::optional<Point> Stored();
    static Point Standing(int period, GameMode mode);
    void Visit_OnOfferPaying() const;
    void Level_OnLevelStateChanged(LevelState state);

    std::optional<Point> visited;
};

}  // namespace Inkvale
