/*
 * Lays out the event's map from the controller's count of finished levels and moves it on after a
 * win. Initialize must run first: it fetches the controller, gathers the point positions for both
 * lines and gives each point its type. The win animation then cuts the travelled line back and
 * lets a tween lengthen it to the next point.
 */
#include "events/boltreach/ui/BoltreachMap.h"

#include <algorithm>

#include "core/services/GameServices.h"
#include "engine/animation/tween/Tweens.h"
#include "engine/base/Fields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/UiLine.h"
#include "events/EventLookups.h"
#include "events/boltreach/BoltreachProposals.h"
#include "events/boltreach/BoltreachProposeController.h"
#include "events/boltreach/BoltreachVisualSettings.h"
#include "events/boltreach/ui/BoltreachMapPoint.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "gameflow/proposal/IProposalService.h"

namespace Inkvale {

void BoltreachMap::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("path", path);
    visit("finishedPath", finishedPath);
    visit("points", points);
}

int BoltreachMap::CurrentPointIndex() const {
    return controller->LiveOpsLevelCounter();
}

RectTransform* BoltreachMap::GetPointRectTransform(int index) const {
    return &points[index]->GetRectTransform();
}

const std::vector<Vector2>& BoltreachMap::FinishedPathPoints() const {
    return finishedPoints;
}

void BoltreachMap::Initialize() {
    controller = EventLookups::Boltreach(*GameServices::Instance()->ProposalService());
    const GameMode mode = controller->LiveOpsGameMode();

    allPointsPositions.clear();
    for (const BoltreachMapPoint* point : points)
        allPointsPositions.push_back(point->GetRectTransform().AnchoredPosition());
    if (path) path->points = allPointsPositions;

    const int counter = CurrentPointIndex();
    // The line includes the current point: a count of 2 on 5 points takes 3 positions. On a
    // finished map a count of 5 is capped at 5, not 6, and the max below covers a negative count.
    const auto travelled = std::min<std::ptrdiff_t>(counter + 1, std::ssize(allPointsPositions));
    finishedPoints.assign(allPointsPositions.begin(),
                          allPointsPositions.begin() + std::max<std::ptrdiff_t>(travelled, 0));
    if (finishedPath) finishedPath->points = finishedPoints;

    const BoltreachProposals* proposals = controller->Proposals();
    for (int i = 0; i < PointsLength(); ++i) {
        // Proposals count levels from 1, points from 0. The first test to hit wins, so a level
        // with both a roulette and a boss shows as Suitcase. Without proposals every point is a
        // plain Level.
        const int number = i + 1;
        MapPointType type = MapPointType::Level;
        if (proposals != nullptr) {
            if (proposals->IsRouletteAvailable(mode, number))
                type = MapPointType::Suitcase;
            else if (proposals->IsForceMeterAvailable(mode, number))
                type = MapPointType::Forcemeter;
            else if (proposals->IsPremiumShopAvailable(mode, number))
                type = MapPointType::Shop;
            else if (proposals->IsBossAvailable(mode, number))
                type = MapPointType::Boss;
        }
        points[i]->Initialize(i, type);
    }
}

void BoltreachMap::PlayLevelCompleteAnimation(int completedIndex) {
    if (completedIndex < 0 || completedIndex >= PointsLength()) {
        return CustomDebug::LogFormat("Wrong level completed index {0}", completedIndex);
    }
    points[completedIndex]->PlayCompletedAnimation();
    // The last point has no successor to unlock or to draw towards.
    if (completedIndex == PointsLength() - 1) return;
    points[completedIndex + 1]->PlayUnlockedAnimation();

    // Drops whatever lies past the completed point so that the line can grow from there: index 2
    // keeps points 0 to 2, and the tween runs to point 3.
    finishedPoints.assign(allPointsPositions.begin(), allPointsPositions.begin() + completedIndex + 1);
    if (finishedPath) finishedPath->points = finishedPoints;
    VectorAnimation& animation = controller->VisualSettings().finishLineMoveAnimation;
    const Vector2 from = allPointsPositions[completedIndex];
    const Vector2 to = allPointsPositions[completedIndex + 1];
    animation.SetupBeginValue({from.x, from.y, 0.0f});
    animation.SetupEndValue({to.x, to.y, 0.0f});
    // An earlier run must stop, or two tweens would append to the same line.
    Tweens::Kill(this);
    animation.Play({this, &BoltreachMap::AppendFinishedPoint}, this);
}

void BoltreachMap::AppendFinishedPoint(Vector3 position) {
    finishedPoints.push_back({position.x, position.y});
    if (finishedPath) finishedPath->points = finishedPoints;
}

void BoltreachMap::Deinitialize() {
    // Stopped first, so that no further position is appended during teardown.
    Tweens::Kill(this);
    for (BoltreachMapPoint* point : points) {
        if (point != nullptr) point->Deinitialize();
    }
}

}  // namespace Inkvale
