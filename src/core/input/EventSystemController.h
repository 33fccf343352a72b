#pragma once

#include <optional>

#include "engine/ui/events/PointerEventData.h"

namespace Inkvale {

class EventSystem;

/// The game's one UI event system, which is off while any requester wants it off.
class EventSystemController {
public:
    static void SetupEventSystem(EventSystem* eventSystem);
    static bool HasEventSystem();

    /// A requester counts once. One that is gone without asking again is dropped at the next request.
    static void SetSystemEnabled(bool enable, const Object* requester);
    /// Switches it on whatever has been requested.
    static void EnableEventSystem();

    /// Also true whenever any UI object is selected.
    static bool IsPointerOverSceneObject(int pointerId = -1);
    static std::optional<PointerEventData> CurrentPointerEventData();
    static Ref<SceneObject> CurrentSelectedSceneObject();
    /// False without an event system.
    static bool SetSelectedSceneObject(SceneObject* object);
    /// Acts on the object as a tap on a button would.
    static void SimulateTouch(SceneObject* object);
};

}  // namespace Inkvale
