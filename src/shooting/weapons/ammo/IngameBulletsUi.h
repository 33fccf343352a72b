#pragma once

#include <memory>
#include <vector>

#include "core/enums/WeaponType.h"
#include "core/lifecycle/IDeinitializable.h"
#include "engine/base/Color.h"
#include "shooting/weapons/ammo/BulletUi.h"

namespace Inkvale {

class LevelStageController;
class Sprite;

/// The row of bullet icons on the screen of the aiming modes.
class IngameBulletsUi {
public:
    /// The icons of one weapon.
    struct Data {
        void Fields(FieldVisitor& visit);

        WeaponType weaponType = WeaponType::None;
        Ref<Sprite> enabledSprite;
        Ref<Sprite> disabledSprite;
        Color disabledColor;
    };

    /// Keeps the icons in step with the shots that are left.
    class Counter final : public Object, public IDeinitializable {
    public:
        /// From left to right.
        explicit Counter(std::vector<BulletUi> bullets);

        void InitializeAnimation(const VectorAnimation& scaleInAnimation, const VectorAnimation& scaleOutAnimation);
        /// Null leaves the icons as they are.
        void InitializeVisual(const Data* data);
        void Initialize();
        void Deinitialize() override;

    private:
        void Refill(int count);
        void Weapon_OnProjectilesCountChange(int changedCount, int delta);
        void Stage_OnFinishChangeStage();

        std::vector<BulletUi> bullets;
        Ref<LevelStageController> stageController;
    };
};

}  // namespace Inkvale
