#pragma once

#include <optional>

#include "core/enums/GameMode.h"
#include "core/level/LevelState.h"
#include "engine/base/Object.h"

namespace Inkvale {

class FieldVisitor;

/// The map's step past a point whose offer is being visited. The offer pays at once, so its first payment takes the
/// map's step, in the payment's own commit, as a decision of the offer's scene, which later takes no step of its
/// own. A point's offer thus pays once, however often the game ends in it: a start finds the map past it.
class BoltreachPaidPoint final : public Object {
public:
    /// Where the map stood, as an earlier version of the game kept it for the payment's commit: the period (the
    /// event's show count), its mode, and the mode's level index and finished levels before the step.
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

    /// The offer of the point at which the map stands is shown now.
    void Enter();
    /// At a start: takes the step past a point of this period and mode that an earlier version kept as paid, where
    /// it is not stored yet, and forgets the point, in one commit.
    void TakeUnstoredStep(int period, GameMode mode) const;

private:
    static Point Standing(int period, GameMode mode);
    void Visit_OnOfferPaying() const;
    void Level_OnLevelStateChanged(LevelState state);

    bool isVisited = false;
};

}  // namespace Inkvale
