#pragma once

#include <map>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/events/PointerHandlers.h"

namespace Inkvale {

INKVALE_ENUM(EventTriggerType, PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, BeginDrag, Drag,
             EndDrag);

/// Passes the pointer notices of its object on to whoever subscribes. It handles presses and drags whatever its
/// entries, so neither reaches an object above it.
class EventTrigger final : public Component, public IPressHandler, public IHoverHandler, public IDragHandler {
public:
    using Entry = Event<const PointerEventData&>;

    void Fields(FieldVisitor& visit) override;

    /// Null unless the entry was authored or added.
    Entry* FindEntry(EventTriggerType type);
    /// Adds the entry if it is absent.
    Entry& On(EventTriggerType type);

    void OnPointerEnter(const PointerEventData& pointer) override { Raise(EventTriggerType::PointerEnter, pointer); }
    void OnPointerExit(const PointerEventData& pointer) override { Raise(EventTriggerType::PointerExit, pointer); }
    void OnPointerDown(const PointerEventData& pointer) override { Raise(EventTriggerType::PointerDown, pointer); }
    void OnPointerUp(const PointerEventData& pointer) override { Raise(EventTriggerType::PointerUp, pointer); }
    void OnPointerClick(const PointerEventData& pointer) override { Raise(EventTriggerType::PointerClick, pointer); }
    void OnBeginDrag(const PointerEventData& pointer) override { Raise(EventTriggerType::BeginDrag, pointer); }
    void OnDrag(const PointerEventData& pointer) override { Raise(EventTriggerType::Drag, pointer); }
    void OnEndDrag(const PointerEventData& pointer) override { Raise(EventTriggerType::EndDrag, pointer); }

private:
    void Raise(EventTriggerType type, const PointerEventData& pointer);

    std::vector<EventTriggerType> entries;
    std::map<EventTriggerType, Entry> events;
};

}  // namespace Inkvale
