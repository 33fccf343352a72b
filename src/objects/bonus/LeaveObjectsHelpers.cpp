/*
 * Watches the crates of one bonus stage and raises OnAllObjectsLeftZone once there is none left to
 * wait for. Initialize groups the level's objects by stage index, a stage's start copies its group
 * into the watched list, and each update drops the crates that are gone or have come back below
 * the wall's top. The zone is everything at or above that height.
 */
#include "objects/bonus/LeaveObjectsHelpers.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "core/lifecycle/BehaviourLifecycle.h"
#include "core/services/GameServices.h"
#include "engine/render/shapes/Spline.h"
#include "engine/scene/Transform.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "levels/controllers/ILevelControllerService.h"
#include "levels/controllers/LevelPhysicalObjectsController.h"
#include "levels/data/LevelObjectData.h"
#include "objects/monolith/LevelObjectMonolith.h"
#include "objects/physical/PhysicalLevelObject.h"
#include "pets/bonus/BonusLevelController.h"

namespace Inkvale {

namespace {

using Crates = std::vector<Ref<PhysicalLevelObject>>;

const Crates& ActiveObjects() {
    return GameServices::Instance()->LevelControllerService()->PhysicalObjects()->AllObjects();
}

bool Contains(const Crates& crates, const PhysicalLevelObject* crate) {
    return std::ranges::count(crates, crate, &Ref<PhysicalLevelObject>::Get) > 0;
}

}  // namespace

LeaveObjectsHelpers::LeaveObjectsHelpers(const LevelObjectMonolith* levelObjectMonolith,
                                         BonusLevelController* bonusLevelController)
    : bonusLevelController(bonusLevelController),
      upperMonolithCoordinate(FindUpperMonolithPoint(levelObjectMonolith)) {}

// Takes the highest spline point and adds the wall's own height: points at y 1 and 3 on a wall at
// y 2 give 5. Without points the result stays at about the lowest float, so any crate counts as in
// the zone.
float LeaveObjectsHelpers::FindUpperMonolithPoint(const LevelObjectMonolith* monolith) {
    if (!monolith) throw std::invalid_argument("A bonus level needs a wall");

    float top = std::numeric_limits<float>::lowest();
    for (const SplinePoint& point : monolith->GetSpline().points) top = std::max(top, point.position.y);
    return top + monolith->transform->Position().y;
}

void LeaveObjectsHelpers::Initialize() {
    BehaviourLifecycle::OnUpdate.Add(this, &LeaveObjectsHelpers::BehaviourLifecycle_OnUpdate);
    bonusLevelController->OnStageBegun.Add(this, &LeaveObjectsHelpers::Controller_OnStageBegun);
    // The groups are built once, so the crates must be registered before this runs; one added
    // later is not watched.
    for (const Ref<PhysicalLevelObject>& crate : ActiveObjects())
        allObjects[crate->CurrentData()->bonusData.stageIndex].push_back(crate);
    enteredZoneObjects.clear();
}

void LeaveObjectsHelpers::Deinitialize() {
    trackedStageIndex = -1;
    BehaviourLifecycle::OnUpdate.RemoveAll(this);
    bonusLevelController->OnStageBegun.RemoveAll(this);
    allObjects.clear();
    enteredZoneObjects.clear();
}

bool LeaveObjectsHelpers::IsObjectInZone(const PhysicalLevelObject* physicalLevelObject) const {
    return physicalLevelObject && physicalLevelObject->transform->Position().y >= upperMonolithCoordinate;
}

void LeaveObjectsHelpers::CheckEnterZone() {
    for (const Ref<PhysicalLevelObject>& crate : currentStageObjects) {
        if (IsObjectInZone(crate) && !Contains(enteredZoneObjects, crate)) enteredZoneObjects.push_back(crate);
    }
}

void LeaveObjectsHelpers::CheckLeftZone() {
    // A destroyed crate lives on in its pool, so only the register tells that it is gone.
    std::erase_if(currentStageObjects, [this](const PhysicalLevelObject* crate) {
        // A crate below the line has left only if it was seen above it before. Without that
        // condition, crates still on their way up would end the stage at once.
        return !Contains(ActiveObjects(), crate) || (Contains(enteredZoneObjects, crate) && !IsObjectInZone(crate));
    });
    // Keeps the entered list within the watched one, so it is empty again when the stage is over,
    // as Controller_OnStageBegun expects.
    std::erase_if(enteredZoneObjects,
                  [this](const PhysicalLevelObject* crate) { return !Contains(currentStageObjects, crate); });
    if (!currentStageObjects.empty()) return;

    OnAllObjectsLeftZone.Raise();
    trackedStageIndex = -1;
}

void LeaveObjectsHelpers::Controller_OnStageBegun(int stageIndex) {
    if (stageIndex == trackedStageIndex) return CustomDebug::LogFormat("Index: {0} is already tracked", stageIndex);

    trackedStageIndex = stageIndex;
    // A copy, because CheckLeftZone erases from it while the group stays whole. A stage without
    // crates leaves it empty, and the next update raises the event.
    currentStageObjects = allObjects[stageIndex];
    if (currentStageObjects.empty()) CustomDebug::LogFormat("There are not any objects for stage: {0}", stageIndex);
    if (!enteredZoneObjects.empty()) CustomDebug::Log("Might be an error");
    enteredZoneObjects.clear();
}

void LeaveObjectsHelpers::BehaviourLifecycle_OnUpdate() {
    // Between stages the watched list is empty, so without this check the event would be raised on
    // every update.
    if (!IsTrackActive()) return;
    CheckLeftZone();
    CheckEnterZone();
}

}  // namespace Inkvale
