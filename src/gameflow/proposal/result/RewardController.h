#pragma once

#include <string>

#include "core/enums/GameMode.h"
#include "engine/base/Ref.h"

namespace Inkvale {

struct AbTestData;
class IAbTestService;
class ILevelEnvironment;
struct LevelGain;
enum class LevelState;

/// The base of a proposal that is due every so many finished levels. Two stored switches, where present, decide
/// instead of the A/B data whether it is allowed and how many levels lie between its offers.
class RewardController : public Object {
public:
    bool AllowToPropose() const { return IsUaAllowDataSetted() ? UaAllow() : AbAllowToPropose(); }
    int ActualCompletedDeltaCounterLevels() const {
        return IsUaLevelDataSetted() ? UaLevelsDeltaCount() : AbLevelsDeltaCount();
    }

    bool IsUaAllowDataSetted() const;
    bool UaAllow() const;
    void SetUaAllow(bool isAllowed);
    void ClearUaAllowData();
    bool IsUaLevelDataSetted() const;
    int UaLevelsDeltaCount() const;
    void SetUaLevelsDeltaCount(int count);
    void ClearUaLevelsData();

protected:
    RewardController(std::string uaAllowKey, std::string uaDeltaLevelsKey, IAbTestService* abTestService,
                     ILevelEnvironment* levelEnvironment);

    virtual bool AbAllowToPropose() const = 0;
    virtual int AbLevelsDeltaCount() const = 0;
    /// Called whenever the end of a last sublevel is decided, however it ended.
    virtual void OnLevelCompleted(GameMode mode) = 0;
    /// Counts the level's end; a counter that the level's own screens read keeps what they saw until it has gone.
    virtual void CountLevelEnd(GameMode mode) { OnLevelCompleted(mode); }
    /// Every record of the decision is stored, and the level goes on showing it.
    virtual void OnGainStored() {}
    /// The level has finished or gone, and everyone reads what is stored.
    virtual void OnLevelGone() {}
    const AbTestData& AbData() const;

    Ref<ILevelEnvironment> levelEnvironment;

private:
    void Level_OnLevelStateChanged(LevelState state);
    void Level_OnDecided(const LevelGain& gain);

    std::string uaAllowKey;
    std::string uaDeltaLevelsKey;
    Ref<IAbTestService> abTestService;
};

}  // namespace Inkvale
