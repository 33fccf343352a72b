/*
 * Gathers the lookups that figures and their components share: player and level data from
 * `GameServices`, effects from `EffectManager`, ink colours from the settings. Nothing is cached,
 * so each call sees the current level and player.
 */
#include "targets/TargetUtility.h"

#include "core/enums/ShooterColorType.h"
#include "core/level/GameModeExtension.h"
#include "core/level/ILevelEnvironment.h"
#include "core/level/LevelContext.h"
#include "core/player/PlayerData.h"
#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "core/statistics/IPlayerStatisticService.h"
#include "foundation/effects/EffectHandler.h"
#include "presentation/effects/EffectManager.h"
#include "targets/LevelTarget.h"
#include "targets/settings/LevelTargetSkinsSettings.h"

namespace Inkvale {

bool TargetUtility::IsBloodEnabled() {
    return GameServices::Instance()->PlayerStatisticService()->PlayerData()->IsBloodEnabled();
}

const LevelContext& TargetUtility::LoadedLevel() {
    // The context is dereferenced unchecked; where a level may be missing, use `IsAimingLevel`,
    // which tests it first.
    return *GameServices::Instance()->LevelEnvironment()->Context();
}

bool TargetUtility::IsAimingLevel() {
    const Ref<LevelContext> context = GameServices::Instance()->LevelEnvironment()->Context();
    // With no context the answer is false, so the level counts as one with colours.
    return context && GameModeExtension::IsBoltreachLiveOps(context->mode);
}

Ref<EffectHandler> TargetUtility::PlayEffect(std::string_view key, Vector3 position, Quaternion rotation,
                                             Transform* parent) {
    // A parent does not change how position and rotation are read: they stay in world space.
    return EffectManager::Instance()->PlaySystemOnce(key, position, rotation, parent, TransformMode::World,
                                                     MonitorEffectType::LevelUnload);
}

Ref<EffectHandler> TargetUtility::PlayEffectAt(std::string_view key, const Transform* place, Transform* parent) {
    return PlayEffect(key, place->Position(), place->Rotation(), parent);
}

void TargetUtility::TintInk(EffectHandler* effect, const LevelTarget* target) {
    if (effect == nullptr) return;
    // A boss, or a figure whose colours are not loaded yet, gets the `Default` ink, so `ColorType`
    // is not asked before it has data. The figure itself must not be null.
    const bool hasColor = !target->IsBoss() && target->IsColorsDataLoaded();
    effect->SetColor(IngameData::Settings().levelTargetSkinsSettings->FindInkColor(
        hasColor ? target->ColorType() : ShooterColorType::Default));
}

}  // namespace Inkvale
