#pragma once

#include <cstdint>
#include <string>

#include "core/enums/LeagueType.h"
#include "core/persistence/PolymorphicObject.h"
#include "core/skins/ShooterSkinType.h"
#include "engine/base/DateTime.h"
#include "engine/base/Ref.h"
#include "events/league/BotSettings.h"

namespace Inkvale {

class IPlayerStatisticService;
class LeagueProposeController;
class PlayerLiveOpsLeagueData;

/// Who a row of the board stands for.
INKVALE_ENUM(LeaderBordItemType, None = 0, Bot = 1, Player = 2);

/// One entry of the league's board.
class LeaderBoardItem : public PolymorphicObject {
public:
    LeaderBoardItem() = default;
    LeaderBoardItem(std::string id, std::string nickName, ShooterSkinType skin)
        : id(std::move(id)), nickName(std::move(nickName)), shooterSkinType(skin) {}

    void Fields(FieldVisitor& visit) override;

    virtual LeaderBordItemType ItemType() const = 0;
    virtual ShooterSkinType SkinType() const { return shooterSkinType; }
    virtual const std::string& Id() const { return id; }
    virtual std::string NickName() const { return nickName; }
    virtual void SetNickName(std::string value) { nickName = std::move(value); }
    virtual float SkullsCount() const { return skullsCount; }
    virtual void SetSkullsCount(float value) { skullsCount = value; }
    virtual void AddSkulls(float skulls) { skullsCount += skulls; }
    virtual void Reset() { skullsCount = 0.0f; }
    bool IsBloked() const { return isBloked; }

    /// Takes part in this run of the app; never stored.
    bool IsActive = false;

protected:
    std::string id;
    std::string nickName;
    float skullsCount = 0.0f;
    ShooterSkinType shooterSkinType = ShooterSkinType::Archer;
    bool isBloked = false;
};

/// The player's entry: a view of the league record and of the Skulls balance, never stored itself.
class PlayerLeaderBoardData final : public LeaderBoardItem {
public:
    explicit PlayerLeaderBoardData(IPlayerStatisticService* playerStatisticService);

    LeaderBordItemType ItemType() const override { return LeaderBordItemType::Player; }
    ShooterSkinType SkinType() const override;
    std::string NickName() const override;
    /// Stores the name without surrounding white space.
    void SetNickName(std::string value) override;
    /// The earned Skulls balance.
    float SkullsCount() const override;
    void AddSkulls(float) override {}
    /// Skulls to zero, and the board's memory of the last show too.
    void Reset() override;

    Inkvale::LeagueType LeagueType() const;
    void SetLeagueType(Inkvale::LeagueType value);
    bool ShouldShowPreviewScreen() const;
    void SetShouldShowPreviewScreen(bool value);
    bool ShouldShowLeagueApplyScreen() const;
    void SetShouldShowLeagueApplyScreen(bool value);
    int PreviousLeaderBoardPosition() const;
    void SetPreviousLeaderBoardPosition(int value);
    int PreviousLeaderBoardAnimationPosition() const;
    void SetPreviousLeaderBoardAnimationPosition(int value);
    float SkullsCountOnPreviousLeaderboardShow() const;
    void SetSkullsCountOnPreviousLeaderboardShow(float value);
    float OldUsersSkullsCount() const;
    void SetOldUsersSkullsCount(float value);
    bool WasPlayerElementAnimatedOnStart() const;
    void SetWasPlayerElementAnimatedOnStart(bool value);

private:
    PlayerLiveOpsLeagueData& Record() const;

    Ref<IPlayerStatisticService> playerStatisticService;
};

/// A simulated rival. It collects skulls over the wall clock, paced by how fast the player does.
class BotLiveOpsLeagueData final : public LeaderBoardItem {
public:
    BotLiveOpsLeagueData() = default;
    BotLiveOpsLeagueData(std::string id, std::string nickName, ShooterSkinType skin, BotType type,
                         LeagueProposeController* controller);

    void Fields(FieldVisitor& visit) override;

    LeaderBordItemType ItemType() const override { return LeaderBordItemType::Bot; }
    /// Shown only while the league is reachable; the last value given is kept either way.
    void SetSkullsCount(float value) override;

    /// A draw of what the time since the last count earned; moves the count's date to now.
    float CalculateSkulls(float cycleTimeSec, float difficultyFactor, float randomSigma);
    void UpdateOnlineSkulls(float multiplier, float playerSkullCount, const BotSettings& settings);
    void UpdateOfflineSkulls(float multiplier, float playerSkullCount, const BotSettings& settings);
    float CalculateSkullsOldMethod(float time, const BotSettings& settings);
    void UpdateSkullsOldMechanic(float multiplier, float time, const BotSettings& settings);

    BotType Type() const { return type; }
    DateTime LastWorkDay() const;
    /// Throws std::invalid_argument for a stored date outside the calendar.
    void CheckLastWorkDay() const { DateTime::FromBinary(lastWorkDay); }
    void SetLastWorkDay(DateTime value) { lastWorkDay = value.ToBinary(); }
    float ReceivedScoreTimePerLastDay() const { return receivedScoreTimePerLastDay; }
    void SetReceivedScoreTimePerLastDay(float value) { receivedScoreTimePerLastDay = value; }
    float OfflineSkullCount() const { return offlineSkullCount; }
    void SetBloked(bool value) { isBloked = value; }

    // Set at every load, never stored.
    Ref<LeagueProposeController> controller;
    float ReceivedScorePerTime = 0.0f;
    int BlokSkullCount = 2147483647;
    int UnblokSkullCount = 0;
    int OfflineSkullsMax = 0;
    int OfflineSkullsMin = 0;

private:
    float CappedGain(float gain, float playerSkullCount) const;

    BotType type = BotType::VeryLow;
    std::int64_t lastWorkDay = DateTime::Now().ToBinary();
    float receivedScoreTimePerLastDay = 0.0f;
    float offlineSkullCount = 0.0f;
};

}  // namespace Inkvale
