#pragma once

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "core/pool/PoolLog.h"
#include "engine/base/Event.h"
#include "engine/base/Ref.h"

namespace Inkvale {

class Transform;

struct PoolData {
    /// The anchor under which idle copies wait.
    Ref<Transform> rootTransform;
    int preInstantiatedElementsCount = 0;
    /// Whether a pop from an empty pool makes a new copy.
    bool isAutoExtended = true;
};

/// The idle copies of one template, and the record of those that are handed out. The copy pushed last is reused first.
template <class T>
class Pool : public Object {
public:
    Pool(T* sourceTemplate, PoolData poolData) : sourceTemplate(sourceTemplate), poolData(poolData) {}

    virtual void Initialize() {
        for (int i = 0; i < poolData.preInstantiatedElementsCount; ++i) PushObject(CreateObject(), true);
    }

    /// Of the idle copies.
    int Count() const { return static_cast<int>(inPool.size()); }
    const PoolData& Data() const { return poolData; }

    /// Whether it is the template.
    bool CanHandlePop(const T* object) const { return object == sourceTemplate.Get(); }
    /// Whether it was handed out and has not come back.
    bool CanHandlePush(const T* object) const {
        const auto found = outOfPool.find(object);
        return found != outOfPool.end() && found->second.IsAlive();
    }
    bool InPool(const T* object) const { return std::ranges::find(inPool, object, &Ref<T>::Get) != inPool.end(); }

    /// `isFromPool` marks a copy that the pool has just made.
    void PushObject(T* object, bool isFromPool) {
        const bool wasOut = CanHandlePush(object);
        if (isFromPool && wasOut) {
            PoolLog::Write("Recently created object is already marked such a one which is out of pool.");
        } else if (!isFromPool && !wasOut) {
            PoolLog::Write("Try push unknwon object. It wasn't in pool and it is not created from pool.");
        }
        if (const auto found = outOfPool.find(object); found != outOfPool.end()) found->second = {};

        if (!wasOut && InPool(object)) {
            PoolLog::Write("Try push a object, which is in pool now.");
        } else {
            inPool.emplace_back(object);
        }
        HandlePushedObject(object);
        OnSomething.Raise();
    }

    /// Null when the pool is dry and may not grow, or when the copy on top was destroyed while idle.
    Ref<T> PopObject() {
        Ref<T> object;
        if (!inPool.empty()) {
            object = TakeIdle();
        } else if (poolData.isAutoExtended) {
            std::erase_if(outOfPool, [](const auto& entry) { return !entry.second.IsAlive(); });
            object = CreateObject();
        } else {
            PoolLog::Write("Cannot pop object from pool.");
        }
        if (!object || !Exists(*object)) return nullptr;

        outOfPool[object.Get()] = object.GetLifetime();
        HandlePoppedObject(object);
        OnSomething.Raise();
        return object;
    }

    /// After every push and every pop.
    Event<> OnSomething;

protected:
    virtual Ref<T> CreateObject() = 0;
    virtual void HandlePushedObject(T* object) = 0;
    virtual void HandlePoppedObject(T* object) = 0;
    /// False for one that is destroyed but not yet freed.
    virtual bool Exists(const T& object) const = 0;

    Ref<T> TakeIdle() {
        const Ref<T> top = inPool.back();
        inPool.pop_back();
        return top;
    }

    Ref<T> sourceTemplate;

private:
    PoolData poolData;
    std::vector<Ref<T>> inPool;
    /// The entry of a copy that came back is emptied and not erased, so that reusing the copy allocates nothing.
    std::unordered_map<const T*, Lifetime> outOfPool;
};

}  // namespace Inkvale
