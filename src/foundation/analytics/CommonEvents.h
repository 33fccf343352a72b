#pragma once

#include "engine/base/OrderedMap.h"
#include "foundation/analytics/pipeline/EventLoggers.h"
#include "foundation/contracts/IAdvertisingManager.h"

namespace Inkvale {

/// What every level and stage event says of its level.
struct LevelEventInfo {
    int levelNumber = 0;
    std::string levelName;
    int levelCount = 0;
    std::string levelDiff;
    bool isRandom = false;
    std::string levelType;
    std::string gameMode;
};

struct LevelEventOutcome {
    std::string result;
    int time = 0;
    int progress = 0;
    int continueCount = 0;
};

/// The senders of the game's analytics events. They go straight to the analytics SDK, not through its manager.
/// Stages are given by their index, and sent counting from 1.
class CommonEvents {
public:
    enum class LevelResult { Complete = 0, Fail = 1, Exit = 2, Reload = 3, Skip = 4 };

    static void SendLevelStart(const LevelEventInfo& level, const EventParameters& optionalParameters = {});
    static void SendSubLevelStart(const LevelEventInfo& level, int stageNumber, int stageCount,
                                  const EventParameters& optionalParameters = {});
    static void SendLevelFinish(const LevelEventInfo& level, const LevelEventOutcome& outcome,
                                const EventParameters& optionalParameters = {});
    static void SendSubLevelFinish(const LevelEventInfo& level, const LevelEventOutcome& outcome, int stageNumber,
                                   int stageCount);
    static void SendLevelFinish(const EventParameters& parameters);
    static void SendStageFinish(const EventParameters& parameters);

    /// Also remembers them, across restarts, for the events of ads.
    static EventParameters GetLevelStartParameters(const LevelEventInfo& level);
    static EventParameters GetLevelFinishParameters(const LevelEventInfo& level, const LevelEventOutcome& outcome);
    static void ExpandLevelFinishToStageFinish(EventParameters& parameters, int stageNumber, int stageCount);

    /// The stored form, "name=value;" for each. Reading skips a broken entry, and gives none when a name repeats.
    static std::string ParametersToText(const EventParameters& parameters);
    static EventParameters ParametersFromText(std::string_view text);

    static void SendRateUs(std::string_view rateResult);

    static void SendAdAvailabilityCheck(std::string_view serviceName, AdModule adModule, bool isAvailable,
                                        std::string_view placement, std::string_view errorDescription);
    static void SendVideoAdsAvailable(AdModule adModule, std::string_view placement, AdActionResultType result);
    static void SendVideoAdsStarted(AdModule adModule, std::string_view placement, std::string_view result);
    /// Under the placement of the module's last start.
    static void SendVideoAdsWatched(AdModule adModule, AdActionResultType result);
    /// Revenue goes to the analytics backend; a negative one nowhere.
    static void SendImpressionData(std::string_view serviceName, std::string_view impressionJsonData,
                                   std::string_view adIdentifier, float revenue);
    static std::string AdActionResultTypeToAnalytics(AdActionResultType result);
    static std::string AdActionResultTypeToAnalyticsForWatchedEvent(AdActionResultType result);

    /// No service takes these events.
    static void SendAdRequest(const auto&...) {}
    static void SendAdRespond(const auto&...) {}
    static void SendAdShow(const auto&...) {}
    static void SendAdClick(const auto&...) {}
    static void SendAdExpire(const auto&...) {}
    static void SendSessionStart(const auto&...) {}
    static void SendSessionFinish(const auto&...) {}
};

}  // namespace Inkvale
