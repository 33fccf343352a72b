#pragma once

#include "engine/base/Event.h"
#include "engine/ui/events/EventTrigger.h"

namespace Inkvale {

class Canvas;
class RectTransform;

/// What the elements of a list need of the scroll view that they are in.
class IScrollHelper {
public:
    virtual ~IScrollHelper() = default;

    virtual Canvas* MainCanvas() const = 0;
    virtual RectTransform& ViewportRectTransform() const = 0;
    /// In the viewport's space.
    virtual Vector3 GetElementViewPosition(const Transform* target) const = 0;

    /// Listens to the pointer notices of the scroll view. An entry that its event trigger lacks is an error in the log.
    template <class Owner, class Method>
    void AddCallback(Owner* owner, Method method, EventTriggerType type) {
        if (EventTrigger::Entry* entry = FindEntry(type)) entry->Add(owner, method);
    }
    template <class Owner, class Method>
    void RemoveCallback(Owner* owner, Method method, EventTriggerType type) {
        if (EventTrigger::Entry* entry = FindEntry(type)) entry->Remove(owner, method);
    }
    template <class Owner, class Method>
    void AddOnValueChangedCallback(Owner* owner, Method method) {
        OnValueChanged().Add(owner, method);
    }
    template <class Owner, class Method>
    void RemoveOnValueChangedCallback(Owner* owner, Method method) {
        OnValueChanged().Remove(owner, method);
    }

protected:
    virtual EventTrigger::Entry* FindEntry(EventTriggerType type) = 0;
    virtual Event<Vector2>& OnValueChanged() = 0;
};

}  // namespace Inkvale
