#pragma once

#include "engine/input/InputFeed.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "support/EngineTest.h"

namespace Inkvale {

/// A 1000 x 1000 screen with a camera away from the origin, an event system, and a canvas whose units are pixels.
class UiTest : public EngineTest {
protected:
    UiTest() {
        Screen::SetSize(1000, 1000);
        events = Spawn(R"({"position": [30, -20], "Camera": {"orthographicSize": 50, "clearsColor": true},
                           "EventSystem": {}})")
                     ->GetComponent<EventSystem>();
    }

    void Show(std::string_view children) {
        canvas = Spawn(R"({"extends": "templates/ui/common/Canvas", "Canvas": {"referenceSize": 0}, "children": [)" +
                       std::string(children) + "]}");
        RunFrames();
    }

    template <class T = RectTransform>
    T& Get(std::string_view path) const {
        return *canvas->transform->Find(path)->GetComponent<T>();
    }

    /// From the canvas's middle.
    Rect RectOf(std::string_view path) const {
        const Rect rect = Get(path).RectIn(*canvas->transform);
        return Rect::FromMinMax(glm::round(rect.Min()), glm::round(rect.Max()));
    }

    /// Each takes a frame, and a point from the middle of the screen.
    static void Down(Vector2 point) { Feed(InputFeed::FingerDown, point); }
    static void Move(Vector2 point) { Feed(InputFeed::FingerMove, point); }
    static void Up(Vector2 point) { Feed(InputFeed::FingerUp, point); }

    static void Tap(Vector2 point) {
        Down(point);
        Up(point);
    }

    Ref<EventSystem> events;
    Ref<SceneObject> canvas;

private:
    static void Feed(void (*report)(Vector2, std::int64_t), Vector2 point) {
        report(point + Screen::Size() / 2.0f, 0);
        RunFrames();
    }
};

}  // namespace Inkvale
