/*
 * Moves a component through waking, enabling and disabling. `Wake` runs `Awake` at most once, and
 * `SyncState` compares the flags with `isLive` and calls a handler only on a change.
 */
#include "engine/scene/Component.h"

#include "engine/base/Fields.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"

namespace Inkvale {

void Component::Fields(FieldVisitor& visit) {
    visit("enabled", enabled);
}

const std::string& Component::Name() const {
    return sceneObject->name;
}

void Component::SetEnabled(bool value) {
    enabled = value;
    // Before `Awake` only the flag is stored.
    if (isAwake) SyncState();
}

void Component::Wake() {
    if (isAwake || isDestroyed || !sceneObject->IsActiveInHierarchy()) return;
    isAwake = true;
    RunGuarded([this] { Awake(); });
}

void Component::SyncState() {
    const bool shouldBeLive = isAwake && enabled && !isDestroyed && sceneObject->IsActiveInHierarchy();
    if (shouldBeLive == isLive) return;
    // Stored before the handler runs, so a handler that calls `SetEnabled` compares with the new
    // state.
    isLive = shouldBeLive;
    RunGuarded([this] { isLive ? OnEnable() : OnDisable(); });
}

}  // namespace Inkvale
