#pragma once

#include <vector>

#include "core/lifecycle/IDeinitializable.h"
#include "core/lifecycle/IInitializable.h"
#include "engine/scene/Behaviour.h"

namespace Inkvale {

class BoltreachMapPoint;
class BoltreachProposeController;
class RectTransform;
class UiLine;

/// The path of the spin-off map with a point for each level of the mode, and the part of it already travelled.
/// Point i is the level played after i finished levels; the lines take the points' anchored positions, so points and
/// lines share one parent.
class BoltreachMap final : public Behaviour, public IInitializable, public IDeinitializable {
public:
    void Fields(FieldVisitor& visit) override;
    void Initialize() override;
    void Deinitialize() override;

    int CurrentPointIndex() const;
    int PointsLength() const { return static_cast<int>(points.size()); }
    RectTransform* GetPointRectTransform(int index) const;
    BoltreachMapPoint* GetPoint(int index) const { return points[index]; }
    /// After a win, with the count of finished levels before it: that point turns passed and the next unlocks.
    void PlayLevelCompleteAnimation(int completedIndex);

    const std::vector<Vector2>& FinishedPathPoints() const;

private:
    void AppendFinishedPoint(Vector3 position);

    Ref<UiLine> path;
    Ref<UiLine> finishedPath;
    std::vector<Ref<BoltreachMapPoint>> points;

    Ref<BoltreachProposeController> controller;
    std::vector<Vector2> allPointsPositions;
    std::vector<Vector2> finishedPoints;
};

}  // namespace Inkvale
