#pragma once

#include "app/GameTest.h"
#include "core/content/Content.h"
#include "core/content/ContentManagement.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "levels/Level.h"
#include "levels/LevelsManager.h"
#include "levels/PlacedObjects.h"
#include "objects/physical/PhysicalLevelObject.h"
#include "shooting/projectiles/Projectile.h"

namespace Inkvale {

/// Plays one of the levels "test_objects_*" in the real game.
class ObjectsTest : public GameTest {
protected:
    void Play(const std::string& topic, const std::string& mode = "Draw") {
        if (!driver) Boot();
        Run("level " + mode + " test_objects_" + topic + "\nwait 0.2\nevents");
    }

    /// The level's objects of that class, and of that template if one is named, in the order of their creation.
    template <class T = PhysicalLevelObject>
    static std::vector<Ref<T>> All(std::string_view name = {}) {
        return PlacedObjects::OfClass<T>(name);
    }
    template <class T = PhysicalLevelObject>
    static Ref<T> First(std::string_view name = {}) {
        return All<T>(name).at(0);
    }
    static Vector2 At(const Component* object) { return object->transform->Position(); }

    static void FireArrow(Vector2 from, Vector2 to) {
        Content::Management()->CreateProjectile(ProjectileType::Arrow, WeaponType::Sniper, ShooterColorType::Red,
                                                {from, to});
    }

    /// A stroke that hits nothing, before which the level is rebuilt.
    void Redraw() { Run("draw -45 -61 -56 -50 -60 -40"); }
};

}  // namespace Inkvale
