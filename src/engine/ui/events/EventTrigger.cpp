/*
 * Forwards pointer notices to subscribers by type; the entries list says which types exist, and
 * the events map holds their subscribers.
 */
#include "engine/ui/events/EventTrigger.h"

#include "engine/base/Fields.h"

namespace Inkvale {

void EventTrigger::Fields(FieldVisitor& visit) {
    Component::Fields(visit);
    visit("entries", entries);
}

EventTrigger::Entry* EventTrigger::FindEntry(EventTriggerType type) {
    // A listed type gets its map slot on first use. Map elements do not move, so the address
    // outlasts later additions.
    return std::ranges::find(entries, type) != entries.end() ? &events[type] : nullptr;
}

EventTrigger::Entry& EventTrigger::On(EventTriggerType type) {
    if (FindEntry(type) == nullptr) entries.push_back(type);
    return events[type];
}

void EventTrigger::Raise(EventTriggerType type, const PointerEventData& pointer) {
    if (const Entry* entry = FindEntry(type)) entry->Raise(pointer);
}

}  // namespace Inkvale
