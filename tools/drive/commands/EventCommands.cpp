/*
 * Adds the running events to the driver's state and the command that forces a screen open. Each
 * row of a fixed table turns the proposal service into an EventReport, and AddEvents writes out
 * those whose controller exists and is active, with the stored keys that match their prefixes. A
 * second pass over the service's own list picks up the timed live-ops events that the table does
 * not cover.
 */
#include <functional>

#include "core/content/ScreenKeys.h"
#include "core/services/GameServices.h"
#include "drive/Driver.h"
#include "drive/commands/Commands.h"
#include "events/EventLookups.h"
#include "events/boltreach/BoltreachProposeController.h"
#include "events/league/LeagueProposeController.h"
#include "events/mansion/MansionProposeController.h"
#include "events/monopoly/MonopolyProposeController.h"
#include "events/seasonevent/SeasonEventProposeController.h"
#include "gameflow/proposal/IProposalService.h"
#include "gameflow/proposal/liveops/LiveOpsProposeController.h"
#include "gameflow/proposal/spinroulette/SpinRouletteController.h"
#include "platform/Platform.h"
#include "platform/PreferenceStore.h"
#include "presentation/screens/UiScreenManager.h"

namespace Inkvale {
namespace {

/// What `state` says of one timed event: whether it runs, how long it has left, and what it keeps in the store.
struct EventReport {
    // Null when the event does not exist; such a report is dropped whatever its other fields hold.
    IProposalController* controller = nullptr;
    double secondsLeft = 0;
    /// Every stored key that begins with one of these is its progress.
    std::vector<std::string> keyPrefixes;
};

// A null event gives an empty report. The table's rows may still append prefixes to it, because
// its null controller keeps it out of the state.
EventReport LiveOps(LiveOpsProposeController* event) {
    if (event == nullptr) return {};
    // The underscore ends the main key, so that a key "abc" claims "abc_x" but not "abcd_x".
    return {event, event->TimeLeftLiveOps().TotalSeconds(), {event->LiveOpsPrefsMainKey() + "_"}};
}

/// One line per event. A timed live-ops event is `{"league", [](IProposalService& p) { return
/// LiveOps(EventLookups::League(p)); }}`: it reports its duration timer and the keys under its main key.
const std::vector<std::pair<std::string_view, std::function<EventReport(IProposalService&)>>>& Events() {
    static const std::vector<std::pair<std::string_view, std::function<EventReport(IProposalService&)>>> events{
        {"seasonEvent",
         [](IProposalService& proposals) {
             EventReport report = LiveOps(EventLookups::Season(proposals));
             report.keyPrefixes.insert(report.keyPrefixes.end(),
                                       {"last_season_event_", "currency_count_SeasonEventPoints"});
             return report;
         }},
        {"spinOff",
         [](IProposalService& proposals) {
             EventReport report = LiveOps(EventLookups::Boltreach(proposals));
             report.keyPrefixes.push_back("boltreach_should_");
             return report;
         }},
        {"league",
         [](IProposalService& proposals) {
             EventReport report = LiveOps(EventLookups::League(proposals));
             report.keyPrefixes.insert(report.keyPrefixes.end(), {"league_", "currency_count_Skulls"});
             return report;
         }},
        {"monopoly",
         [](IProposalService& proposals) {
             EventReport report = LiveOps(EventLookups::DiceBoard(proposals));
             report.keyPrefixes.push_back("last_monopoly_reward");
             return report;
         }},
        {"mansion",
         [](IProposalService& proposals) -> EventReport {
             // No timer is read here, so secondsLeft is reported as 0 even while the event is
             // active.
             return {EventLookups::Mansion(proposals), 0, {"player_mansion_data", "mansion_"}};
         }},
        {"spinRoulette",
         [](IProposalService& proposals) -> EventReport {
             SpinRouletteController* wheel = proposals.SpinRouletteController();
             if (wheel == nullptr) return {};
             // Negative once the refresh date has passed; AddEvents raises it to 0.
             const double left = (wheel->NextRefreshDate() - DateTime::Now()).TotalSeconds();
             return {wheel, left, {"spinroulette_", "is_roulette_free_spin", "last_spin_roulette", "spin_roulette_"}};
         }},
    };
    return events;
}

// Gives an object even when no key matches, so "progress" is never null. The keys keep their full
// names, prefix included.
Json Progress(const std::vector<std::string>& prefixes) {
    Json progress = Json::MakeObject();
    for (const auto& [key, value] : Platform::Preferences().All()) {
        if (std::ranges::none_of(prefixes, [&](const std::string& prefix) { return key.starts_with(prefix); }))
            continue;
        // The stored value is a variant; visiting it makes the JSON value from the type that it
        // holds.
        progress[key] = std::visit([](const auto& stored) { return Json(stored); }, value);
    }
    return progress;
}

void AddEvents(Json& state) {
    // Before the services exist the state has no "events" member at all; afterwards it has one,
    // empty if nothing runs.
    if (!GameServices::IsInstanceExist()) return;
    IProposalService& proposals = *GameServices::Instance()->ProposalService();
    Json events = Json::MakeObject();
    const auto add = [&events](std::string name, const EventReport& event) {
        if (event.controller == nullptr || !event.controller->IsActive()) return;
        events[std::move(name)] = Json::MakeObject({{"secondsLeft", std::max(0.0, event.secondsLeft)},
                                                    {"time", event.controller->TimeUi()},
                                                    {"progress", Progress(event.keyPrefixes)}});
    };
    std::vector<const IProposalController*> reported;
    for (const auto& [name, report] : Events()) {
        const EventReport event = report(proposals);
        // Noted whether active or not, so the second loop cannot report the same controller again
        // under another name. Nulls get in as well, but they match nothing, as that loop has
        // already passed over null events.
        reported.push_back(event.controller);
        add(std::string(name), event);
    }
    // Any other timed event of the list of kinds, under the name of its row.
    for (const ProposalEvent& made : proposals.Events()) {
        // The cast gives null for a kind whose controller is not a live-ops one and so has no
        // duration timer to read.
        auto* event = dynamic_cast<LiveOpsProposeController*>(made.Starter());
        if (event == nullptr || std::ranges::find(reported, event) != reported.end()) continue;
        add(std::string(made.Name()), LiveOps(event));
    }
    state["events"] = std::move(events);
}

}  // namespace

void AddEventCommands(Driver& driver) {
    driver.OnState.Add(&driver, AddEvents);
    // For the screens that only a rare moment opens, so that they can be looked at.
    driver.Add("open", [](Words& words) {
        const std::string name = words.Word();
        const std::optional<ScreenType> type = ScreenKeys::Parse(name);
        // An unknown name stops at the first test, so ForceShowScreen gets only a parsed type. A
        // refusal by the screen manager raises the same error.
        if (!type || !Ui::UiScreenManager::Instance()->ForceShowScreen(*type))
            throw std::invalid_argument(fmt::format("no screen {} to open", name));
        return Json();
    });
}

}  // namespace Inkvale
