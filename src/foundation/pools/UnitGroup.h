#pragma once

#include <deque>

#include "engine/scene/SceneObject.h"

namespace Inkvale::General {

class PoolManager;

/// For a component of a pooled object that must be put in order as the object goes back.
class IPoolRestorable {
public:
    virtual ~IPoolRestorable() = default;
    virtual void Restore() = 0;
};

/// For a component whose owner wakes it for another use; the pool itself does not.
class IPoolRespawnable {
public:
    virtual ~IPoolRespawnable() = default;
    virtual void Respawn() = 0;
};

enum class PoolUnitStateType { None = 0, Idle = 1, Work = 2 };

/// One pooled thing: a scene object, a component standing for its object, or a plain object, which the unit keeps
/// alive.
struct PoolUnit {
    SceneObject* TargetObject() const;
    bool IsDead() const;

    Ref<Object> target;
    Hold hold;
    PoolUnitStateType state = PoolUnitStateType::Idle;
};

/// The idle and working units of one template.
class UnitGroup {
public:
    /// Makes a target from the group's template, which may be null.
    using Create = Object* (*)(SceneObject* original);

    UnitGroup(PoolManager& manager, bool restoreComponents) : restoreComponents(restoreComponents), manager(&manager) {}

    /// Only once. A component stands for its scene object; a plain object leaves the group without a template.
    void SetTemplate(Object* original);

    /// The unit that has been idle longest, or a new one; null when none can be made.
    Object* TakeUnit(Create create);
    /// Whether the target is of this group. One that is idle already stays as it is.
    bool RestoreUnit(const Object* target);
    /// Destroys the idle units, and on request the working ones. Says whether none is left at work.
    bool Clear(bool clearWorkList);
    int Count() const { return static_cast<int>(idleList.size() + workList.size()); }

    bool restoreComponents;

private:
    PoolManager* manager;
    Ref<SceneObject> original;
    std::deque<PoolUnit> idleList;
    std::deque<PoolUnit> workList;
};

}  // namespace Inkvale::General
