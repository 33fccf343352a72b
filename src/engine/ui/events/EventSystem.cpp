/*
 * Turns the touches and wheel movement of a frame into notices to handlers. Process runs in the UI
 * input phase and, on the current system, takes each touch through a hit test, hovering, and then
 * a press, drag or release. The pointers list carries a touch from frame to frame. NearestWith
 * climbs from the object that was hit to the one that handles a notice, and Send delivers it.
 * Handlers run in the midst of this and may change the scene or the selection, so both are looked
 * up again after notices.
 */
#include "engine/ui/events/EventSystem.h"

#include "engine/base/ClassWide.h"
#include "engine/base/FrameLoop.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EnabledComponents.h"
#include "engine/ui/controls/Selectable.h"
#include "engine/ui/events/GraphicRaycaster.h"

namespace Inkvale {
namespace {

constexpr float DragThresholdInches = 0.05f;

struct AwakeSystems {
    std::vector<Ref<EventSystem>> all;
};

// Reaches the handlers on the object itself, not those above it. Activity is asked again before
// each handler, since an earlier one may have switched the object off. A null object is ignored,
// so callers need not check their target.
template <class Handler, class... Parameters, class... Arguments>
void Send(const SceneObject* object, void (Handler::*notice)(Parameters...), const Arguments&... arguments) {
    if (object == nullptr) return;
    ForEachEnabled<Handler>(*object, [&](Handler& handler) {
        if (object->IsActiveInHierarchy()) RunGuarded([&] { (handler.*notice)(arguments...); });
    });
}

// Starts at the object itself and climbs to the root. An object whose handler is disabled is
// passed over, so an ancestor can answer instead.
template <class Handler>
SceneObject* NearestWith(const SceneObject* start) {
    for (const Transform* at = start ? start->transform : nullptr; at != nullptr; at = at->Parent()) {
        if (FindEnabled<Handler>(*at->sceneObject)) return at->sceneObject;
    }
    return nullptr;
}

}  // namespace

EventSystem* EventSystem::Current() {
    for (EventSystem* system : ClassWide<AwakeSystems>().all) {
        if (system && !system->IsDestroyed() && system->sceneObject->IsActiveInHierarchy()) return system;
    }
    return nullptr;
}

void EventSystem::Awake() {
    std::vector<Ref<EventSystem>>& all = ClassWide<AwakeSystems>().all;
    std::erase(all, nullptr);
    // Added at the end, which keeps the list in waking order; Current relies on that.
    all.emplace_back(this);
    FrameLoop::On(FramePhase::UiInput).Add(this, &EventSystem::Process);
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) {
    std::vector<RaycastResult> all;
    GraphicRaycaster::RaycastAll(screenPoint, all);
    return all;
}

bool EventSystem::IsPointerOverUi(int pointerId) const {
    if (pointerId < 0 && pointers.empty()) return TopHit(Input::PointerPosition()).sceneObject != nullptr;
    // Lifted pointers stay listed until the next Process, which keeps the answer right in the
    // frame of the release.
    return std::ranges::any_of(pointers, [&](const Pointer& pointer) {
        return pointer.isOverUi && (pointerId < 0 || pointer.data.pointerId == pointerId);
    });
}

Ref<SceneObject> EventSystem::Selected() const {
    return selected && selected->IsActiveInHierarchy() ? selected : nullptr;
}

void EventSystem::SetSelected(SceneObject* object) {
    if (selected == object) return;
    // The field already holds the new object while OnDeselect runs. If a handler selects something
    // else meanwhile, the check below withholds OnSelect from the outdated choice.
    Send(std::exchange(selected, object).Get(), &ISelectHandler::OnDeselect);
    if (selected == object) Send(object, &ISelectHandler::OnSelect);
}

void EventSystem::Submit(SceneObject* object) {
    Send(object, &ISubmitHandler::OnSubmit);
}

std::vector<EventSystem::Pressable> EventSystem::Pressables() const {
    std::vector<Pressable> pressables;
    for (const Ref<Selectable>& control : Scene::Get().FindAll<Selectable>()) {
        if (const std::optional<Vector2> point = PressPoint(*control)) pressables.push_back({control, *point});
    }
    return pressables;
}

std::optional<Vector2> EventSystem::PressPoint(const Selectable& control) const {
    const Canvas* canvas = Canvas::Of(*control.transform);
    if (canvas == nullptr || !control.CanBeUsed()) return std::nullopt;

    const Rect rect = control.GetRectTransform().GetRect();
    const Rect screen = Rect::FromMinMax({}, Screen::Size());
    // Tries nine points, the middle first. On a control 100 wide and 50 high, measured from its
    // corner, they are (50, 25), (10, 25) and (90, 25), then the same three across at heights 5
    // and 45.
    for (const float y : {0.5f, 0.1f, 0.9f}) {
        for (const float x : {0.5f, 0.1f, 0.9f}) {
            const Vector2 local = rect.Min() + rect.Size() * Vector2(x, y);
            const Vector2 point = canvas->WorldToScreen(control.transform->TransformPoint(local));
            if (!screen.Contains(point)) continue;
            const RaycastResult hit = TopHit(point);
            // The top hit may be a child of the control, such as its label, so the test is which
            // object would get the press.
            if (TakesInput(hit) && NearestWith<IPressHandler>(hit.sceneObject) == control.sceneObject) return point;
        }
    }
    return std::nullopt;
}

void EventSystem::Process() {
    std::erase_if(pointers, [](const Pointer& pointer) { return pointer.isLifted; });
    // Selected just hides an inactive object. Storing its answer forgets the object, so it does
    // not come back selected when it is switched on again.
    selected = Selected();
    // An idle system keeps no pointers, so a touch still held when it becomes current starts there
    // without a press.
    if (Current() != this) return pointers.clear();

    // Copied, since a handler may reset the input.
    for (std::size_t i = 0; i < Input::Touches().size(); ++i) ProcessTouch(Touch(Input::Touches()[i]));
    ProcessWheel();
}

void EventSystem::ProcessTouch(const Touch& touch) {
    const auto known = std::ranges::find_if(pointers, [&](const Pointer& pointer) {
        // If a finger id returns before its lifted entry is erased, it must get a fresh pointer
        // and not the old press.
        return pointer.data.pointerId == touch.fingerId && !pointer.isLifted;
    });
    // The reference must last through the notices below. The list grows here alone and shrinks in
    // Process, so nothing called from here may add or erase pointers.
    Pointer& pointer = known != pointers.end() ? *known : pointers.emplace_back();
    PointerEventData& data = pointer.data;
    data.pointerId = touch.fingerId;
    data.position = touch.position;
    data.delta = touch.deltaPosition;
    data.selectedObject = Selected();

    const RaycastResult hit = TopHit(touch.position);
    pointer.isOverUi = hit.sceneObject != nullptr;
    // While this component is disabled, the finger still counts as over the UI, but the hit is
    // emptied unless its canvas has a raycaster that is always on.
    data.currentHit = TakesInput(hit) ? hit : RaycastResult{};
    Hover(pointer, data.currentHit.sceneObject);

    if (touch.phase == TouchPhase::Began) {
        Press(data);
    } else if (!TakesInput(data.pressHit) || touch.phase == TouchPhase::Canceled) {
        // Judged by where the press began, not by what is under the finger now. Disabling the
        // component in the middle of a press thus ends it without a click.
        Release(data, false);
    } else {
        // Runs on the last frame of a touch too, so its final movement reaches the handler before
        // the release.
        Drag(data);
        if (touch.phase == TouchPhase::Ended) Release(data, true);
    }

    if (!touch.IsOver()) return;
    Hover(pointer, nullptr);
    pointer.isLifted = true;
}

void EventSystem::ProcessWheel() {
    if (Input::WheelDelta() == Vector2()) return;
    PointerEventData data;
    data.position = Input::PointerPosition();
    data.scrollDelta = Input::WheelDelta();
    data.currentHit = TopHit(data.position);
    if (!TakesInput(data.currentHit)) return;
    // Climbs from the hit, so the wheel over a button inside a scrolling list still moves the
    // list.
    Send(NearestWith<IScrollHandler>(data.currentHit.sceneObject), &IScrollHandler::OnScroll, data);
}

RaycastResult EventSystem::TopHit(Vector2 screenPoint) const {
    // The buffer is shared by all hit tests of this system, so the result is returned as a copy
    // that the next test cannot overwrite.
    GraphicRaycaster::RaycastAll(screenPoint, hits);
    return hits.empty() ? RaycastResult{} : hits.front();
}

bool EventSystem::TakesInput(const RaycastResult& hit) const {
    if (IsEnabled()) return true;
    const Ref<GraphicRaycaster> raycaster = hit.canvas ? hit.canvas->GetComponent<GraphicRaycaster>() : nullptr;
    return raycaster && raycaster->isAlwaysOn;
}

void EventSystem::Hover(Pointer& pointer, const SceneObject* target) {
    // Ancestors of the new target stay hovered. Moving from one button to its neighbour in the
    // same panel sends an exit to the first and an enter to the second, and nothing to the panel.
    std::erase_if(pointer.hovered, [&](const Ref<SceneObject>& object) {
        if (object && target && target->transform->IsChildOf(object->transform)) return false;
        Send(object.Get(), &IHoverHandler::OnPointerExit, pointer.data);
        return true;
    });
    for (const Transform* at = target ? target->transform : nullptr; at != nullptr; at = at->Parent()) {
        // An object already listed was added along with those above it, so the climb can stop.
        if (std::ranges::find(pointer.hovered, at->sceneObject, &Ref<SceneObject>::Get) != pointer.hovered.end()) break;
        pointer.hovered.emplace_back(at->sceneObject);
        Send(at->sceneObject, &IHoverHandler::OnPointerEnter, pointer.data);
    }
}

void EventSystem::Press(PointerEventData& data) {
    data.pressPosition = data.position;
    // Leaving the control that has the focus may change what stands under the finger, as a name field that submits
    // shows the button that takes the name in place of a greyed one: the press goes to what stands there after.
    if (const Ref<SceneObject> focused = Selected();
        focused && NearestWith<ISelectHandler>(data.currentHit.sceneObject) != focused.Get()) {
        SetSelected(nullptr);
        const RaycastResult hit = TopHit(data.position);
        data.currentHit = TakesInput(hit) ? hit : RaycastResult{};
    }
    // Stays fixed until the next press, while currentHit follows the finger.
    data.pressHit = data.currentHit;
    const SceneObject* touched = data.pressHit.sceneObject;

    SceneObject* control = NearestWith<ISelectHandler>(touched);
    // If the nearest control cannot be selected, the selection is cleared; the search does not go
    // on to one further up.
    SetSelected(control && FindEnabled<ISelectHandler>(*control)->CanBeSelected() ? control : nullptr);
    data.selectedObject = Selected();

    // Press and drag are looked up separately, so a button can take the press while the list
    // around it takes the drag.
    data.pressedObject = NearestWith<IPressHandler>(touched);
    data.draggedObject = NearestWith<IDragHandler>(touched);
    Send(data.pressedObject.Get(), &IPressHandler::OnPointerDown, data);
    Send(data.draggedObject.Get(), &IDragHandler::OnInitializePotentialDrag, data);
}

void EventSystem::Drag(PointerEventData& data) {
    if (!data.draggedObject || data.delta == Vector2()) return;
    if (!data.isDragging) {
        const IDragHandler* handler = FindEnabled<IDragHandler>(*data.draggedObject);
        // Measured in inches to feel alike on screens of any density: at 160 dots per inch the
        // finger must travel 8 pixels.
        const bool isNear = glm::distance(data.position, data.pressPosition) < DragThresholdInches * Screen::Dpi();
        if (handler == nullptr || (isNear && handler->UsesDragThreshold())) return;

        data.isDragging = true;
        Send(data.draggedObject.Get(), &IDragHandler::OnBeginDrag, data);
        // When another object takes over the drag, the pressed one is let go at once, and clearing
        // it keeps Release from sending a click. If both are the same object, it can still be
        // clicked after the drag.
        if (data.pressedObject.Get() != data.draggedObject.Get()) {
            Send(data.pressedObject.Get(), &IPressHandler::OnPointerUp, data);
            data.pressedObject = nullptr;
        }
    }
    Send(data.draggedObject.Get(), &IDragHandler::OnDrag, data);
}

void EventSystem::Release(PointerEventData& data, bool mayClick) {
    const SceneObject* pressed = data.pressedObject;
    Send(pressed, &IPressHandler::OnPointerUp, data);
    // The finger must still be over the pressed object or something inside it. The lookup comes
    // after OnPointerUp, so it respects what that handler changed. Two nulls also match, but Send
    // ignores them.
    if (mayClick && pressed == NearestWith<IPressHandler>(data.currentHit.sceneObject)) {
        Send(pressed, &IPressHandler::OnPointerClick, data);
    }
    if (data.isDragging) Send(data.draggedObject.Get(), &IDragHandler::OnEndDrag, data);
    // Cleared after OnEndDrag, whose handlers still see the drag as under way.
    data.isDragging = false;
    data.pressedObject = nullptr;
    data.draggedObject = nullptr;
}

}  // namespace Inkvale
