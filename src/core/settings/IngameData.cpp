/*
 * Walks the hub's settings by name for a field visitor, and gives static access to the group that
 * holds them. A visit starts at the asset's single field, goes through the group's links in the
 * order they are declared, and descends into the pets group near the end. Sections added from
 * elsewhere join at two fixed points of that walk, chosen by their order number.
 */
#include "core/settings/IngameData.h"

#include "engine/base/Fields.h"

namespace Inkvale {

// Visited as a nested record under the group's "pets" field, so a name such as
// "weaponSkinSettings" can be used here and in the group without a clash.
void IngameData::Pets::Fields(FieldVisitor& visit) {
    visit("skinsSettings", skinsSettings);
    visit("animationSettings", animationSettings);
    visit("renderSeparatorSettings", renderSeparatorSettings);
    visit("uiSettings", uiSettings);
    visit("levelSettings", levelSettings);
    visit("weaponSkinSettings", weaponSkinSettings);
}

// The names match the members, not the classes of the linked settings: "currencySettings" leads to
// PerfectsSettings. A link that gets no line here stays unknown to visitors.
void IngameData::SettingsGroup::Fields(FieldVisitor& visit) {
    visit("modesInfo", modesInfo);
    visit("shooter", shooter);
    visit("level", level);
    visit("physicalObject", physicalObject);
    visit("commonVisualObjectsSettings", commonVisualObjectsSettings);
    visit("levelTarget", levelTarget);
    visit("monolith", monolith);
    visit("dynamiteSettings", dynamiteSettings);
    visit("levelTargetSettings", levelTargetSettings);
    visit("liquidSettings", liquidSettings);
    visit("commonSpikesSettings", commonSpikesSettings);
    visit("currencySettings", currencySettings);
    visit("vibrationSettings", vibrationSettings);
    visit("announcerSettings", announcerSettings);
    visit("skullAnnouncerSettings", skullAnnouncerSettings);
    visit("adsSettings", adsSettings);
    visit("tutorialSettings", tutorialSettings);
    visit("shooterSkinsSettings", shooterSkinsSettings);
    visit("weaponSkinSettings", weaponSkinSettings);
    visit("levelWinMotionSettings", levelWinMotionSettings);
    visit("commonBackgroundsSettings", commonBackgroundsSettings);
    visit("rouletteRewardSettings", rouletteRewardSettings);
    visit("shopResultSettings", shopResultSettings);
    visit("premiumShopResultSettings", premiumShopResultSettings);
    visit("cameraShakeSettings", cameraShakeSettings);
    visit("levelsOrder", levelsOrder);
    visit("transitionSettings", transitionSettings);
    visit("shooterAimingSettings", shooterAimingSettings);
    visit("colorProfilesSettings", colorProfilesSettings);
    visit("bossLevelSettings", bossLevelSettings);
    visit("commonRewardSettings", commonRewardSettings);
    visit("bossLevelTargetSettings", bossLevelTargetSettings);
    visit("projectileSkinsSettings", projectileSkinsSettings);
    visit("dialogPopupSettings", dialogPopupSettings);
    visit("portalsSettings", portalsSettings);
    visit("ingameCameraSettings", ingameCameraSettings);
    visit("laserSettings", laserSettings);
    visit("spinRouletteSettings", spinRouletteSettings);
    visit("forceMeterRewardPackSettings", forceMeterRewardPackSettings);
    visit("shooterSkinPanelsSettings", shooterSkinPanelsSettings);
    visit("weaponSkinPanelsSettings", weaponSkinPanelsSettings);
    visit("commonDynamicSettings", commonDynamicSettings);
    visit("forceMeterUiSettings", forceMeterUiSettings);
    visit("shooterAnimationSettings", shooterAnimationSettings);
    // Takes the sections below GroupsOrder, with the smallest int as the lower bound so that
    // negative orders are included. The upper bound is exclusive: order 99 is visited here, order
    // 100 is left for the second call.
    VisitSections(visit, std::numeric_limits<int>::min(), GroupsOrder);
    visit("coinLevelObjectSettings", coinLevelObjectSettings);
    visit("projectileSmashSettings", projectileSmashSettings);
    visit("trajectoryDrawSettings", trajectoryDrawSettings);
    visit("rocketLaunchDrawSettings", rocketLaunchDrawSettings);
    visit("skinsColorSettings", skinsColorSettings);
    visit("levelTargetSkinsSettings", levelTargetSkinsSettings);
    visit("levelGraphicSettings", levelGraphicSettings);
    visit("projectileSmashShakeSettings", projectileSmashShakeSettings);
    visit("levelTargetAnimationNamesSettings", levelTargetAnimationNamesSettings);
    visit("bonusLevelSettings", bonusLevelSettings);
    visit("skipAnimationSettings", skipAnimationSettings);
    visit("shooterSkinsFxsSettings", shooterSkinsFxsSettings);
    // Starts at GroupsOrder itself, so together the two calls cover the whole range of orders
    // without visiting a section twice.
    VisitSections(visit, GroupsOrder);
    visit("pets", pets);
    visit("commonContentSettings", commonContentSettings);
    visit("linkedMarkerLevelObjectSettings", linkedMarkerLevelObjectSettings);
}

void IngameData::Fields(FieldVisitor& visit) {
    visit("settings", settings);
}

const IngameData::SettingsGroup& IngameData::Settings() {
    // Refers to the instance's own member and copies nothing, so the reference lasts only as long
    // as that instance. The instance must be available when this is called.
    return Instance()->settings;
}

}  // namespace Inkvale
