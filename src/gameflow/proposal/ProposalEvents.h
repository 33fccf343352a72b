#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "core/lifecycle/IInitializable.h"
#include "engine/base/Object.h"
#include "gameflow/proposal/liveops/LiveOpsNotificationSources.h"

namespace Inkvale {

class IAbTestService;
class ICommonStatisticsService;
class ILevelEnvironment;
class IMusicService;
class IPlayerStatisticService;
class IShopService;
class ProposalEvent;

/// What an event's maker may use: the services that exist before the proposals, and the events made before it.
struct ProposalEventContext {
    IMusicService* musicService = nullptr;
    ICommonStatisticsService* commonStatisticsService = nullptr;
    IAbTestService* abTestService = nullptr;
    ILevelEnvironment* levelEnvironment = nullptr;
    IShopService* shopService = nullptr;
    IPlayerStatisticService* playerStatisticService = nullptr;
    const std::vector<ProposalEvent>* made = nullptr;

    /// The event of that class made before this one, or none.
    template <class T>
    T* Made() const;
};

/// One made event: its controller, and what start-up and the reminders take from it.
class ProposalEvent {
public:
    template <class T>
    static ProposalEvent Of(std::shared_ptr<T> controller) {
        ProposalEvent event;
        event.type = &typeid(T);
        if constexpr (std::is_base_of_v<IInitializable, T>) event.starter = controller.get();
        if constexpr (std::is_base_of_v<ILiveOpsNextStartNotification, T>) event.nextStart = controller.get();
        if constexpr (std::is_base_of_v<ILiveOpsFinishSoonNotification, T>) event.finishSoon = controller.get();
        event.controller = std::move(controller);
        return event;
    }

    std::string_view Name() const { return name; }
    /// The controller when it is exactly of that class, or none.
    template <class T>
    T* As() const {
        return controller && *type == typeid(T) ? static_cast<T*>(controller.get()) : nullptr;
    }
    IInitializable* Starter() const { return starter; }
    ILiveOpsNextStartNotification* NextStart() const { return nextStart; }
    ILiveOpsFinishSoonNotification* FinishSoon() const { return finishSoon; }
    std::string_view NextStartReminderKey() const { return nextStartKey; }
    std::string_view FinishSoonReminderKey() const { return finishSoonKey; }
    /// Registers with play's ports what this event answers there, as its row says; nothing for a row without it.
    void Connect() const {
        if (connect) connect(*this);
    }

private:
    friend class ProposalEvents;

    std::string name;
    std::shared_ptr<Object> controller;
    const std::type_info* type = nullptr;
    IInitializable* starter = nullptr;
    ILiveOpsNextStartNotification* nextStart = nullptr;
    ILiveOpsFinishSoonNotification* finishSoon = nullptr;
    std::string nextStartKey;
    std::string finishSoonKey;
    std::function<void(const ProposalEvent&)> connect;
};

/// The first of `events` whose controller is exactly of class `T`, or none.
template <class T>
T* FindEvent(const std::vector<ProposalEvent>& events) {
    for (const ProposalEvent& event : events)
        if (T* controller = event.As<T>()) return controller;
    return nullptr;
}

template <class T>
T* ProposalEventContext::Made() const {
    return made ? FindEvent<T>(*made) : nullptr;
}

/// A kind of event, as its folder registers it. Events are made, hear of a finished level and start in the order of
/// `order`, lowest first. A reminder key that is empty means that the event has no such reminder; a key is stored,
/// so it never changes. `connect` registers the made event with play's ports (its finish route, pay rules, lesson
/// gate...), each with a priority or an order of its own, so that the order of the rows does not decide theirs; the
/// composition calls it once for each made event, as soon as all of them are made.
struct ProposalEventKind {
    std::string name;
    int order = 0;
    std::function<ProposalEvent(const ProposalEventContext&)> make;
    std::string nextStartReminderKey;
    std::string finishSoonReminderKey;
    std::function<void(const ProposalEvent&)> connect;

    /// A `connect` for a controller of class `T`; one of another class is left alone.
    template <class T, class F>
    static std::function<void(const ProposalEvent&)> Connect(F fill) {
        return [fill = std::move(fill)](const ProposalEvent& event) {
            if (T* controller = event.As<T>()) fill(*controller);
        };
    }
};

/// The one list of the kinds of event. Each event's folder adds its row once, in its `Register...Types`; the proposal
/// service makes them from it, start-up starts them and the notifications remind of them by iterating it.
class ProposalEvents {
public:
    /// Registering a name again replaces its row. Two names may not share an order, nor a reminder key, and a row
    /// needs a name and a maker: each of these throws.
    static void Register(ProposalEventKind kind);
    static void Unregister(std::string_view name);
    /// The rows by their order. A row stays where it is until its name is registered again or unregistered.
    static std::vector<const ProposalEventKind*> Kinds();
    /// Makes every registered event, in order; a maker that gives no controller leaves its event out.
    static std::vector<ProposalEvent> MakeAll(ProposalEventContext context);
};

}  // namespace Inkvale
