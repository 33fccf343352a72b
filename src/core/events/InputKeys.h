#pragma once

#include "core/events/FilteredEvent.h"
#include "engine/input/KeyCode.h"

namespace Inkvale {

namespace Core {

/// Turns the keyboard into deferred events. A key is watched for as long as it has a handler.
class InputKeys final : public Object {
public:
    InputKeys();

    /// Held; pressed in this frame; released in this frame.
    static FilteredEvent<KeyCode>& EventInputKey();
    static FilteredEvent<KeyCode>& EventInputKeyDown();
    static FilteredEvent<KeyCode>& EventInputKeyUp();

private:
    void BehaviourLifecycle_OnUpdate();

    FilteredEvent<KeyCode> held;
    FilteredEvent<KeyCode> pressed;
    FilteredEvent<KeyCode> released;
};

}  // namespace Core

}  // namespace Inkvale
