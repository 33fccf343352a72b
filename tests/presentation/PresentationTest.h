#pragma once

#include "app/RegisterTypes.h"
#include "core/input/EventSystemController.h"
#include "engine/input/InputFeed.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/events/EventSystem.h"
#include "support/EngineTest.h"

namespace Inkvale {

/// The pool, effect and sound managers with their real content, and an event system, but no running game.
class PresentationTest : public EngineTest {
protected:
    PresentationTest() {
        RegisterTypes();
        events = Spawn(R"({"EventSystem": {}})")->GetComponent<EventSystem>();
        EventSystemController::SetupEventSystem(events);
    }

    /// Creates one of templates/managers and sets it up as the start-up does.
    template <class T>
    static Ref<T> AddManager(const std::string& name) {
        const Ref<T> manager = Instantiate("templates/managers/" + name)->GetComponent<T>();
        if constexpr (requires { manager->Initialize(); }) manager->Initialize();
        return manager;
    }

    /// Spawns a root canvas with those children.
    Ref<Transform> SpawnUi(std::string_view children) {
        const std::string json =
            R"({"extends": "templates/ui/common/Canvas", "children": [)" + std::string(children) + "]}";
        const Ref<SceneObject> canvas = Spawn(json);
        RunFrames();
        return canvas->transform;
    }

    static void Tap(Vector2 point) {
        InputFeed::FingerDown(point, 0);
        RunFrames();
        InputFeed::FingerUp(point, 0);
        RunFrames();
    }

    /// False when no finger could press a control of that name.
    bool Press(std::string_view name) {
        for (const EventSystem::Pressable& pressable : events->Pressables()) {
            if (pressable.control->Name() != name) continue;
            Tap(pressable.screenPoint);
            return true;
        }
        return false;
    }

    Ref<EventSystem> events;
};

}  // namespace Inkvale
