#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace Inkvale {

/// Visits the enabled components of a class or interface on one object, which need not be active, without allocating.
template <class T, class Visit>
void ForEachEnabled(const SceneObject& object, Visit visit) {
    // By index, since the visit may add components; the first is the transform.
    for (std::size_t i = 1; i < object.Components().size(); ++i) {
        Component& component = *object.Components()[i];
        if (!component.IsEnabled() || component.IsDestroyed()) continue;
        if (T* match = dynamic_cast<T*>(&component)) visit(*match);
    }
}

template <class T>
T* FindEnabled(const SceneObject& object) {
    T* first = nullptr;
    ForEachEnabled<T>(object, [&](T& match) { first = first ? first : &match; });
    return first;
}

/// Whether it would be active if its parent were.
inline bool IsSwitchedOn(const SceneObject& object) {
    return object.IsActiveSelf() && !object.IsDestroyed();
}

}  // namespace Inkvale
