/*
 * Checks how the game's content is made and pooled: level objects, projectiles, the catalogue's
 * check for duplicates and the stretching of a line effect. The tests that need templates boot the
 * game first, and two of them take their objects from the factory behind Content::Management().
 * Whether something was reused is told by comparing references.
 */
#include "app/GameTest.h"
#include "core/content/Content.h"
#include "core/enums/ProjectileType.h"
#include "core/pool/CommonPoolHelper.h"
#include "engine/particles/ParticleSystem.h"
#include "foundation/effects/EffectHandler.h"
#include "levels/model/LevelObject.h"
#include "presentation/lines/LineFx.h"
#include "shooting/projectiles/Projectile.h"

namespace Inkvale {

namespace {

using ContentTest = GameTest;

TEST_F(ContentTest, APooledLevelObjectIsReusedAndAnUnknownOneGivesNothing) {
    Boot();
    Run("wait 1");
    ContentManagement& factory = *Content::Management();
    const int index = Content::Storage()->FindLevelObjectItem("Laser")->Index;
    const Ref<SceneObject> parent = SceneObject::Create("Parent");
    parent->transform->SetLocalScale(2.0f);

    const Ref<LevelObject> object = factory.CreateLevelObject(index, parent->transform);
    // What is created must be a copy, never the template that the lookup gives.
    EXPECT_NE(object, factory.FindLevelObject(index));
    // The scale in the world is the parent's 2 times the object's own 1.
    EXPECT_EQ(object->transform->LossyScale(), Vector3(2.0f));
    factory.PoolHelper()->PushObject(object);
    EXPECT_FALSE(object->sceneObject->IsActiveSelf());
    // The object just pushed is handed out again, here without a parent.
    EXPECT_EQ(factory.CreateLevelObject(index, nullptr), object);
    // An index outside the catalogue gives an empty reference and does not throw.
    EXPECT_FALSE(factory.CreateLevelObject(-1, nullptr));
}

TEST_F(ContentTest, AProjectileStartsWhereItsPathDoesAndWithoutAnyStartIsNotMade) {
    Boot();
    Run("wait 1");
    ContentManagement& factory = *Content::Management();
    const auto create = [&](std::vector<Vector2> path, std::optional<Vector3> spawnPoint) {
        return factory.CreateProjectile(ProjectileType::Arrow, WeaponType::Sniper, ShooterColorType::Red, path,
                                        spawnPoint);
    };
    const Ref<Projectile> first = create({{2, 3}, {5, 6}}, std::nullopt);
    ASSERT_TRUE(first);
    // With no spawn point the first point of the path is the start, at depth 0.
    EXPECT_EQ(first->transform->Position(), Vector3(2, 3, 0));
    const Ref<Projectile> second = create({}, Vector3(-1, 4, 0));
    ASSERT_TRUE(second);
    // The first projectile was never pushed back, so the pool may not hand it out again.
    EXPECT_NE(second, first);
    EXPECT_EQ(second->transform->Position(), Vector3(-1, 4, 0));
    EXPECT_FALSE(create({}, std::nullopt));
}

TEST_F(ContentTest, TheBakeRefusesACatalogueWithAnIndexOrANameTwice) {
    Boot();
    // The first entry leaves out both index and name. Index 0 therefore clashes with its default,
    // and an entry with index 1 but no name clashes by the name.
    for (const char* second : {R"("Index": 0, "name": "Other")", R"("Index": 1)"}) {
        ContentStorage storage;
        // Doubled braces come out of the format as single ones.
        storage.Read(Json::Parse(fmt::format(R"({{"levelObjects": [{{"Link": "{0}"}}, {{{1}, "Link": "{0}"}}]}})",
                                             "templates/levels/Background", second)));
        storage.OnLoaded();
        EXPECT_THROW(storage.CheckContent(), ContentError) << second;
    }
}

TEST_F(ContentTest, ALineEffectStretchesOnlyItsListedSystems) {
    Boot();
    Run("wait 1");
    LineFx line;
    line.Initialize("FxObjectLaserRay", {1}, {4}, nullptr);
    const Ref<EffectHandler> effect = line.EffectHandlerTransform()->GetComponent<EffectHandler>();
    // At a distance of 10 system 1 is scaled, system 4 has its shape moved to half the distance,
    // and system 0, which is in neither list, stays as it was.
    line.RecalculateDistance(10.0f);
    EXPECT_FLOAT_EQ(effect->ParticleSystems()[0]->transform->LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(effect->ParticleSystems()[1]->transform->LocalScale().x, 0.2f);
    EXPECT_FLOAT_EQ(effect->ParticleSystems()[4]->ShapePosition().x, 5.0f);
    // A second call must do no harm: the effect is still in the pool afterwards.
    for (int i = 0; i < 2; ++i) line.Deinitialize();
    EXPECT_TRUE(effect->InPool());
}

}  // namespace

}  // namespace Inkvale
