/*
 * Checks the colour rules as plain questions and answers, without letting anything collide. Arrows
 * and rockets of several colours are fired into the open, three figures are picked from the range,
 * and ColorTypesSolutions is asked about pairs of them. The answers are worked out while the table
 * is being built, and a loop then compares each with what is expected. No frame runs in between,
 * so nothing can hit, break or leave play before it has been judged.
 */
#include "shooting/ColorTypesSolutions.h"
#include "shooting/projectiles/RangeTest.h"

namespace Inkvale {
namespace {

using ColorRules = RangeTest;
using enum ShooterColorType;

TEST_F(ColorRules, DecideWhatAProjectileDoesToWhatItMeets) {
    Open("test_range");
    // Apart and in the open, and judged before any of them has moved.
    float x = -60;
    const auto fire = [&x](ProjectileType type, WeaponType weapon, ShooterColorType color) {
        // Moved on before each shot, so the six stand at x -45, -30, -15, 0, 15 and 30, too far
        // apart to touch.
        x += 15;
        return Fire(type, weapon, {{x, 80}, {x, 90}}, color);
    };
    const Ref<Projectile> redArrow = fire(ProjectileType::Arrow, WeaponType::Sniper, Red);
    const Ref<Projectile> otherRedArrow = fire(ProjectileType::Arrow, WeaponType::Sniper, Red);
    const Ref<Projectile> blueArrow = fire(ProjectileType::Arrow, WeaponType::Sniper, Blue);
    const Ref<Projectile> redRocket = fire(ProjectileType::BossRocket, WeaponType::BossLauncher, Red);
    const Ref<Projectile> blueRocket = fire(ProjectileType::BossRocket, WeaponType::BossLauncher, Blue);
    const Ref<Projectile> petRocket = fire(ProjectileType::PetRocket, WeaponType::Pet, Default);
    const Ref<LevelTarget> red = FigureAt(-18);
    const Ref<LevelTarget> blue = FigureAt(30);
    const Ref<LevelTarget> shooter = FigureAt(-48);
    // The rules below mean nothing unless these two figures have the colours they are named for,
    // so the test stops here if they do not.
    ASSERT_EQ(red->ColorType(), Red);
    ASSERT_EQ(blue->ColorType(), Blue);

    // Colour alone does not decide: a red rocket of the boss spares a red enemy, and a red arrow
    // sets off that rocket where it would pass another red arrow. Pairs of unlike projectiles are
    // asked about in both orders, since a collision may name either one first.
    const struct {
        const char* rule;
        bool answer;
        bool expected;
    } cases[] = {
        {"a red arrow hits a red enemy", ColorTypesSolutions::CanHitEnemy(redArrow, red), true},
        {"but not a blue one", ColorTypesSolutions::CanHitEnemy(redArrow, blue), false},
        {"a pet's rocket hits any enemy", ColorTypesSolutions::CanHitEnemy(petRocket, blue), true},
        {"a boss's rocket hits none", ColorTypesSolutions::CanHitEnemy(redRocket, red), false},
        {"arrows of two colours break", ColorTypesSolutions::ShouldSmashProjectiles(redArrow, blueArrow), true},
        {"arrows of one colour do not", ColorTypesSolutions::ShouldSmashProjectiles(redArrow, otherRedArrow), false},
        {"nor on a rocket", ColorTypesSolutions::ShouldSmashProjectiles(blueArrow, redRocket), false},
        {"nor does a rocket on an arrow", ColorTypesSolutions::ShouldSmashProjectiles(redRocket, blueArrow), false},
        {"an arrow sets off a rocket of its colour", ColorTypesSolutions::ShouldExplodeProjectiles(redArrow, redRocket),
         true},
        {"either way round", ColorTypesSolutions::ShouldExplodeProjectiles(redRocket, redArrow), true},
        {"not one of another", ColorTypesSolutions::ShouldExplodeProjectiles(redArrow, blueRocket), false},
        {"two arrows never explode", ColorTypesSolutions::ShouldExplodeProjectiles(redArrow, otherRedArrow), false},
        {"an arrow breaks on an enemy of another colour", ColorTypesSolutions::ShouldSmashProjectile(redArrow, blue),
         true},
        {"not on one of its own", ColorTypesSolutions::ShouldSmashProjectile(redArrow, red), false},
        {"nor on a shooter", ColorTypesSolutions::ShouldSmashProjectile(blueArrow, shooter), false},
        {"an enemy glows for a stroke of its colour", ColorTypesSolutions::ShouldHighlightLevelTarget(red, Red), true},
        {"not for another", ColorTypesSolutions::ShouldHighlightLevelTarget(blue, Red), false},
        {"only a boss destroys an arrow by colour",
         ColorTypesSolutions::ShouldDestroyProjectileOnCollision(red, Red) ||
             ColorTypesSolutions::ShouldDestroyProjectileOnCollision(nullptr, Red),
         false},
    };
    // A failed expectation does not end the loop, so one run shows each rule that is broken, by
    // its own words.
    for (const auto& [rule, answer, expected] : cases) EXPECT_EQ(answer, expected) << rule;
    for (Projectile* projectile : {redArrow, otherRedArrow, blueArrow, redRocket, blueRocket, petRocket})
        projectile->Destroy();
}

}  // namespace
}  // namespace Inkvale
