#pragma once

#include <vector>

#include "core/lifecycle/IDeinitializable.h"
#include "core/lifecycle/IInitializable.h"
#include "engine/base/Event.h"
#include "engine/base/Object.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"

namespace Inkvale {

class BonusLevelController;
class LevelObjectMonolith;
class PhysicalLevelObject;

/// Tells when every crate of the running bonus stage has risen above the wall's top and sunk below it again, or is
/// gone.
class LeaveObjectsHelpers final : public Object, public IInitializable, public IDeinitializable {
public:
    LeaveObjectsHelpers(const LevelObjectMonolith* levelObjectMonolith, BonusLevelController* bonusLevelController);

    /// Of its spline; the wall's rotation and scale are not applied.
    static float FindUpperMonolithPoint(const LevelObjectMonolith* monolith);

    void Initialize() override;
    void Deinitialize() override;

    /// -1 while none is watched.
    int TrackedStageIndex() const { return trackedStageIndex; }
    bool IsTrackActive() const { return trackedStageIndex >= 0; }
    bool IsObjectInZone(const PhysicalLevelObject* physicalLevelObject) const;
    void CheckEnterZone();
    void CheckLeftZone();

    Event<> OnAllObjectsLeftZone;

private:
    void Controller_OnStageBegun(int stageIndex);
    void BehaviourLifecycle_OnUpdate();

    Ref<BonusLevelController> bonusLevelController;
    float upperMonolithCoordinate;
    OrderedMap<int, std::vector<Ref<PhysicalLevelObject>>> allObjects;
    std::vector<Ref<PhysicalLevelObject>> enteredZoneObjects;
    std::vector<Ref<PhysicalLevelObject>> currentStageObjects;
    int trackedStageIndex = -1;
};

}  // namespace Inkvale
