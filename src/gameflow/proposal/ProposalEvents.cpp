#include "gameflow/proposal/ProposalEvents.h"

#include <memory>
#include <stdexcept>

#include "core/utils/NamedRows.h"

namespace Inkvale {

namespace {

// Registered once per process, before the services are built; not a class-wide value, since tests that build the
// game again keep the types that they registered.
NamedRows<std::shared_ptr<const ProposalEventKind>>& Rows() {
    static NamedRows<std::shared_ptr<const ProposalEventKind>> rows;
    return rows;
}

bool SharesKey(const std::string& key, const ProposalEventKind& other) {
    return !key.empty() && (key == other.nextStartReminderKey || key == other.finishSoonReminderKey);
}

}  // namespace

void ProposalEvents::Register(ProposalEventKind kind) {
    if (kind.name.empty()) throw std::invalid_argument("an event kind needs a name");
    if (!kind.make) throw std::invalid_argument("the event kind " + kind.name + " has no maker");
    if (!kind.nextStartReminderKey.empty() && kind.nextStartReminderKey == kind.finishSoonReminderKey)
        throw std::invalid_argument("the event kind " + kind.name + " gives both reminders one key");
    for (const auto& other : Rows().All()) {
        if (other->name == kind.name) continue;
        if (other->order == kind.order)
            throw std::invalid_argument("the event kinds " + other->name + " and " + kind.name + " share an order");
        if (SharesKey(kind.nextStartReminderKey, *other) || SharesKey(kind.finishSoonReminderKey, *other))
            throw std::invalid_argument("the event kinds " + other->name + " and " + kind.name +
                                        " share a reminder key");
    }
    std::string name = kind.name;
    const int order = kind.order;
    Rows().Add(std::move(name), order, std::make_shared<const ProposalEventKind>(std::move(kind)));
}

void ProposalEvents::Unregister(std::string_view name) {
    Rows().Remove(name);
}

std::vector<const ProposalEventKind*> ProposalEvents::Kinds() {
    std::vector<const ProposalEventKind*> kinds;
    for (const auto& row : Rows().All()) kinds.push_back(row.get());
    return kinds;
}

std::vector<ProposalEvent> ProposalEvents::MakeAll(ProposalEventContext context) {
    std::vector<ProposalEvent> events;
    context.made = &events;
    // The rows are held while they are made, should a maker register again.
    for (const auto& kind : Rows().All()) {
        ProposalEvent event = kind->make(context);
        if (!event.controller) continue;
        event.name = kind->name;
        event.nextStartKey = kind->nextStartReminderKey;
        event.finishSoonKey = kind->finishSoonReminderKey;
        event.connect = kind->connect;
        // A reminder needs both its key and a controller that can say when; either alone leaves it out.
        if (event.nextStartKey.empty()) event.nextStart = nullptr;
        if (event.finishSoonKey.empty()) event.finishSoon = nullptr;
        events.push_back(std::move(event));
    }
    return events;
}

}  // namespace Inkvale
