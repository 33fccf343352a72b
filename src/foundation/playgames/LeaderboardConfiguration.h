#pragma once

namespace Inkvale {

enum class LeaderboardType { CurrentPlayer = 0, Centered = 1, Top = 2 };
/// The period as the game asks for it, and as the native side takes it.
enum class TimeScope { Today = 0, Week = 1, AllTime = 2 };
enum class LeaderboardTimeSpan { Daily = 0, Weekly = 1, AllTime = 2 };

/// Which rows of a leaderboard to load.
struct LeaderboardConfiguration {
    LeaderboardType leaderboardType = LeaderboardType::CurrentPlayer;
    TimeScope timeScope = TimeScope::Today;
    int rowCount = 0;
};

}  // namespace Inkvale
