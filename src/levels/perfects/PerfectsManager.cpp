/*
 * Filters reports of notable hits and passes the accepted ones on as an event and a vibration.
 * Each kind has one cooldown, shared by all targets, that counts down on every update. Until
 * Initialize has filled the table, reports are dropped.
 */
#include "levels/perfects/PerfectsManager.h"

#include "core/lifecycle/BehaviourLifecycle.h"
#include "core/settings/IngameData.h"
#include "core/vibration/VibrationManager.h"
#include "engine/base/ClassWide.h"
#include "engine/base/OrderedMap.h"
#include "levels/perfects/PerfectsSettings.h"
#include "targets/LevelTarget.h"

namespace Inkvale {
namespace {

/// Seconds until each kind may be received again.
struct Cooldowns : OrderedMap<PerfectType, float> {};

void CoolDown(float deltaTime) {
    // The values may fall below zero, which still counts as ready.
    for (auto& [type, seconds] : ClassWide<Cooldowns>()) seconds -= deltaTime;
}

}  // namespace

void PerfectsManager::Initialize() {
    for (const PerfectType type : EnumValues<PerfectType>()) ClassWide<Cooldowns>()[type] = 0;
    BehaviourLifecycle::OnUpdate.Add(CoolDown);
}

void PerfectsManager::Deinitialize() {
    BehaviourLifecycle::OnUpdate.Remove(CoolDown);
}

void PerfectsManager::PerfectReceiveNotify(PerfectType type, Vector3 position, LevelTarget* levelTarget) {
    float* cooldown = ClassWide<Cooldowns>().Find(type);
    // The target is asked last, and a hit that it refuses starts no cooldown.
    if (cooldown == nullptr || *cooldown > 0 || !levelTarget->AllowPerfects()) return;
    *cooldown = IngameData::Settings().currencySettings->GetMinDelayForNextReceive(type);
    // The cooldown is already running here, so with a delay above zero a handler that reports the
    // same kind again is ignored.
    OnPerfectReceived.Raise(type, position, levelTarget);
    VibrationManager::Play(IngameVibrationType::PerfectReceive);
}

}  // namespace Inkvale
