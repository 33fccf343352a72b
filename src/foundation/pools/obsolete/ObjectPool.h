#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Behaviour.h"

namespace Inkvale::Obsolete {

/// For a component of a pooled object. The first two reach the whole object tree, the others only its root.
class IPoolCallback {
public:
    virtual ~IPoolCallback() = default;

    virtual void OnCreateFromPool() = 0;
    virtual void OnReturnToPool() = 0;
    virtual void OnPop() = 0;
    virtual void OnPush() = 0;
};

/// A stack of inactive copies of one template.
class ObjectPool : public Behaviour {
public:
    void Fields(FieldVisitor& visit) override;

    /// Null when it is empty and may not extend. `preAction` sees the object active, before its callbacks run.
    virtual Ref<SceneObject> Pop(const Callback<SceneObject*>& preAction = nullptr);
    virtual void Push(SceneObject* object);
    virtual int GetObjectsCount() const { return static_cast<int>(stack.size()); }

    Ref<SceneObject> original;
    Ref<Transform> parent;
    int preInstantiateCount = 0;
    bool autoExtend = false;

protected:
    void Start() override;

    virtual void PushObject(SceneObject* object) { stack.emplace_back(object); }
    /// Passes over objects that were destroyed while idle.
    virtual Ref<SceneObject> PopObject();
    virtual Ref<SceneObject> CreateNewObject();

private:
    std::vector<Ref<SceneObject>> stack;
};

}  // namespace Inkvale::Obsolete
