/*
 * Builds a component's tracker on first use, with its path in the scene as the message, and keeps
 * both from then on.
 */
#include "core/lifecycle/TrackableBehaviour.h"

namespace Inkvale {

ILifecycleTracker* TrackableBehaviour::Tracker() {
    if (!tracker) tracker.emplace(FullHierarchyName());
    return &*tracker;
}

const std::string& TrackableBehaviour::FullHierarchyName() {
    if (fullHierarchyName.empty()) fullHierarchyName = Lifecycle::SceneObjectExtension::FullHierarchyName(sceneObject);
    return fullHierarchyName;
}

// Recurses up to the root, which has no parent: `Gun` under `Hero` gives "Hero->Gun".
std::string Lifecycle::SceneObjectExtension::FullHierarchyName(const SceneObject* sceneObject) {
    const Transform* parent = sceneObject->transform->Parent();
    return parent ? FullHierarchyName(parent->sceneObject) + "->" + sceneObject->name : sceneObject->name;
}

}  // namespace Inkvale
