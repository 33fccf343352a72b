/*
 * Implements ISocialGpgs for a build with Google Play. Activate and the requests go to Java, while
 * the local player is an object handed in from outside. The private parsers turn the answers into
 * achievements and scores tied to this platform.
 */
#pragma once

#include "foundation/playgames/ISocialGpgs.h"

namespace Inkvale {

class IGpgsSettings;

/// Play Games through the helper library. It knows no other users, and signs in only through LocalUser: the four
/// calls for those never answer.
class SocialGpgs final : public Object, public ISocialGpgs {
public:
    /// The platform that was activated last.
    static Ref<ISocialGpgs> Active();

    /// The settings may be null.
    SocialGpgs(std::shared_ptr<ILocalUserGpgs> localUser, const IGpgsSettings* settings);

    void Activate() override;
    // The pointer given to the constructor must not be null, as it is dereferenced here.
    ILocalUserGpgs& LocalUser() override { return *localUser; }
    void Authenticate(ILocalUserGpgs&, Callback<bool>) override {}
    void AuthenticateWithMessage(ILocalUserGpgs&, Callback<bool, std::string>) override {}
    void SignOut() override;
    void LoadUsers(std::span<const std::string>, Callback<const Users&>) override {}
    void LoadFriends(ILocalUserGpgs&, Callback<bool>) override {}

    // A configured web client id is the whole condition for an auth code; without one
    // GetServerAuthCode gives an empty string and makes no Java call.
    bool IsRequestedAuthCode() const override { return !webClientId.empty(); }
    std::string GetServerAuthCode() override;
    bool HasPermission(GooglePermission permission) override;
    void RequestPermission(GooglePermission permission, Callback<bool> callback) override;

    std::optional<AchievementGpgs> CreateAchievement() override { return AchievementGpgs(this); }
    void ReportProgress(const std::string& achievementID, double progress, Callback<bool> callback) override;
    void LoadAchievements(Callback<const Achievements&> callback) override;
    void ShowAchievementsUI() override;

    std::shared_ptr<LeaderboardGpgs> CreateLeaderboard() override;
    void ReportScore(std::int64_t score, const std::string& board, Callback<bool> callback) override;
    using ISocialGpgs::LoadScores;
    // The using line above keeps the shorter LoadScores overloads visible, which this override
    // would otherwise hide.
    void LoadScores(const std::string& leaderboardID, LeaderboardType leaderboardType, TimeScope timeScope,
                    int rowCount, Callback<const Scores&> callback) override;
    void ShowLeaderboardUI() override;

private:
    // Not const, because each parsed item is given this platform to report through.
    Achievements ParseAchievements(const std::string& json);
    Scores ParseScores(const std::string& json, const std::string& leaderboardID, LeaderboardType type);

    // Shared with GpgsManager, so the identity read at a sign-in is seen through both.
    std::shared_ptr<ILocalUserGpgs> localUser;
    std::string webClientId;
};

}  // namespace Inkvale
