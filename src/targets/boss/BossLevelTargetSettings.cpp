/*
 * Binds the skins, timings and defeat values of both bosses to text keys, and finds a rocket's
 * look by its colour. Both lookups take the row from FindData and let ValueOf read one member of
 * it, so the case of a missing row is handled in one place.
 */
#include "targets/boss/BossLevelTargetSettings.h"

#include "core/settings/FindRow.h"
#include "engine/base/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/data/SkeletonData.h"

namespace Inkvale {

void BossRocketVisualData::Fields(FieldVisitor& visit) {
    SettingsAssetBaseData::Fields(visit);
    visit("visualSprite", visualSprite);
    visit("trailFxKey", trailFxKey);
}

void BossLevelTargetSettings::Fields(FieldVisitor& visit) {
    SettingsAssetData::Fields(visit);
    visit("asset", asset);
    visit("skins", skins);
    visit("skinWithBoundingBoxes", skinWithBoundingBoxes);
    visit("firstComeDuration", firstComeDuration);
    visit("firstComeDelay", firstComeDelay);
    visit("comeCurve", comeCurve);
    visit("comeDuration", comeDuration);
    visit("comeDelay", comeDelay);
    visit("leaveCurve", leaveCurve);
    visit("leaveDuration", leaveDuration);
    visit("leaveDelay", leaveDelay);
    visit("drawTrajectoriesFirstDelay", drawTrajectoriesFirstDelay);
    visit("drawTrajectoriesDelay", drawTrajectoriesDelay);
    visit("drawTrajectoriesTimescaleMultiply", drawTrajectoriesTimescaleMultiply);
    visit("defeatSoundDelay", defeatSoundDelay);
    visit("defeatExplodeSoundsDelay", defeatExplodeSoundsDelay);
    visit("startDefeatDelay", startDefeatDelay);
    visit("explosionDelay", explosionDelay);
    visit("defeatDelay", defeatDelay);
    visit("defeatColorAnimation", defeatColorAnimation);
    visit("defeatMoveToCenterAnimation", defeatMoveToCenterAnimation);
    visit("defeatMoveToCenterDistance", defeatMoveToCenterDistance);
    // EnemyBoltreachBoss drives the same slot colour with this animation and the next one. It
    // skips this one at stage 0 and plays the next at every stage change.
    visit("bossFadeAnimation", bossFadeAnimation);
    visit("bossAppearAnimation", bossAppearAnimation);
    visit("boltreachBossAsset", boltreachBossAsset);
    visit("boltreachBossSkins", boltreachBossSkins);
    visit("boltreachBossSkinWithoutBoundingBoxes", boltreachBossSkinWithoutBoundingBoxes);
}

Sprite* BossLevelTargetSettings::FindVisualSprite(ShooterColorType colorType) const {
    // The member pointer tells ValueOf which field to read. The caller gets a plain pointer, and
    // with it no share in owning the sprite.
    return ValueOf(FindData(colorType), &BossRocketVisualData::visualSprite);
}

std::string BossLevelTargetSettings::FindTrailFxKey(ShooterColorType colorType) const {
    // The key is returned by value, so it stays valid even if the row later changes.
    return ValueOf(FindData(colorType), &BossRocketVisualData::trailFxKey);
}

}  // namespace Inkvale
