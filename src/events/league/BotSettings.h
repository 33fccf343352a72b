#pragma once

#include <string>
#include <vector>

#include "core/enums/LeagueType.h"
#include "core/skins/ShooterSkinType.h"
#include "engine/assets/Asset.h"

namespace Inkvale {

/// How fast a rival collects, as a class of its factor.
INKVALE_ENUM(BotType, VeryLow = 0, Low = 1, Medium = 2, High = 3, VeryHigh = 4, Ultra = 5);

/// The rivals of each league, their names and looks, and how they are paced.
class BotSettings final : public Asset {
public:
    struct BotTypeInfo {
        void Fields(FieldVisitor& visit);

        BotType botType = BotType::VeryLow;
        float difficultyFactor = 1.0f;
    };

    struct BotData {
        void Fields(FieldVisitor& visit);

        /// A lower-case GUID; never "player".
        std::string id;
        BotType type = BotType::VeryLow;
    };

    struct BotAvatar {
        void Fields(FieldVisitor& visit);

        ShooterSkinType avatar = ShooterSkinType::None;
        int weight = 0;
    };

    struct Data {
        void Fields(FieldVisitor& visit);

        Inkvale::LeagueType leagueType = Inkvale::LeagueType::None;
        std::vector<BotData> bots;
        std::vector<BotAvatar> Avatars;
    };

    void Fields(FieldVisitor& visit) override;

    /// None for a league without rivals.
    std::vector<BotData> GetBots(LeagueType league) const;
    /// A name that `usedNames` does not hold; empty when every name is used.
    std::string RandomNickname(const std::vector<std::string>& usedNames) const;
    ShooterSkinType RandomBotSkinType(LeagueType league) const;
    /// 1 for a type without its own.
    float GetDifficultyFactor(BotType botType) const;
    /// Takes the names from a text of one name a line, without blank lines and repeats.
    void NicknameDataSetter(std::string_view namesText);

    const std::vector<std::string>& Nicknames() const { return nicknames; }

    float defaultPlayerTimeFactor = 10.0f;
    float randomSigma = 1.0f;
    /// Its stored name begins with a Cyrillic letter, as the authored data spells it.
    int cycleTimeSec = 60;
    int blockSkullMin = 30;
    int blockSkullMax = 50;
    int unblockBotSkull = 0;
    int offlineSkullMin = 70;
    int offlineBotSkullMax = 100;
    int countBotsPerSession = 5;
    float botsRefreshPeriod = 0.0f;

private:
    const Data* FindLeague(LeagueType league) const;

    std::vector<BotTypeInfo> botTypeInfo;
    std::vector<Data> data;
    std::vector<std::string> nicknames;
};

}  // namespace Inkvale
