/*
 * Fills the ISocialGpgs contract without any service behind it. Requests answer false or no list,
 * and the commands that show a screen do nothing. The answers come inside the call itself, on the
 * caller's thread, so a caller must be ready for its callback before it makes the request.
 */
#pragma once

#include "foundation/playgames/ISocialGpgs.h"
#include "foundation/playgames/dummy/LocalUserGpgsDummy.h"

namespace Inkvale {

/// Play Games in a build without it: everything is refused at once.
class SocialGpgsDummy final : public Object, public ISocialGpgs {
public:
    void Activate() override {}
    // This object's own player, not the one GpgsManager holds; both are inert and answer alike.
    ILocalUserGpgs& LocalUser() override { return localUser; }
    void Authenticate(ILocalUserGpgs&, Callback<bool> callback) override { callback(false); }
    void AuthenticateWithMessage(ILocalUserGpgs&, Callback<bool, std::string> callback) override {
        callback(false, "");
    }
    void SignOut() override {}
    // No list at all, rather than an empty one, tells the caller that nothing was loaded.
    void LoadUsers(std::span<const std::string>, Callback<const Users&> callback) override { callback(std::nullopt); }
    void LoadFriends(ILocalUserGpgs&, Callback<bool> callback) override { callback(false); }

    bool IsRequestedAuthCode() const override { return false; }
    std::string GetServerAuthCode() override { return {}; }
    bool HasPermission(GooglePermission) override { return false; }
    void RequestPermission(GooglePermission, Callback<bool> callback) override { callback(false); }

    // Nothing is created here, and CreateLeaderboard gives null, so callers must check both before
    // use.
    std::optional<AchievementGpgs> CreateAchievement() override { return std::nullopt; }
    void ReportProgress(const std::string&, double, Callback<bool> callback) override { callback(false); }
    void LoadAchievements(Callback<const Achievements&> callback) override { callback(std::nullopt); }
    void ShowAchievementsUI() override {}

    std::shared_ptr<LeaderboardGpgs> CreateLeaderboard() override { return nullptr; }
    void ReportScore(std::int64_t, const std::string&, Callback<bool> callback) override { callback(false); }
    using ISocialGpgs::LoadScores;
    // The two-argument overload, kept visible by the line above, ends here too and so also answers
    // with no list.
    void LoadScores(const std::string&, LeaderboardType, TimeScope, int, Callback<const Scores&> callback) override {
        callback(std::nullopt);
    }
    void ShowLeaderboardUI() override {}

private:
    LocalUserGpgsDummy localUser;
};

}  // namespace Inkvale
