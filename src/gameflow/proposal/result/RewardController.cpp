/*
 * Links a proposal's level counting to the level's events and keeps its two overrides in the
 * preference store. A decided gain may count the level's end, a stored gain lets a subclass settle
 * what its readers see, and a finished or unloaded level ends that phase. Subclasses supply the
 * A/B values and react through the virtual hooks.
 */
#include "gameflow/proposal/result/RewardController.h"

#include "core/abtest/IAbTestService.h"
#include "core/level/GameModeExtension.h"
#include "core/level/ILevelEnvironment.h"
#include "core/level/LevelContext.h"
#include "core/level/LevelGain.h"
#include "foundation/preferences/CustomPreferenceStore.h"
#include "levels/Level.h"

namespace Inkvale {

RewardController::RewardController(std::string uaAllowKey, std::string uaDeltaLevelsKey, IAbTestService* abTestService,
                                   ILevelEnvironment* levelEnvironment)
    : levelEnvironment(levelEnvironment),
      uaAllowKey(std::move(uaAllowKey)),
      uaDeltaLevelsKey(std::move(uaDeltaLevelsKey)),
      abTestService(abTestService) {
    Level::OnLevelStateChanged.Add(this, &RewardController::Level_OnLevelStateChanged);
    LevelGainEvents::OnDecided.Add(this, &RewardController::Level_OnDecided);
    // The lambda makes a virtual call, so a subclass's override of OnGainStored is what runs.
    LevelGainEvents::OnStored.Add(this, [this] { OnGainStored(); });
}

// The key's presence is what counts: a stored false still overrides the A/B data.
bool RewardController::IsUaAllowDataSetted() const {
    return CustomPreferenceStore::HasKey(uaAllowKey);
}

bool RewardController::UaAllow() const {
    return CustomPreferenceStore::GetBool(uaAllowKey, true);
}

void RewardController::SetUaAllow(bool isAllowed) {
    CustomPreferenceStore::SetBool(uaAllowKey, isAllowed);
}

// Deleting the key, unlike storing false, hands the decision back to AbAllowToPropose.
void RewardController::ClearUaAllowData() {
    CustomPreferenceStore::DeleteKey(uaAllowKey);
}

bool RewardController::IsUaLevelDataSetted() const {
    return CustomPreferenceStore::HasKey(uaDeltaLevelsKey);
}

int RewardController::UaLevelsDeltaCount() const {
    return CustomPreferenceStore::GetInt(uaDeltaLevelsKey);
}

void RewardController::SetUaLevelsDeltaCount(int count) {
    CustomPreferenceStore::SetInt(uaDeltaLevelsKey, count);
}

void RewardController::ClearUaLevelsData() {
    CustomPreferenceStore::DeleteKey(uaDeltaLevelsKey);
}

const AbTestData& RewardController::AbData() const {
    return abTestService->CommonData();
}

void RewardController::Level_OnLevelStateChanged(LevelState state) {
    // One level can pass through both states, so overrides of OnLevelGone must bear being called
    // twice.
    if (state == LevelState::Finished || state == LevelState::Unloaded) OnLevelGone();
}

void RewardController::Level_OnDecided(const LevelGain& gain) {
    if (!gain.takesStep) return;
    const LevelContext& context = *levelEnvironment->Context();
    // Only the last sublevel outside the scene modes counts. The context is dereferenced
    // unchecked, so it must exist whenever a gain that takes a step is decided.
    if (context.isEndOfLevel && !GameModeExtension::IsSceneMode(context.sceneMode)) CountLevelEnd(context.mode);
}

}  // namespace Inkvale
