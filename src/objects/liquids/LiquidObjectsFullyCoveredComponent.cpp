/*
 * Watches props that touch the pool and schedules the destruction of those whose bounds lie wholly
 * inside it. A trigger enter puts a prop on the list, a throttled update tests the list, and a
 * prop leaves it when covered, destroyed or when the component is disabled. Each entry goes with
 * an OnPreDestroy subscription, so the two have to be added and removed together.
 */
#include "objects/liquids/LiquidObjectsFullyCoveredComponent.h"

#include <algorithm>
#include <utility>

#include "core/lifecycle/BehaviourLifecycle.h"
#include "core/settings/IngameData.h"
#include "engine/base/Rect.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "foundation/scheduling/Scheduler.h"
#include "levels/collisions/CollidableObject.h"
#include "levels/collisions/CollisionNotifier.h"
#include "objects/liquids/LiquidLevelObject.h"
#include "objects/liquids/LiquidSettings.h"
#include "objects/physical/PhysicalLevelObject.h"

namespace Inkvale {

namespace {

constexpr float CheckSecondsRate = 0.15f;

}  // namespace

void LiquidObjectsFullyCoveredComponent::Enable() {
    currentTime = 0;
    liquid->GetCollisionNotifier()->OnCustomTriggerEnter2D.Add(
        this, &LiquidObjectsFullyCoveredComponent::Notifier_OnTriggerEnter);
    BehaviourLifecycle::OnUpdate.Add(this, &LiquidObjectsFullyCoveredComponent::BehaviourLifecycle_OnUpdate);
}

void LiquidObjectsFullyCoveredComponent::Disable() {
    liquid->GetCollisionNotifier()->OnCustomTriggerEnter2D.RemoveAll(this);
    BehaviourLifecycle::OnUpdate.RemoveAll(this);
    // The exchange leaves the member empty for the next Enable. A prop that is already gone shows
    // up as null and is skipped.
    for (PhysicalLevelObject* object : std::exchange(objectsToCheck, {})) {
        if (object) object->OnPreDestroy.RemoveAll(this);
    }
}

bool LiquidObjectsFullyCoveredComponent::IsCovered(const PhysicalLevelObject& object) const {
    const Rect pool = liquid->MainCollider2D()->Bounds();
    const Rect bounds = object.MainCollider2D()->Bounds();
    // Touching edges count as covered: along x, a prop from 0 to 30 fits a pool from 0 to 100,
    // while one from -1 to 29 does not.
    return pool.x <= bounds.x && pool.y <= bounds.y && bounds.XMax() <= pool.XMax() && bounds.YMax() <= pool.YMax();
}

// Serves as the OnPreDestroy handler too, so a prop destroyed by other means also drops off the
// list.
void LiquidObjectsFullyCoveredComponent::StopWatching(PhysicalLevelObject* object) {
    object->OnPreDestroy.RemoveAll(this);
    std::erase(objectsToCheck, object);
}

void LiquidObjectsFullyCoveredComponent::Notifier_OnTriggerEnter(SceneObject*, Collider2D* other) {
    const CollidableObject* tag = other->GetComponent<CollidableObject>();
    PhysicalLevelObject* object = tag ? tag->Owner<PhysicalLevelObject>() : nullptr;
    // A prop with several colliders can enter once for each; the check keeps it to one entry and
    // one subscription.
    if (!object || std::ranges::count(objectsToCheck, object, &Ref<PhysicalLevelObject>::Get) > 0) return;

    object->OnPreDestroy.Add(this, &LiquidObjectsFullyCoveredComponent::StopWatching);
    objectsToCheck.push_back(object);
}

void LiquidObjectsFullyCoveredComponent::BehaviourLifecycle_OnUpdate(float deltaTime) {
    currentTime += deltaTime;
    if (currentTime < CheckSecondsRate) return;
    // Time beyond the rate is dropped, not carried over: with frames of 0.1 seconds a pass runs at
    // every second frame, 0.2 seconds apart.
    currentTime = 0;

    // Runs from the back because StopWatching erases the current entry, which leaves the lower
    // indexes valid.
    for (std::size_t i = objectsToCheck.size(); i-- > 0;) {
        PhysicalLevelObject* object = objectsToCheck[i];
        if (!object || !IsCovered(*object)) continue;

        // The call is the prop's own, so that its reset cancels it.
        Scheduler::Instance()->CallMethodWithDelay(
            object, &PhysicalLevelObject::DestroyObject,
            IngameData::Settings().liquidSettings->fullyCoveredObjectsDestoyDelay);
        // Taken off the list at once, so the next pass does not schedule the same destruction
        // again.
        StopWatching(object);
    }
}

}  // namespace Inkvale
