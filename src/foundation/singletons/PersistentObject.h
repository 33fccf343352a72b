#pragma once

#include "engine/scene/SceneObject.h"

namespace Inkvale {

/// An empty root object that outlives the loading of scenes.
inline Ref<SceneObject> CreatePersistentObject(std::string name) {
    const Ref<SceneObject> object = SceneObject::Create(std::move(name));
    object->isPersistent = true;
    return object;
}

}  // namespace Inkvale
