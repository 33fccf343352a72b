/*
 * Carries the game's Play Games requests to static methods of a Java helper. Enums travel as their
 * numbers and callbacks as Java proxies. Loads come back as JSON text, which is parsed into
 * achievements or scores that refer to this platform, so they can report through it later.
 * Activate starts the helper and records this object as the active platform.
 */
#include "foundation/playgames/SocialGpgs.h"

#include "engine/base/ClassWide.h"
#include "engine/base/Fields.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "foundation/native/PnAndroidJavaCallback.h"
#include "foundation/native/PnAndroidJavaSingletone.h"
#include "foundation/playgames/IGpgsSettings.h"

namespace Inkvale {

namespace {

// An empty tag, there only as the template argument for the Java singleton.
struct PnSocialGPGS {};
using Java = PnAndroidJavaSingletone<PnSocialGPGS>;

struct ActivePlatform {
    Ref<ISocialGpgs> social;
};

// Week becomes Weekly and is sent as 1. The default takes AllTime and any value outside the enum.
LeaderboardTimeSpan TimeSpanOf(TimeScope scope) {
    switch (scope) {
        case TimeScope::Today: return LeaderboardTimeSpan::Daily;
        case TimeScope::Week: return LeaderboardTimeSpan::Weekly;
        default: return LeaderboardTimeSpan::AllTime;
    }
}

}  // namespace

Ref<ISocialGpgs> SocialGpgs::Active() {
    return ClassWide<ActivePlatform>().social;
}

// The client id is copied, so the settings are not needed after this call. Null settings leave it
// empty, and then no auth code is requested.
SocialGpgs::SocialGpgs(std::shared_ptr<ILocalUserGpgs> localUser, const IGpgsSettings* settings)
    : localUser(std::move(localUser)), webClientId(settings ? settings->WebClientId() : "") {}

void SocialGpgs::Activate() {
    CustomDebug::Log("Activate social for Android");
    ClassWide<ActivePlatform>().social = this;
    // Without a client id an empty NativeValue goes out instead of an empty string. No other
    // method here runs this init.
    Java::CallStatic("PnSocialGPGSInit", {IsRequestedAuthCode() ? NativeValue(webClientId) : NativeValue()});
}

void SocialGpgs::SignOut() {
    Java::CallStatic("PnSocialGPGSSignOut");
}

std::string SocialGpgs::GetServerAuthCode() {
    return IsRequestedAuthCode() ? Java::CallStatic<std::string>("PnSocialGPGSGetServerAuthCode") : "";
}

bool SocialGpgs::HasPermission(GooglePermission permission) {
    return Java::CallStatic<bool>("PnSocialGPGSHasPermission", {static_cast<int>(permission)});
}

void SocialGpgs::RequestPermission(GooglePermission permission, Callback<bool> callback) {
    Java::CallStatic("PnSocialGPGSRequestPermission",
                     {static_cast<int>(permission), PnAndroidJavaCallback::ProxyCallback(callback)});
}

void SocialGpgs::ReportProgress(const std::string& achievementID, double progress, Callback<bool> callback) {
    // The comparison is exact, so 99.9 is refused without a Java call, and the callback runs
    // before this method returns. An unlocked achievement that is not incremental is built with
    // exactly 100.
    if (progress != 100.0) return callback(false);
    Java::CallStatic("PnSocialGPGSUnlockAchievement", {achievementID, PnAndroidJavaCallback::ProxyCallback(callback)});
}

void SocialGpgs::LoadAchievements(Callback<const Achievements&> callback) {
    // With nobody to hear the answer, no request is made.
    if (!callback) return;
    const Callback<std::string> onAnswer(
        this, [this, callback](const std::string& json) { callback(ParseAchievements(json)); });
    Java::CallStatic("PnSocialGPGSLoadAchievements", {PnAndroidJavaCallback::ProxyCallback(onAnswer)});
}

void SocialGpgs::ShowAchievementsUI() {
    Java::CallStatic("PnSocialGPGSShowAchievementsUI");
}

std::shared_ptr<LeaderboardGpgs> SocialGpgs::CreateLeaderboard() {
    // The configuration's row count is not copied; the board asks for its own maxRange.
    auto board = Make<LeaderboardGpgs>(this);
    board->timeScope = leaderboardConfiguration.timeScope;
    board->leaderboardType = leaderboardConfiguration.leaderboardType;
    return board;
}

void SocialGpgs::ReportScore(std::int64_t score, const std::string& board, Callback<bool> callback) {
    Java::CallStatic("PnSocialGPGSSubmitScore", {score, board, PnAndroidJavaCallback::ProxyCallback(callback)});
}

void SocialGpgs::LoadScores(const std::string& leaderboardID, LeaderboardType leaderboardType, TimeScope timeScope,
                            int rowCount, Callback<const Scores&> callback) {
    if (!callback) return;
    // The id and type are captured by value, as the answer can come after the caller's string is
    // gone. The type is needed again to know the shape of the JSON.
    const Callback<std::string> onAnswer(
        this, [=, this](const std::string& json) { callback(ParseScores(json, leaderboardID, leaderboardType)); });
    Java::CallStatic("PnSocialGPGSLoadScores",
                     {leaderboardID, static_cast<int>(leaderboardType), static_cast<int>(TimeSpanOf(timeScope)),
                      rowCount, PnAndroidJavaCallback::ProxyCallback(onAnswer)});
}

void SocialGpgs::ShowLeaderboardUI() {
    Java::CallStatic("PnSocialGPGSShowLeaderboardUI");
}

ISocialGpgs::Achievements SocialGpgs::ParseAchievements(const std::string& json) {
    if (json.empty()) return std::nullopt;
    std::vector<AchievementGpgs> achievements;
    for (const auto& native : FromJson<std::vector<NativeAchievement>>(Json::Parse(json)))
        achievements.emplace_back(this, native);
    // An empty array is turned into no list, the same as an empty answer.
    if (achievements.empty()) return std::nullopt;
    return achievements;
}

ISocialGpgs::Scores SocialGpgs::ParseScores(const std::string& json, const std::string& leaderboardID,
                                            LeaderboardType type) {
    if (json.empty()) return std::nullopt;
    const Json parsed = Json::Parse(json);
    // The current player's score arrives as a single object and is wrapped in a list of one; the
    // other types arrive as an array. An empty array stays an empty list here, so LeaderboardGpgs
    // tests for both.
    const auto natives = type == LeaderboardType::CurrentPlayer ? std::vector{FromJson<NativeScore>(parsed)}
                                                                : FromJson<std::vector<NativeScore>>(parsed);
    std::vector<ScoreGpgs> scores;
    scores.reserve(natives.size());
    for (const NativeScore& native : natives) scores.emplace_back(this, native, leaderboardID);
    return scores;
}

}  // namespace Inkvale
