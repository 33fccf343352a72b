#pragma once

#include <string>

#include "engine/scene/ComponentLookup.h"

namespace Inkvale {

class Transform;

/// A part of a scene object, which owns it. The constructor only sets defaults: `sceneObject`, `transform` and the
/// authored fields are there from `Awake` on. Derive from `Behaviour` for frame callbacks and routines.
class Component : public Object, public ComponentLookup {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    void Fields(FieldVisitor& visit) override;
    /// Run by the bake on the components of every template. Throws `ContentError` to refuse it.
    virtual void CheckContent() {}

    /// The name of its scene object.
    const std::string& Name() const;
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// True from just before `OnEnable` until just before `OnDisable`.
    bool IsActiveAndEnabled() const { return isLive; }
    /// True once `Destroy` was called on the component itself.
    bool IsDestroyed() const { return isDestroyed; }

    /// Both are valid for the whole life of the component.
    SceneObject* sceneObject = nullptr;
    Transform* transform = nullptr;

protected:
    /// Runs once, when the object is first active, also for a disabled component.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Runs at the end of the frame of the destruction, if `Awake` ran.
    virtual void OnDestroy() {}
    /// Its object, or one above it, has a new parent.
    virtual void OnParentChanged() {}
    /// An object above its own is about to be destroyed. Moving away now saves this one.
    virtual void OnParentDestroyed() {}
    virtual void OnLayerChanged() {}

    const SceneObject& LookupStart() const override { return *sceneObject; }

private:
    friend class Behaviour;
    friend class Scene;
    friend class SceneObject;
    friend class Transform;

    void Wake();
    /// Calls `OnEnable` or `OnDisable` if the flags now ask for it.
    virtual void SyncState();

    bool enabled = true;
    bool isAwake = false;
    bool isLive = false;
    bool isDestroyed = false;
};

}  // namespace Inkvale
