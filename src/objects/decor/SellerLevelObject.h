/*
 * Declares a level object whose serialized fields set its idle effects, skeleton and skins. The
 * skins are handed to a component, which reaches back through GetSkeletonAnimation to dress the
 * skeleton whenever components are enabled.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/enums/GameMode.h"
#include "core/enums/WeaponType.h"
#include "levels/model/ComponentLevelObject.h"
#include "levels/model/LevelObjectComponentTemplate.h"
#include "presentation/effects/players/IdleEffect.h"

namespace Inkvale {

class SkeletonAnimation;
class Transform;

/// A figure that only stands in a scene, holding a weapon drawn at random.
class SellerLevelObject final : public ComponentLevelObject {
public:
    void Fields(FieldVisitor& visit) override;
    void StartGame(GameMode mode, WeaponType weaponType, Transform* levelTransform) override;
    void FinishGame() override;

    const Ref<SkeletonAnimation>& GetSkeletonAnimation() const { return skeletonAnimation; }

private:
    void InitializeComponents() override;
    void EnableComponents() override { EnableAll(components); }
    void DisableComponents() override { DisableAll(components); }

    std::vector<IdleEffect> idleEffects;
    Ref<SkeletonAnimation> skeletonAnimation;
    std::string mainSkin;
    // Names of weapon skins, one of which is drawn at each enabling, so the weapon may change
    // between them.
    std::vector<std::string> allowedWeaponSkins;
    // Empty until InitializeComponents fills it, and reused from then on.
    std::vector<std::shared_ptr<LevelObjectComponentTemplate<SellerLevelObject>>> components;
};

}  // namespace Inkvale
