#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/events/PointerEventData.h"

namespace Inkvale {

class Selectable;
struct Touch;

/// Turns touches and the wheel into the notices of PointerHandlers.h, before any frame callback. Disabling it switches
/// UI input off: open presses and drags end without a click, while the questions below are still answered.
class EventSystem final : public Component {
public:
    /// A control that a finger can press now, and where, in pixels from the bottom left.
    struct Pressable {
        Ref<Selectable> control;
        Vector2 screenPoint;
    };

    /// The first that woke among those whose object is active; any others stay idle. May be null.
    static EventSystem* Current();

    /// All that lies under a point of the screen, topmost first.
    static std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
    /// Also right in the frame of the release. A negative id asks for any finger, or else the mouse.
    bool IsPointerOverUi(int pointerId = -1) const;

    /// A press selects a control, and a press on anything else clears the selection. An inactive object is not
    /// selected.
    Ref<SceneObject> Selected() const;
    void SetSelected(SceneObject* object);

    /// Acts on the object's controls as a tap would.
    static void Submit(SceneObject* object);

    std::vector<Pressable> Pressables() const;
    /// The middle of the control, or if that is covered another point of it; nothing if no touch would reach it.
    std::optional<Vector2> PressPoint(const Selectable& control) const;

private:
    struct Pointer {
        PointerEventData data;
        std::vector<Ref<SceneObject>> hovered;
        bool isOverUi = false;
        bool isLifted = false;
    };

    void Awake() override;

    void Process();
    void ProcessTouch(const Touch& touch);
    void ProcessWheel();
    RaycastResult TopHit(Vector2 screenPoint) const;
    bool TakesInput(const RaycastResult& hit) const;

    void Hover(Pointer& pointer, const SceneObject* target);
    void Press(PointerEventData& data);
    void Drag(PointerEventData& data);
    void Release(PointerEventData& data, bool mayClick);

    std::vector<Pointer> pointers;
    Ref<SceneObject> selected;
    mutable std::vector<RaycastResult> hits;
};

}  // namespace Inkvale
