#pragma once

#include <string>
#include <vector>

#include "core/animation/ValueAnimation.h"
#include "core/enums/ShooterColorType.h"
#include "core/settings/SettingsAssetData.h"
#include "engine/animation/Curve.h"

namespace Inkvale {

class SkeletonData;
class Sprite;

/// The look of a boss's rocket in one colour.
struct BossRocketVisualData : SettingsAssetBaseData<ShooterColorType> {
    void Fields(FieldVisitor& visit);

    Ref<Sprite> visualSprite;
    std::string trailFxKey;
};

/// The skins of the bosses, and the timing in seconds of their entrances, previews and defeat.
class BossLevelTargetSettings final : public SettingsAssetData<BossRocketVisualData, ShooterColorType> {
public:
    void Fields(FieldVisitor& visit) override;

    /// Null, and empty, when no row has the colour.
    Sprite* FindVisualSprite(ShooterColorType colorType) const;
    std::string FindTrailFxKey(ShooterColorType colorType) const;

    Ref<SkeletonData> asset;
    std::vector<std::string> skins;
    std::string skinWithBoundingBoxes;

    float firstComeDuration = 0;
    float firstComeDelay = 0;
    Curve comeCurve;
    float comeDuration = 0;
    float comeDelay = 0;
    Curve leaveCurve;
    float leaveDuration = 0;
    float leaveDelay = 0;

    float drawTrajectoriesFirstDelay = 0;
    float drawTrajectoriesDelay = 0;
    /// Each new stroke hurries the previews by this factor.
    float drawTrajectoriesTimescaleMultiply = 0;

    float defeatSoundDelay = 0;
    std::vector<float> defeatExplodeSoundsDelay;
    /// These three count from the defeat, in real time.
    float startDefeatDelay = 0;
    float explosionDelay = 0;
    float defeatDelay = 0;
    ColorAnimation defeatColorAnimation;
    VectorAnimation defeatMoveToCenterAnimation;
    float defeatMoveToCenterDistance = 0;

    /// The rest is for the boss of the aiming modes.
    ColorAnimation bossFadeAnimation;
    ColorAnimation bossAppearAnimation;
    Ref<SkeletonData> boltreachBossAsset;
    std::vector<std::string> boltreachBossSkins;
    std::string boltreachBossSkinWithoutBoundingBoxes;
};

}  // namespace Inkvale
