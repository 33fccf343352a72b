#pragma once

#include "engine/ui/events/PointerEventData.h"

/// What a component implements to hear UI input. A notice goes to the nearest object, from the touched graphic up, that
/// has an enabled handler of its kind, and there to every such handler.
namespace Inkvale {

class IPressHandler {
public:
    virtual void OnPointerDown(const PointerEventData& pointer) {}
    /// Also comes when the press is given up: another object takes the drag, or UI input is switched off.
    virtual void OnPointerUp(const PointerEventData& pointer) {}
    /// Follows the release, if that was over the pressed object.
    virtual void OnPointerClick(const PointerEventData& pointer) {}

protected:
    ~IPressHandler() = default;
};

/// Unlike the others, these reach every object from the touched graphic up, and before the press.
class IHoverHandler {
public:
    virtual void OnPointerEnter(const PointerEventData& pointer) {}
    virtual void OnPointerExit(const PointerEventData& pointer) {}

protected:
    ~IHoverHandler() = default;
};

class IDragHandler {
public:
    /// The finger has come down and may yet turn out to be a tap.
    virtual void OnInitializePotentialDrag(const PointerEventData& pointer) {}
    virtual void OnBeginDrag(const PointerEventData& pointer) {}
    virtual void OnDrag(const PointerEventData& pointer) {}
    virtual void OnEndDrag(const PointerEventData& pointer) {}
    /// False begins the drag at the first pixel of movement.
    virtual bool UsesDragThreshold() const { return true; }

protected:
    ~IDragHandler() = default;
};

class IScrollHandler {
public:
    virtual void OnScroll(const PointerEventData& pointer) = 0;

protected:
    ~IScrollHandler() = default;
};

/// A press selects the nearest object that has one of these and accepts.
class ISelectHandler {
public:
    virtual bool CanBeSelected() const { return true; }
    virtual void OnSelect() {}
    virtual void OnDeselect() {}

protected:
    ~ISelectHandler() = default;
};

/// Hears `EventSystem::Submit`, which stands in for a tap.
class ISubmitHandler {
public:
    virtual void OnSubmit() = 0;

protected:
    ~ISubmitHandler() = default;
};

}  // namespace Inkvale
