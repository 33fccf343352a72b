/*
 * Plays scripted levels through the game driver and checks the shooter in them: the skins and
 * sprites of its weapons, its clips, aim, shadow and glow, the drawers of its path, and the
 * reload. The tests share one fixture, which adds shortcuts to the player data, the current clip
 * and the ammo icons to the steps inherited from ShootingTest. Tests that read only settings boot
 * the game and run it to the Playing state; the others load a level with Play. A check reads the
 * state that the last input or wait left behind, so its place among the steps matters.
 */
#include <map>
#include <set>
#include <tuple>

#include "core/content/ContentManagement.h"
#include "core/enums/ShooterColorType.h"
#include "core/enums/WeaponType.h"
#include "core/player/PlayerData.h"
#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "core/skins/ShooterSkinType.h"
#include "core/skins/WeaponSkinSettings.h"
#include "core/statistics/IPlayerStatisticService.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/sprites/SpriteRenderer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/BoneFollower.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/TrackEntry.h"
#include "engine/skeleton/data/SkeletonData.h"
#include "engine/ui/graphics/Image.h"
#include "foundation/effects/EffectHandler.h"
#include "levels/Level.h"
#include "levels/LevelsManager.h"
#include "levels/controllers/ILevelControllerService.h"
#include "levels/controllers/LevelStageController.h"
#include "presentation/screens/UiScreenManager.h"
#include "shooting/ShootingTest.h"
#include "shooting/animation/ShooterAimingAnimation.h"
#include "shooting/animation/ShooterAimingSettings.h"
#include "shooting/animation/ShooterAnimationSettings.h"
#include "shooting/drawers/ShooterLineAimingDrawer.h"
#include "shooting/drawers/ShooterTrajectoryDrawSettings.h"
#include "shooting/drawers/TrajectoryDrawer.h"
#include "shooting/input/ShooterTapZone.h"
#include "shooting/shooter/ContactShadow.h"
#include "shooting/shooter/ShooterLookSide.h"
#include "shooting/skins/ProjectileSkinsSettings.h"
#include "shooting/skins/ShooterSkinsSettings.h"
#include "shooting/weapons/BoxSprayShotWeapon.h"
#include "shooting/weapons/PathShotWeapon.h"
#include "shooting/weapons/SingleShotWeapon.h"
#include "shooting/weapons/Weapon.h"
#include "shooting/weapons/WeaponReload.h"

namespace Inkvale {

namespace {

// The helpers look everything up anew at each call, so they stay usable after another level is
// loaded. They need a booted game, and Clip() needs a shooter in the scene.
class ShooterInPlay : public ShootingTest {
protected:
    static PlayerData& Player() { return *GameServices::Instance()->PlayerStatisticService()->PlayerData(); }
    // Reads track 0 of the animation state. Something must be playing there, since the entry is
    // used without a test.
    static std::string Clip() {
        return FirstShooter().GetSkeletonAnimation()->GetAnimationState()->Current(0)->Animation().name;
    }

    // One entry for each image named Bullet, in the order in which the scene gives them, and true
    // where the icon's own horizontal scale is above 0.5. A row of two with one shot spent reads
    // {true, false}.
    static std::vector<bool> FullIcons() {
        std::vector<bool> icons;
        for (const Image* image : Scene::Get().FindAll<Image>()) {
            if (image->Name() == "Bullet") icons.push_back(image->transform->LocalScale().x > 0.5f);
        }
        return icons;
    }
};

TEST_F(ShooterInPlay, EveryWeaponSkinHasItsRigSkinsAndItsProjectile) {
    Boot();
    Run("until state Playing");
    const WeaponSkinSettings& weapons = *IngameData::Settings().weaponSkinSettings;
    const ProjectileSkinsSettings& looks = *IngameData::Settings().projectileSkinsSettings;
    for (const WeaponSkinSettings::Data& weapon : weapons.data) {
        SCOPED_TRACE(EnumName(weapon.skinType));
        // Both tables are searched by the same animation type, so a new type needs a row in each
        // of them.
        EXPECT_TRUE(IngameData::Settings().shooterAimingSettings->FindAnimationData(weapon.weaponAnimationType));
        EXPECT_TRUE(IngameData::Settings().shooterAnimationSettings->FindAimingData(weapon.weaponAnimationType));
        for (const ShooterColorType color :
             {ShooterColorType::Red, ShooterColorType::Blue, ShooterColorType::Green, ShooterColorType::Default}) {
            EXPECT_TRUE(weapons.asset->FindSkin(looks.GetAssetSkin(weapon.skinType, color)));
            // The rig skin is asked for in four colours of every weapon, the projectile sprite
            // only of snipers. The other weapon types need just the Default one.
            if (weapon.weaponType == WeaponType::Sniper || color == ShooterColorType::Default)
                EXPECT_TRUE(looks.GetProjectileSprite(weapon.skinType, color));
        }
    }
}

TEST_F(ShooterInPlay, TheDrawnWeaponsFallIntoSixFamiliesOfSeveralAndEachLooksItsOwn) {
    Boot();
    Run("until state Playing");
    const WeaponSkinSettings& weapons = *IngameData::Settings().weaponSkinSettings;
    const ProjectileSkinsSettings& looks = *IngameData::Settings().projectileSkinsSettings;
    // A family fixes how a weapon is held and what its shot sounds and leaves behind, so a row that took its hold
    // from one family and its record from another would show up as a family of its own.
    std::map<std::tuple<WeaponAnimationType, ShooterAimingType, std::string, std::string, std::string>, int> families;
    // Inserting a value that a set already holds gives second == false, which is how two weapons
    // with the same skin or sprite are caught.
    std::set<std::string> rigSkins;
    std::set<const Sprite*> icons, shots;
    for (const WeaponSkinSettings::Data& weapon : weapons.data) {
        SCOPED_TRACE(EnumName(weapon.skinType));
        const ProjectileSkinsSettings::Data* look = looks.FindData(weapon.skinType);
        ASSERT_NE(look, nullptr);
        EXPECT_TRUE(rigSkins.insert(look->FindColorSkin(ShooterColorType::Default)).second);
        // Sprites are compared by address, so two rows that resolve to one sprite object count as
        // a repeat, whatever their names.
        const Ref<Sprite> icon = weapons.GetSkinUiSprite(weapon.skinType);
        ASSERT_TRUE(icon);
        EXPECT_TRUE(icons.insert(icon.Get()).second);
        // Rig skins and icons have to be unique over all weapons, while families and shot sprites
        // are collected from the snipers alone.
        if (weapon.weaponType != WeaponType::Sniper) continue;
        // A new key starts at 0, so each count ends as the number of weapons that agree in all
        // five values.
        ++families[{weapon.weaponAnimationType, weapon.aimingType, look->shotSoundEffectName, look->effectKeyOnSmash,
                    look->levelTargetCollisionSfx}];
        for (const ShooterColorType color :
             {ShooterColorType::Red, ShooterColorType::Blue, ShooterColorType::Green, ShooterColorType::Default}) {
            const Ref<Sprite> shot = look->FindProjectileSprite(color);
            ASSERT_TRUE(shot);
            // One set takes the shots of all snipers, so a sprite may repeat neither among a
            // weapon's colours nor between weapons. Six families of at least four weapons in four
            // colours make at least 96 different sprites.
            EXPECT_TRUE(shots.insert(shot.Get()).second) << EnumName(color);
        }
    }
    EXPECT_EQ(families.size(), 6);
    for (const auto& [family, count] : families) {
        SCOPED_TRACE(EnumName(std::get<WeaponAnimationType>(family)));
        EXPECT_GE(count, 4);
    }
}

TEST_F(ShooterInPlay, EachDrawnWeaponSitsInTheSlotThatItsClipsMove) {
    Boot();
    Run("until state Playing");
    const WeaponSkinSettings& weapons = *IngameData::Settings().weaponSkinSettings;
    const ProjectileSkinsSettings& looks = *IngameData::Settings().projectileSkinsSettings;
    const SkeletonData& rig = *weapons.asset;
    const int held = rig.RequireSlot("weapon"), thrown = rig.RequireSlot("thrown"),
              string = rig.RequireSlot("string_top"), torso = rig.RequireSlot("torso");
    for (const WeaponSkinSettings::Data& weapon : weapons.data) {
        if (weapon.weaponType != WeaponType::Sniper) continue;
        SCOPED_TRACE(EnumName(weapon.skinType));
        // Only the red skin is looked into, so a part missing from another colour would not show
        // here.
        const SkinPointer skin = rig.FindSkin(looks.GetAssetSkin(weapon.skinType, ShooterColorType::Red));
        ASSERT_TRUE(skin);
        // The hurling clips swing the back hand's thing; the bow's and the shoulder's move the front hand's.
        const bool isHurled = weapon.weaponAnimationType == WeaponAnimationType::Throw;
        EXPECT_EQ(weapon.aimingType == ShooterAimingType::Throw, isHurled);
        // The two slots exclude each other. Comparing each with the flag also catches a skin that
        // fills both, which a check of the expected slot alone would let pass.
        EXPECT_EQ(skin->FindAttachment(thrown, "thrown") != nullptr, isHurled);
        EXPECT_EQ(skin->FindAttachment(held, "weapon") != nullptr, !isHurled);
        EXPECT_EQ(skin->FindAttachment(string, "string_top") != nullptr,
                  weapon.weaponAnimationType == WeaponAnimationType::Bow);
        // A weapon that shares its name with an outfit merges with it, and each then wears the other.
        EXPECT_EQ(skin->FindAttachment(torso, "torso"), nullptr);
    }
}

TEST_F(ShooterInPlay, ItGreetsIdlesAimsAndCheers) {
    Play("Draw", "test_stroke_wall");
    // Whatever clip the level starts with must have given way to the idle one within these 2
    // seconds; the first clip itself is not checked.
    Run("wait 2");
    EXPECT_EQ(Clip(), "bow_idle");
    // The aiming clip has to start with the touch, before the finger moves. Lifting the finger at
    // the same point must leave the level playable, because the stroke below still has to win it.
    Down({-38, -56});
    EXPECT_EQ(Clip(), "bow_aim");
    Up();
    Stroke({{-38, -56}, {-30, -20}, {-14, 0}, {10, 2}, {30, -18}, {38, -56}});
    Run("until state AllTargetsHitted");
    // Only the prefix is fixed, so any of the winning clips will do.
    EXPECT_THAT(Clip(), testing::StartsWith("win_"));
}

TEST_F(ShooterInPlay, InTheAimingModesItHasNoColourNoTapZoneAndStandsWhereNoShotMeetsIt) {
    // The second stroke level gets the shooter back from the pool.
    const struct {
        const char* mode;
        const char* title;
        bool isAiming;
    } levels[] = {{"Draw", "test_stroke_wall", false},
                  {"BoltreachLegacyGravygun", "test_aim_gravity", true},
                  {"Draw", "test_stroke_wall", false}};
    for (const auto& [mode, title, isAiming] : levels) {
        SCOPED_TRACE(mode);
        Play(mode, title);
        const Shooter& shooter = FirstShooter();
        // One flag decides all three expectations. While aiming, the colour is None, the layer is
        // Shooter and the tap zone is off; while drawing, there is a colour, the layer is Enemy
        // and the zone is on. The third row thus proves that the aiming level's changes are
        // undone.
        EXPECT_EQ(shooter.ColorType() == ShooterColorType::None, isAiming);
        // Inactive colliders are included, or one that is switched on later could sit on the wrong
        // layer unnoticed.
        for (const Collider2D* collider : shooter.GetComponentsInChildren<Collider2D>(Inactive::Include))
            EXPECT_EQ(collider->sceneObject->GetLayer().Name(), isAiming ? "Shooter" : "Enemy") << collider->Name();
        // In an aiming mode the zone exists but is switched off, so a search of active objects
        // alone would miss it and fail the assertion below.
        const ShooterTapZone* tapZone = shooter.GetComponentInChildren<ShooterTapZone>(Inactive::Include);
        ASSERT_NE(tapZone, nullptr);
        EXPECT_EQ(tapZone->sceneObject->IsActiveInHierarchy(), !isAiming);
    }
}

TEST_F(ShooterInPlay, TheAimScrubsItsClipByTheAngleFromUpAndFacesTheSideAimedAt) {
    Play("Draw", "test_stroke_wall");
    ShooterAimingAnimation& aiming = *FirstShooter().AimingAnimation();
    // This has to come before the entry is fetched, so that the entry held below is the one that
    // Aim scrubs.
    aiming.SetAnimation();
    const Ref<TrackEntry> clip = FirstShooter().GetSkeletonAnimation()->GetAnimationState()->Current(0);
    ASSERT_TRUE(clip);
    const float duration = clip->Animation().duration;
    ASSERT_GT(duration, 0);
    // The share is the angle from straight up divided by 180 degrees: (1, 1) lies 45 degrees off
    // and gives 0.25, (-1, 0) lies 90 off and gives 0.5. The side follows the sign of x, with 0
    // counted as right. The zero direction comes after a left aim, which shows that it resets both
    // values and does not keep the last ones.
    const struct {
        Vector2 direction;
        float share;
        ShooterLookSide side;
    } aims[] = {{{0, 1}, 0, ShooterLookSide::Right},     {{0.001f, -1}, 1, ShooterLookSide::Right},
                {{-1, 1}, 0.25f, ShooterLookSide::Left}, {{1, 1}, 0.25f, ShooterLookSide::Right},
                {{-1, 0}, 0.5f, ShooterLookSide::Left},  {{0, 0}, 0, ShooterLookSide::Right}};
    for (const auto& [direction, share, side] : aims) {
        aiming.Aim(direction);
        EXPECT_NEAR(clip->TrackTime() / duration, share, 0.001f) << direction.x << ", " << direction.y;
        EXPECT_EQ(FirstShooter().LookingSide(), side) << direction.x << ", " << direction.y;
    }
}

TEST_F(ShooterInPlay, AWeaponCountsEachShotOnceAndAPathWeaponNever) {
    Play("Draw", "test_stroke_wall");
    std::vector<std::pair<int, int>> changes;
    // The event is static and shared by all weapons, and the handler refers to a local vector. It
    // is therefore registered under the driver and removed under the same key before the test
    // ends.
    Weapon::OnProjectilesCountChange.Add(driver.get(),
                                         [&](int count, int delta) { changes.emplace_back(count, delta); });
    Transform* muzzle = FirstShooter().ProjectileSpawnTransform();

    // Construction alone raises the event: going from nothing to 3 reports a count of 3 and a
    // change of 3.
    SingleShotWeapon rifle(WeaponType::BoltreachSniper, muzzle, 3);
    EXPECT_THAT(changes, testing::ElementsAre(std::pair(3, 3)));
    rifle.SetProjectilesCount(3);
    EXPECT_EQ(changes.size(), 1u) << "the same count is no change";

    // Settings that are not a shotgun's give no pellets, and the shot is spent all the same.
    BoxSprayShotWeapon spray(WeaponType::Sniper, muzzle, 2);
    int shots = 0;
    spray.OnShot.Add(driver.get(), [&] { ++shots; });
    // The count falls from 2 to 1, hence (1, -1), and OnShot is raised once even though no pellet
    // leaves the muzzle.
    spray.Shot({{0, 0}, {0, 1}}, {{0, 0}, {0, 10}});
    EXPECT_EQ(changes.back(), std::pair(1, -1));
    EXPECT_EQ(shots, 1);

    PathShotWeapon path(WeaponType::Sniper, muzzle);
    // Three shots leave the count at the largest int, so a path weapon never runs out and CanShoot
    // stays true.
    for (int i = 0; i < 3; ++i) path.Shot({{-38, -40}, {0, 1}}, {{-38, -40}, {-30, 0}});
    EXPECT_TRUE(path.CanShoot());
    EXPECT_EQ(path.ProjectilesCount(), std::numeric_limits<int>::max());
    Weapon::OnProjectilesCountChange.RemoveAll(driver.get());
}

// The straight drawer hands the weapon its aim beside the ray: from the start towards the finger, none with the finger
// on the start, and kept by a clear, so that the next shot without aiming goes the same way.
TEST_F(ShooterInPlay, AStraightDrawerAimsFromTheStartTowardsTheFingerAndKeepsItsAim) {
    Play("BoltreachLegacySniper", "test_aim_sniper");
    const auto drawer = Make<ShooterLineAimingDrawer>();
    drawer->Initialize(LevelsManager::Instance()->GetLevel()->transform, WeaponType::BoltreachSniper);
    EXPECT_EQ(drawer->StartDirection(), Vector2(0, 1)) << "up before the first aim";
    EXPECT_FALSE(drawer->IsEnoughtTrajectoryDrawed());

    // Each direction is the unit vector from (10, 20) to the touch: (13, 24) is off by (3, 4),
    // which has length 5 and gives (0.6, 0.8). The second touch lies a single float step above the
    // start, which has to count as no direction at all.
    const struct {
        Vector2 touch;
        Vector2 direction;
    } aims[] = {{{13, 24}, {0.6f, 0.8f}}, {{10, 20.000001f}, {0, 0}}, {{-20, 20}, {-1, 0}}};
    for (const auto& [touch, direction] : aims) {
        drawer->StartDrawing(touch);
        drawer->DrawShotDirection({10, 20}, touch);
        // Everything below is read after the clear, so it checks what survives it.
        drawer->ClearDraw(true);
        const Aim aim = drawer->CurrentAim();
        EXPECT_EQ(aim.origin, Vector2(10, 20));
        EXPECT_LT(glm::distance(aim.direction, direction), 1e-5f) << touch.x << ", " << touch.y;
        EXPECT_EQ(drawer->StartDirection(), aim.direction);
        const std::vector<Vector2> ray = drawer->CurrentProjectileTrajectory();
        ASSERT_EQ(ray.size(), 2u);
        EXPECT_EQ(ray.front(), aim.origin);
        // With a unit direction this is the whole length of the ray. With the zero direction both
        // sides are 0, although the ray still has its two points.
        EXPECT_NEAR(aim.DistanceAlong(ray.back()), glm::length(direction) * glm::distance(ray.front(), ray.back()),
                    1e-3f);
    }
    drawer->Deinitialize();
}

TEST_F(ShooterInPlay, ItStandsOnAShadowThatGoesWhenItFallsAndIsBackInTheNextLevel) {
    // The search is repeated at each call, so it follows the shooter of the level just loaded. If
    // the shadow is missing, the result is null, and the ASSERT_TRUE after each Play ends the test
    // before it is used.
    const auto shadow = [] {
        const Ref<ContactShadow> found = FirstShooter().GetComponentInChildren<ContactShadow>();
        EXPECT_TRUE(found);
        return found ? found->GetComponent<SpriteRenderer>() : nullptr;
    };
    Play("Draw", "test_stroke_wall");
    Run("wait 0.5");
    ASSERT_TRUE(shadow());
    EXPECT_TRUE(shadow()->IsEnabled());
    const Rect under = shadow()->Bounds();
    const Vector2 feet = FirstShooter().transform->Position();
    // The shooter's position is taken as its feet. With feet at y = 10, the sprite has to cover y
    // = 9.5 and end below y = 11.
    EXPECT_TRUE(under.Contains(feet + Vector2(0, -0.5f))) << "it lies under the feet";
    EXPECT_LT(under.YMax(), feet.y + 1) << "and not over the legs";

    FirstShooter().ApplyRagdoll();
    Run("wait 0.5");
    // The shadow is still found after the fall; it is its renderer that is switched off.
    EXPECT_FALSE(shadow()->IsEnabled());

    Play("Draw", "test_stroke_wall");
    Run("wait 0.5");
    ASSERT_TRUE(shadow());
    EXPECT_TRUE(shadow()->IsEnabled());
}

TEST_F(ShooterInPlay, TheGlowAtItsFeetGoesWhileAStrokeIsDrawnAndIsBackOnceNothingFlies) {
    // The glow is the shooter colour's idle effect, out of its pool while it shows.
    const auto glows = [] {
        const std::string key = IngameData::Settings().shooterSkinsSettings->FindIdleFxsKey(FirstShooter().ColorType());
        int shown = 0;
        for (const EffectHandler* effect : Scene::Get().FindAll<EffectHandler>()) {
            // The name only has to contain the key. An effect that is back in its pool is not
            // counted, even if the scene still lists it.
            if (!effect->InPool() && effect->Name().find(key) != std::string::npos) ++shown;
        }
        return shown;
    };
    // The second stage of level 2, where the archer stands on a ledge at (-42, 36).
    Play("Draw", "draw_004");
    ASSERT_EQ(glows(), 1);

    // A line over the corner of the archer's own ledge: the arrow breaks on it, and the glow is back after it.
    Down({-35, 42});
    for (const Vector2& point : {Vector2(-31.5f, 42), Vector2(-14, 22.2f)}) Glide(point);
    // The finger is still down here, half way through the stroke. After Up() the same count would
    // speak of the flight and not of the drawing.
    EXPECT_EQ(glows(), 0) << "it goes while the stroke is drawn";
    for (const Vector2& point :
         {Vector2(-21, -4.7f), Vector2(-22.2f, -33.8f), Vector2(-7, -51.3f), Vector2(30.3f, -58.3f)})
        Glide(point);
    Up();
    Run("wait 3");
    // The state is checked before the glow, because a count taken in a level that was won would
    // say nothing about a miss.
    EXPECT_EQ(LevelNow().At("state").AsString(), "Playing") << "the shot missed";
    EXPECT_EQ(glows(), 1) << "a missed shot that has come to rest leaves the glow asking for the next stroke";

    // A stroke that never leaves the archer fires nothing, and nothing will come to rest to bring the glow back.
    Stroke({{-42, 44}, {-40, 45}, {-38, 44}});
    Run("wait 1");
    // With no projectile in the level, the glow's return must come from the stroke itself and not
    // from a shot that came to rest.
    EXPECT_EQ(LevelNow().At("projectiles").AsArray().size(), 0u);
    EXPECT_EQ(glows(), 1);
}

TEST_F(ShooterInPlay, InTheMenuItAnswersTapsChangesItsBodyAndNeverShoots) {
    Play("Draw", "test_stroke_wall");
    // The level goes before the menu scene is loaded, and FirstShooter() gives the menu's shooter
    // from then on. A reference to the level's shooter must not be kept across this.
    LevelsManager::Instance()->UnloadLevel();
    Ui::UiScreenManager::Instance()->HideAll(true);
    LevelsManager::Instance()->LoadScene(GameMode::Draw, GameMode::MenuScene);
    // The body type is changed before the outfit is put on, since the shooter must take it over
    // with the outfit. The loop needs references; copies would leave the settings as they were.
    for (ShooterSkinsSettings::Data& outfit : IngameData::Settings().shooterSkinsSettings->skinsData) {
        if (outfit.type == ShooterSkinType::Shark) outfit.skeletonType = SkinSkeletonType::Fat;
    }
    Player().SetCurrentSkin(ShooterSkinType::Shark);
    EXPECT_EQ(FirstShooter().GetSkinSkeletonType(), SkinSkeletonType::Fat);
    Run("wait 2");
    EXPECT_EQ(Clip(), "bow_idle");

    const Vector2 head = FirstShooter().CenterPosition();
    // The stroke is about 28 units long, yet in the menu it has to count as a tap and leave a
    // drawn path of length 0.
    Stroke({head, head + Vector2(12, 25)});
    EXPECT_THAT(Clip(), testing::AnyOf("bow_tap", testing::StartsWith("dance_")));
    EXPECT_EQ(FirstShooter().DrawingPathDistance(), 0);
    // The answer to the tap has to play out and give way to the idle clip within this time.
    Run("wait 7");
    EXPECT_EQ(Clip(), "bow_idle");
}

TEST_F(ShooterInPlay, AnOutfitsEffectsSurviveRedrawsOnTheSameBones) {
    Play("Draw", "test_stroke_wall");
    Player().SetCurrentSkin(ShooterSkinType::Ghost);
    const Ref<SkeletonAnimation> body = FirstShooter().GetSkeletonAnimation();
    // Counted once the outfit is on. A redraw that added followers without giving up the old ones
    // would raise the number over the three strokes.
    const std::size_t followers = body->GetComponentsInChildren<BoneFollower>().size();
    for (int stroke = 0; stroke < 3; ++stroke) Stroke({{-38, -56}, {-37, -55}});
    EXPECT_EQ(body->GetComponentsInChildren<BoneFollower>().size(), followers);
    // An equal number of followers does not prove that the effects are still there, so they are
    // counted too: three for this outfit.
    EXPECT_EQ(body->GetComponentsInChildren<EffectHandler>().size(), 3u);
}

TEST_F(ShooterInPlay, TheAmmoRowFollowsTheShotsAndAStageShowsTheShootersOwnCount) {
    Play("BoltreachLegacySniper", "test_aim_sniper");
    Run("wait 0.5");
    EXPECT_THAT(FullIcons(), testing::ElementsAre(true, true));
    // Letting go fires one of the two shots, and the row empties from its end.
    AimAt({-38, 40});
    Run("wait 0.5");
    EXPECT_THAT(FullIcons(), testing::ElementsAre(true, false));

    // The count is set before the event is raised, so that 4 is there to be read when the stage is
    // shown. The row also has to grow from two icons to four.
    FirstShooter().SetWeaponProjectiles(4);
    GameServices::Instance()->LevelControllerService()->Stage()->OnFinishChangeStage.Raise();
    Run("wait 0.5");
    EXPECT_THAT(FullIcons(), testing::ElementsAre(true, true, true, true));
}

TEST_F(ShooterInPlay, APathIsFlownWithoutDoublingBackAndErasedInProportionToItsLength) {
    Play("Draw", "test_stroke_wall");
    const auto drawer = Make<TrajectoryDrawer>(ShooterColorType::Red, IngameData::Settings().trajectoryDrawSettings);
    drawer->Initialize(LevelsManager::Instance()->GetLevel()->transform, WeaponType::Sniper);
    drawer->StartDrawing({0, 0});
    // The finger goes on to 400 and the stroke then ends at 300, so the last 100 units have to be
    // cut off. Otherwise the path would run to 400 and turn back.
    for (const float x : {0.0f, 150.0f, 300.0f, 400.0f}) drawer->DrawShotDirection({0, 0}, {x, 0});
    drawer->EndDrawShotDirection({0, 0}, {300, 0});
    EXPECT_FLOAT_EQ(drawer->PathDistance(), 300) << "cut back to the point that it ended on";
    const std::vector<Vector2> path = drawer->CurrentProjectileTrajectory();
    // Equal neighbours count as sorted, so this allows a repeated point but none that lies behind
    // the one before it.
    EXPECT_TRUE(std::ranges::is_sorted(path, {}, [](Vector2 point) { return point.x; }));

    // About 200 points, of the 500 that take 2.5 s.
    drawer->ClearDraw(false);
    // 200 points at 500 in 2.5 s take 1 s. After 0.9 s the length must still be the full 300, and
    // after 1.1 s it must be 0.
    Run("wait 0.9");
    EXPECT_FLOAT_EQ(drawer->PathDistance(), 300);
    Run("wait 0.2");
    EXPECT_EQ(drawer->PathDistance(), 0);

    // A stroke that starts while a path fades ends the fade there, so that it cannot wipe the new path later.
    for (const float x : {0.0f, 300.0f}) drawer->DrawShotDirection({0, 0}, {x, 0});
    drawer->ClearDraw(false);
    // The fade is broken off with about 0.7 s left to run. The wait of 1.5 s further down reaches
    // well past its old end, so a fade that lived on would show there as a lost path.
    Run("wait 0.3");
    drawer->StartDrawing({0, 0});
    EXPECT_EQ(drawer->PathDistance(), 0);
    for (const float x : {0.0f, 100.0f}) drawer->DrawShotDirection({0, 0}, {x, 0});
    drawer->EndDrawShotDirection({0, 0}, {100, 0});
    Run("wait 1.5");
    EXPECT_FLOAT_EQ(drawer->PathDistance(), 100);
    EXPECT_EQ(drawer->CurrentProjectileTrajectory().back(), Vector2(100, 0));
    drawer->Deinitialize();
}

TEST_F(ShooterInPlay, AShortPathIsFlownOnceAndForwardFromItsFirstPointToItsLast) {
    Play("Draw", "test_stroke_wall");
    const auto drawer = Make<TrajectoryDrawer>(ShooterColorType::Red, IngameData::Settings().trajectoryDrawSettings);
    drawer->Initialize(LevelsManager::Instance()->GetLevel()->transform, WeaponType::Sniper);
    // From two points a hair apart to paths whose smoothed points no longer all fit in its tapering ends.
    const std::vector<float> strokes[] = {{0, 0.1f}, {0, 1}, {0, 2}, {0, 1.5f, 3}, {0, 2, 4.5f}, {0, 3, 6}, {0, 4, 9}};
    for (const std::vector<float>& stroke : strokes) {
        SCOPED_TRACE(stroke.back());
        // One drawer serves all the strokes, so each start must also drop the path before it, or
        // the front and back points would be wrong.
        drawer->StartDrawing({0, 0});
        for (const float x : stroke) drawer->DrawShotDirection({0, 0}, {x, 0});
        drawer->EndDrawShotDirection({0, 0}, {stroke.back(), 0});
        const std::vector<Vector2> path = drawer->CurrentProjectileTrajectory();
        ASSERT_GE(path.size(), 2u);
        EXPECT_EQ(path.front(), Vector2(0, 0));
        EXPECT_EQ(path.back(), Vector2(stroke.back(), 0));
        // The search gives the first pair that does not advance, or the end if there is none, so
        // the difference equals the size only for a strictly rising path. On a failure it is the
        // index where the path stalls or turns back.
        const auto back = std::ranges::adjacent_find(path, [](Vector2 from, Vector2 to) { return to.x <= from.x; });
        EXPECT_EQ(back - path.begin(), std::ssize(path)) << "each point once, in the order drawn";
    }
    drawer->Deinitialize();
}

TEST_F(ShooterInPlay, AReloadThatIsStartedOverCallsOnlyItsLastCallback) {
    Play("BoltreachLegacyShotgun", "test_aim_shotgun");
    // The callbacks share ownership of the string, so it lives for as long as either of them does.
    const auto calls = std::make_shared<std::string>();
    const auto reload = Make<WeaponReload>(1);
    reload->ReloadWeapon([calls] { *calls += "first"; });
    // The reload takes 1 s and is started over at 0.6 s, so it ends at 1.6 s. At 1.2 s the first
    // one would be over but the second is still running; at 1.8 s both are past.
    Run("wait 0.6");
    reload->ReloadWeapon([calls] { *calls += "second"; });
    Run("wait 0.6");
    EXPECT_TRUE(reload->IsReloadingNow());
    Run("wait 0.6");
    EXPECT_FALSE(reload->IsReloadingNow());
    EXPECT_EQ(*calls, "second");
    // Both starts are heard, although only one callback runs.
    EXPECT_THAT(Events("sound"), testing::Contains("ShotGun_reload").Times(2));
}

}  // namespace

}  // namespace Inkvale
