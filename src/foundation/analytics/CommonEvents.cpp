/*
 * Builds the parameters of level, stage, rating and ad events and hands them to the analytics SDK,
 * while ad revenue goes to Firebase. Level and stage events are flushed as soon as they are
 * reported. A start leaves its parameters in class-wide memory, and the level part of them in the
 * preference store, so that a later ad-watched event can say in which level the ad ran. The start
 * of an ad likewise leaves its placement for the watched event, so starts must be sent before the
 * events that depend on them.
 */
#include "foundation/analytics/CommonEvents.h"

#include <cctype>

#include "engine/base/ClassWide.h"
#include "engine/base/Fields.h"
#include "foundation/analytics/backend/FirebaseManager.h"
#include "foundation/preferences/CustomPreferenceStore.h"
#include "foundation/reachability/ReachabilityHandler.h"
#include "foundation/text/StringExtension.h"
#include "platform/IMobileAnalytics.h"
#include "platform/Platform.h"

namespace Inkvale {

namespace {

constexpr std::string_view LevelStartParamsKey = "level_start_params";

// One instance is shared by the static senders through ClassWide. An empty optional means that no
// start has been remembered and the store has not been read yet in this run.
struct Memory {
    /// Exactly as they were sent, with those of the stage.
    std::optional<EventParameters> lastLevelStartParams;
    /// By module, since the banner comes back between a full-screen ad's close and its watch event.
    std::map<AdModule, std::string> lastPlacements;
};

std::string Lower(std::string_view text) {
    return StringExtension::ToLowerCase(std::string(text));
}

// A name already present takes the new value, so the later set wins.
void Append(EventParameters& parameters, const EventParameters& further) {
    for (const auto& [name, value] : further) parameters[name] = value;
}

// For events that should not wait in the SDK's buffer; the rating and ad events below are reported
// without this flush.
void ReportAndFlush(std::string_view name, const EventParameters& parameters) {
    Platform::Analytics().ReportEvent(name, ToJson(parameters));
    Platform::Analytics().SendEventsBuffer();
}

void ReportStart(std::string_view name, EventParameters parameters, const EventParameters& optionalParameters) {
    Append(parameters, optionalParameters);
    // Replaces the plain level set that GetLevelStartParameters has just remembered, now that the
    // stage and optional parameters are in. The stored copy keeps the level set alone, so after a
    // restart ad events carry only that.
    ClassWide<Memory>().lastLevelStartParams = parameters;
    ReportAndFlush(name, parameters);
}

// Shared by start and finish, so both describe a level under the same names. Values are text: a
// random level gives "1", any other "0".
EventParameters LevelParameters(const LevelEventInfo& level) {
    return {{"level_number", std::to_string(level.levelNumber)},
            {"level_name", level.levelName},
            {"level_count", std::to_string(level.levelCount)},
            {"level_diff", level.levelDiff},
            {"level_random", level.isRandom ? "1" : "0"},
            {"level_type", level.levelType},
            {"game_mode", level.gameMode}};
}

Json AdParameters(AdModule adModule, std::string_view placement, std::string_view result) {
    // Anything but NotReachable counts as connected, whatever the kind of network.
    const bool isConnected = ReachabilityHandler::Instance().NetworkStatus() != NetworkStatus::NotReachable;
    // Rewarded video is the one module with a name of its own here; the others go by their enum
    // name in lower case, so Interstitial becomes "interstitial".
    return Json::MakeObject({{"ad_type", adModule == AdModule::RewardedVideo ? "rewarded" : Lower(EnumName(adModule))},
                             {"placement", Lower(placement)},
                             {"result", result},
                             {"connection", isConnected ? 1 : 0}});
}

}  // namespace

void CommonEvents::SendLevelStart(const LevelEventInfo& level, const EventParameters& optionalParameters) {
    ReportStart("level_start", GetLevelStartParameters(level), optionalParameters);
}

void CommonEvents::SendSubLevelStart(const LevelEventInfo& level, int stageNumber, int stageCount,
                                     const EventParameters& optionalParameters) {
    EventParameters parameters = GetLevelStartParameters(level);
    // Despite its name it serves stage starts too: it only adds the stage's three parameters.
    ExpandLevelFinishToStageFinish(parameters, stageNumber, stageCount);
    ReportStart("stage_start", std::move(parameters), optionalParameters);
}

// Leaves the remembered start alone, so an ad watched after the finish still carries the
// parameters of the level just played.
void CommonEvents::SendLevelFinish(const LevelEventInfo& level, const LevelEventOutcome& outcome,
                                   const EventParameters& optionalParameters) {
    EventParameters parameters = GetLevelFinishParameters(level, outcome);
    Append(parameters, optionalParameters);
    SendLevelFinish(parameters);
}

void CommonEvents::SendSubLevelFinish(const LevelEventInfo& level, const LevelEventOutcome& outcome, int stageNumber,
                                      int stageCount) {
    EventParameters parameters = GetLevelFinishParameters(level, outcome);
    ExpandLevelFinishToStageFinish(parameters, stageNumber, stageCount);
    SendStageFinish(parameters);
}

void CommonEvents::SendLevelFinish(const EventParameters& parameters) {
    ReportAndFlush("level_finish", parameters);
}

void CommonEvents::SendStageFinish(const EventParameters& parameters) {
    ReportAndFlush("stage_finish", parameters);
}

// Calling this changes what ad events report even if the result is never sent, because it
// overwrites both the memory and the stored copy.
EventParameters CommonEvents::GetLevelStartParameters(const LevelEventInfo& level) {
    EventParameters parameters = LevelParameters(level);
    CustomPreferenceStore::SetString(LevelStartParamsKey, ParametersToText(parameters));
    ClassWide<Memory>().lastLevelStartParams = parameters;
    return parameters;
}

EventParameters CommonEvents::GetLevelFinishParameters(const LevelEventInfo& level, const LevelEventOutcome& outcome) {
    EventParameters parameters = LevelParameters(level);
    Append(parameters, {{"result", outcome.result},
                        {"time", std::to_string(outcome.time)},
                        {"progress", std::to_string(outcome.progress)},
                        {"continue", std::to_string(outcome.continueCount)}});
    return parameters;
}

// Takes the index of the stage but the plain count: index 0 of 3 is sent as number "1", count "3".
// The stage's name is copied from level_name, so the level parameters must be in place first.
void CommonEvents::ExpandLevelFinishToStageFinish(EventParameters& parameters, int stageNumber, int stageCount) {
    Append(parameters, {{"stage_number", std::to_string(stageNumber + 1)},
                        {"stage_name", parameters.GetOr("level_name")},
                        {"stage_count", std::to_string(stageCount)}});
}

// Nothing is escaped, so names and values have to be free of '=' and ';' to be read back as they
// were. A level 5 appears as "level_number=5;".
std::string CommonEvents::ParametersToText(const EventParameters& parameters) {
    std::string text;
    for (const auto& [name, value] : parameters) text += fmt::format("{0}={1};", name, value);
    return text;
}

EventParameters CommonEvents::ParametersFromText(std::string_view text) {
    EventParameters parameters;
    for (const std::string_view entry : StringExtension::Split(text, ";")) {
        const std::vector<std::string_view> parts = StringExtension::Split(entry, "=");
        // An entry must split into exactly a name and a value: "a=b=c" gives three parts and is
        // left out. Whatever follows the last ';' holds no '=' and is dropped here too.
        if (parts.size() != 2) continue;
        // Discards even the entries read so far: "a=1;b=2;a=3" yields an empty set, not the first
        // or last value of a.
        if (parameters.Contains(parts[0])) return {};
        parameters[std::string(parts[0])] = parts[1];
    }
    return parameters;
}

void CommonEvents::SendRateUs(std::string_view rateResult) {
    Platform::Analytics().ReportEvent("rate_us", Json::MakeObject({{"rate_result", rateResult}}));
}

// The service name and the error text are not sent; the event has only the module, placement,
// result and connection.
void CommonEvents::SendAdAvailabilityCheck(std::string_view, AdModule adModule, bool isAvailable,
                                           std::string_view placement, std::string_view) {
    SendVideoAdsAvailable(adModule, placement,
                          isAvailable ? AdActionResultType::Success : AdActionResultType::NotAvailable);
}

void CommonEvents::SendVideoAdsAvailable(AdModule adModule, std::string_view placement, AdActionResultType result) {
    Platform::Analytics().ReportEvent("video_ads_available",
                                      AdParameters(adModule, placement, AdActionResultTypeToAnalytics(result)));
}

void CommonEvents::SendVideoAdsStarted(AdModule adModule, std::string_view placement, std::string_view result) {
    // Kept as given, since AdParameters puts it in lower case on each send. A second start of the
    // same module replaces it.
    ClassWide<Memory>().lastPlacements[adModule] = placement;
    Platform::Analytics().ReportEvent("video_ads_started", AdParameters(adModule, placement, result));
}

void CommonEvents::SendVideoAdsWatched(AdModule adModule, AdActionResultType result) {
    Memory& memory = ClassWide<Memory>();
    // Happens on the first watched event of a run that had no level start yet. Even an empty
    // result fills the optional, so the store is read for this at most once per run.
    if (!memory.lastLevelStartParams)
        memory.lastLevelStartParams = ParametersFromText(CustomPreferenceStore::GetString(LevelStartParamsKey));
    // A module without an earlier start gets an empty placement, which the lookup also adds to the
    // map.
    Json parameters =
        AdParameters(adModule, memory.lastPlacements[adModule], AdActionResultTypeToAnalyticsForWatchedEvent(result));
    // Written after the ad's own fields, so a level parameter with the same name, such as
    // "result", takes the place of the ad's.
    for (const auto& [name, value] : *memory.lastLevelStartParams) parameters[name] = value;
    Platform::Analytics().ReportEvent("video_ads_watch", parameters);
}

// Wording for availability events: Skip gives "canceled", while Success falls to the default and
// gives "success".
std::string CommonEvents::AdActionResultTypeToAnalytics(AdActionResultType result) {
    switch (result) {
        case AdActionResultType::Skip: return "canceled";
        case AdActionResultType::NotAvailable: return "not_available";
        default: return Lower(EnumName(result));
    }
}

// Only two results are worded differently once an ad has been shown: Success becomes "watched" and
// Click "clicked". Skip still gives "canceled" through the general wording.
std::string CommonEvents::AdActionResultTypeToAnalyticsForWatchedEvent(AdActionResultType result) {
    switch (result) {
        case AdActionResultType::Success: return "watched";
        case AdActionResultType::Click: return "clicked";
        default: return AdActionResultTypeToAnalytics(result);
    }
}

void CommonEvents::SendImpressionData(std::string_view, std::string_view impressionJsonData,
                                      std::string_view adIdentifier, float revenue) {
    // Checked before the JSON is parsed, so such a report costs nothing. Zero passes and is logged
    // with value 0.
    if (revenue < 0) return;
    const auto record = FromJson<EventParameters>(Json::Parse(impressionJsonData));
    FirebaseManager::LogEvent("purchase", Json::MakeObject({{"adUnitIdentifier", adIdentifier},
                                                            {"currency", "USD"},
                                                            {"networkName", record.GetOr("network_name")},
                                                            {"value", revenue},
                                                            {"location", record.GetOr("country_code")}}));
}

}  // namespace Inkvale
