/*
 * Moves units between an idle and a working list, and their scene objects between the manager's
 * two anchors. TakeUnit drops dead units, then reuses the oldest idle one or creates another, and
 * RestoreUnit brings a unit back.
 */
#include "foundation/pools/UnitGroup.h"

#include "engine/base/Log.h"
#include "foundation/pools/PoolManager.h"

namespace Inkvale::General {

namespace {

// Null for a plain object, which tells the callers that there is nothing to move in the scene.
SceneObject* ObjectOf(Object* target) {
    auto* const component = dynamic_cast<Component*>(target);
    return component ? component->sceneObject : dynamic_cast<SceneObject*>(target);
}

void DestroyAll(std::deque<PoolUnit>& units) {
    for (; !units.empty(); units.pop_back()) Destroy(units.back().TargetObject());
}

}  // namespace

SceneObject* PoolUnit::TargetObject() const {
    return ObjectOf(target);
}

bool PoolUnit::IsDead() const {
    return !target || (TargetObject() && TargetObject()->IsDestroyed());
}

void UnitGroup::SetTemplate(Object* value) {
    if (original) return Log::Error("You can't reset the template!");
    original = ObjectOf(value);
}

Object* UnitGroup::TakeUnit(Create create) {
    // Scene objects can be destroyed elsewhere while listed here, and a dead one must not be
    // handed out.
    std::erase_if(idleList, std::mem_fn(&PoolUnit::IsDead));
    std::erase_if(workList, std::mem_fn(&PoolUnit::IsDead));

    PoolUnit unit;
    if (idleList.empty()) {
        unit.target = create(original);
        if (!unit.target) return nullptr;
        unit.hold = Hold(unit.target.GetLifetime());
    } else {
        unit = idleList.front();
        idleList.pop_front();
    }
    unit.state = PoolUnitStateType::Work;
    workList.push_back(unit);
    // A reused object wakes as it leaves the inactive anchor. The lists are up to date by then,
    // since waking code may take from this group again.
    if (SceneObject* object = unit.TargetObject()) object->transform->SetParent(manager->WorkAnchor());
    return unit.target;
}

bool UnitGroup::RestoreUnit(const Object* target) {
    const auto isTarget = [&](const PoolUnit& unit) { return unit.target == target; };
    const auto working = std::ranges::find_if(workList, isTarget);
    if (working == workList.end()) return std::ranges::any_of(idleList, isTarget);

    working->state = PoolUnitStateType::Idle;
    // The unit is copied before the erase, which ends the validity of working.
    SceneObject* const object = idleList.emplace_back(*working).TargetObject();
    workList.erase(working);
    if (!object) return true;
    if (restoreComponents) {
        // Runs while the object still hangs under the work anchor, before parking makes it
        // inactive.
        for (const Ref<IPoolRestorable>& component : object->GetComponents<IPoolRestorable>()) component->Restore();
    }
    object->transform->SetParent(manager->IdleAnchor());
    return true;
}

bool UnitGroup::Clear(bool clearWorkList) {
    DestroyAll(idleList);
    if (clearWorkList) DestroyAll(workList);
    // Units that were destroyed elsewhere would otherwise count as working and keep the group
    // alive.
    std::erase_if(workList, std::mem_fn(&PoolUnit::IsDead));
    return workList.empty();
}

}  // namespace Inkvale::General
