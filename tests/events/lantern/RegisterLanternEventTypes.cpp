/*
 * Hooks the lantern event into the game's registries. The types go in first, then two templates
 * are parsed from JSON files and installed under their asset paths; the screen key, the menu entry
 * and the event row follow. The event object itself is made later, by the row's factory, from the
 * services in its context.
 */
#include "events/lantern/RegisterLanternEventTypes.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/content/ScreenKeys.h"
#include "engine/assets/Assets.h"
#include "engine/base/TypeRegistry.h"
#include "events/lantern/LanternEntry.h"
#include "events/lantern/LanternEvent.h"
#include "events/lantern/LanternReward.h"
#include "events/lantern/LanternScreen.h"
#include "gameflow/proposal/ProposalEvents.h"
#include "gameflow/proposal/widgets/MenuEntries.h"

namespace Inkvale {

namespace {

constexpr auto EntryTemplate = "templates/events/lantern/LanternEntry";
constexpr auto ScreenTemplate = "templates/events/lantern/LanternScreen";

/// The event's templates are files beside its code, which the game reads as if they had been baked.
void InstallTemplate(const std::string& path) {
    // Keeps just the last part of the path: "templates/events/lantern/LanternEntry" is read from
    // "lantern/LanternEntry.json" under INKVALE_TEST_EVENTS.
    const std::filesystem::path file = std::filesystem::path(INKVALE_TEST_EVENTS) / "lantern" /
                                       (std::filesystem::path(path).filename().string() + ".json");
    std::ifstream stream(file);
    // A template that cannot be opened stops the registration here, with the file named, instead
    // of handing an empty text to the parser.
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream text;
    text << stream.rdbuf();
    Assets::Install(path, Json::Parse(text.str()));
}

}  // namespace

void RegisterLanternEventTypes() {
    TypeRegistry::Add<LanternReward>("LanternReward");
    TypeRegistry::Add<LanternEntry>("LanternEntry");
    TypeRegistry::Add<LanternScreen>("LanternScreen");
    InstallTemplate(EntryTemplate);
    InstallTemplate(ScreenTemplate);
    LanternEvent::SetScreen(ScreenKeys::Add("LanternScreen", ScreenTemplate));
    MenuEntries::Add({"LanternEntry", EntryTemplate, MenuEntries::Column::Right});
    ProposalEvents::Register({"lantern", 100,
                              [](const ProposalEventContext& c) {
                                  return ProposalEvent::Of(
                                      Make<LanternEvent>(c.commonStatisticsService, c.playerStatisticService));
                              },
                              "lantern_event_next_live_ops", "lantern_event_finish_soon_live_ops"});
}

}  // namespace Inkvale
