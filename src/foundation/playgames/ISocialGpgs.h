/*
 * Defines the contract that the real and the inert platform both fill, so game code can call
 * either without knowing the build. Requests answer through a callback, and lists arrive as
 * optionals by reference, so a receiver that keeps one must copy it. The non-virtual helpers build
 * on the virtual calls or on the board itself, and an implementation need not supply them.
 */
#pragma once

#include "foundation/playgames/AchievementGpgs.h"
#include "foundation/playgames/ILocalUserGpgs.h"
#include "foundation/playgames/LeaderboardGpgs.h"

namespace Inkvale {

// The numbers are cast to int and sent to the helper library, so they must stay as its side
// expects them.
enum class GooglePermission { Profile = 0, DriveAppFolder = 1, GamesLite = 2 };

/// Play Games: achievements, leaderboards and permissions. Callbacks come on a thread of the native side, and a load
/// that finds nothing gives no list at all.
class ISocialGpgs {
public:
    using Achievements = std::optional<std::vector<AchievementGpgs>>;
    using Scores = std::optional<std::vector<ScoreGpgs>>;
    using Users = std::optional<std::vector<UserProfileGpgs>>;

    virtual ~ISocialGpgs() = default;

    virtual void Activate() = 0;
    virtual ILocalUserGpgs& LocalUser() = 0;
    virtual void Authenticate(ILocalUserGpgs& user, Callback<bool> callback) = 0;
    virtual void AuthenticateWithMessage(ILocalUserGpgs& user, Callback<bool, std::string> callback) = 0;
    virtual void SignOut() = 0;
    virtual void LoadUsers(std::span<const std::string> userIDs, Callback<const Users&> callback) = 0;
    virtual void LoadFriends(ILocalUserGpgs& user, Callback<bool> callback) = 0;

    virtual bool IsRequestedAuthCode() const = 0;
    virtual std::string GetServerAuthCode() = 0;
    virtual bool HasPermission(GooglePermission permission) = 0;
    virtual void RequestPermission(GooglePermission permission, Callback<bool> callback) = 0;

    // Gives nothing on a platform that cannot create one, so test the result before use.
    virtual std::optional<AchievementGpgs> CreateAchievement() = 0;
    /// Only a progress of exactly 100 is sent; any other is answered with false.
    virtual void ReportProgress(const std::string& achievementID, double progress, Callback<bool> callback) = 0;
    virtual void LoadAchievements(Callback<const Achievements&> callback) = 0;
    // Descriptions and progress arrive in the same objects, so this is the same load under another
    // name.
    void LoadAchievementDescriptions(Callback<const Achievements&> callback) { LoadAchievements(std::move(callback)); }
    virtual void ShowAchievementsUI() = 0;

    // May be null, as it is on the inert platform.
    virtual std::shared_ptr<LeaderboardGpgs> CreateLeaderboard() = 0;
    virtual void ReportScore(std::int64_t score, const std::string& board, Callback<bool> callback) = 0;
    virtual void LoadScores(const std::string& leaderboardID, LeaderboardType leaderboardType, TimeScope timeScope,
                            int rowCount, Callback<const Scores&> callback) = 0;
    void LoadScores(const std::string& leaderboardID, Callback<const Scores&> callback) {
        // The names bind by position, so their order must follow the fields of
        // LeaderboardConfiguration. Its row count starts at 0 and is passed on as it stands.
        const auto [type, timeScope, rowCount] = leaderboardConfiguration;
        LoadScores(leaderboardID, type, timeScope, rowCount, std::move(callback));
    }
    // The board calls the five-argument overload on the platform it was made with, which need not
    // be this one.
    void LoadScores(LeaderboardGpgs& board, Callback<bool> callback) { board.LoadScores(std::move(callback)); }
    bool GetLoading(const LeaderboardGpgs& board) const { return board.Loading(); }
    virtual void ShowLeaderboardUI() = 0;

    LeaderboardConfiguration leaderboardConfiguration;
};

}  // namespace Inkvale
