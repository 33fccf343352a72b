#pragma once

#include <optional>

#include "core/lifecycle/ITrackable.h"
#include "core/lifecycle/LifecycleTracker.h"
#include "engine/scene/Behaviour.h"

namespace Inkvale {

/// A scene component whose initialisation is recorded. A subclass calls the two inner operations from its own
/// `Initialize` and `Deinitialize`.
class TrackableBehaviour : public Behaviour, public ITrackable {
public:
    ILifecycleTracker* Tracker() override;
    /// The names from the root down, joined by "->", as they were at the first request.
    const std::string& FullHierarchyName();

protected:
    void InnerInitialize() { Tracker()->Initialize(); }
    void InnerDeinitialize() { Tracker()->Deinitialize(); }
    void OnDestroy() override { Tracker()->OnDestroy(); }

private:
    std::optional<LifecycleTracker> tracker;
    std::string fullHierarchyName;
};

namespace Lifecycle::SceneObjectExtension {

std::string FullHierarchyName(const SceneObject* sceneObject);

}  // namespace Lifecycle::SceneObjectExtension
}  // namespace Inkvale
