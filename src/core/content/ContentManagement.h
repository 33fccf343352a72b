#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/enums/CustomTemplateType.h"
#include "core/enums/GameMode.h"
#include "core/enums/ShooterColorType.h"
#include "core/enums/WeaponType.h"
#include "engine/scene/SceneObject.h"

namespace Inkvale {

class ComponentPool;
class ContentStorage;
class CornerGraphic;
class GravitygunAimVfx;
class LevelObject;
class LineRenderer;
class MonopolyCurrencyAnnouncer;
class PortalObject;
class Projectile;
class Shooter;
class ShooterAimingDrawer;
class ShooterComponent;
class SpeechBubble;
class SpriteRenderer;
class TextLabel;
class TrajectoryDrawer;
class Weapon;
struct CornerInfo;
enum class PortalObjectType;
enum class ProjectileType;
template <class Key, class T>
class CommonPoolHelper;

/// Makes the game's objects from the catalogue, fresh or out of a pool. A creator whose template is missing gives null.
/// The layers above give the maker at start-up, whose creators of each feature are in a source file of their own. An
/// event's screens make their own list elements from the same catalogue, through a `TemplateCopies` of their own.
class ContentManagement : public Object {
public:
    /// Makes the factory of a catalogue.
    using Maker = std::shared_ptr<ContentManagement> (*)(ContentStorage* storage);
    static void SetMaker(Maker maker);
    /// Raises when no maker is set.
    static std::shared_ptr<ContentManagement> MakeFor(ContentStorage* storage);

    template <class T>
    static Ref<T> Create(const T* original, Transform* parent) {
        return Instantiate(original, parent);
    }
    static Ref<SceneObject> CreateObject(const SceneObject* original) { return Instantiate(original); }
    static void DestroyObject(SceneObject* object, float time = 0.0f);

    // Levels
    /// Level objects go back through its `PushObject`.
    virtual CommonPoolHelper<int, LevelObject>* PoolHelper() const = 0;
    virtual Ref<LevelObject> CreateLevelObject(int index, Transform* parent) = 0;
    /// The template's own component. Logs an unknown index.
    virtual Ref<LevelObject> FindLevelObject(int index) const = 0;

    // Level objects
    virtual Ref<CornerGraphic> CreateCorner(const CornerInfo& cornerInfo, Transform* parent) = 0;
    virtual void DestroyCorner(CornerGraphic* corner) = 0;
    virtual Ref<SceneObject> CreateRopeSegment(Transform* parent) const = 0;
    virtual Ref<PortalObject> CreatePortalObject(Transform* parent, Vector3 position, float angle,
                                                 PortalObjectType type) const = 0;

    // Announcers; their users push them back to their pools
    virtual Ref<SpeechBubble> CreateSpeechBubble(Transform* parent, Vector3 position) = 0;
    virtual Ref<TextLabel> CreateCurrencyAnnouncer(Vector3 position) = 0;
    virtual Ref<MonopolyCurrencyAnnouncer> CreateCurrencyMonopolyAnnouncer(Transform* parent) = 0;

    // Projectiles
    /// Starts its flight, at `spawnPoint` or else at the first point of the trajectory.
    virtual Ref<Projectile> CreateProjectile(ProjectileType type, WeaponType weaponType,
                                             ShooterColorType shooterColorType, const std::vector<Vector2>& trajectory,
                                             std::optional<Vector3> spawnPoint = std::nullopt) = 0;

    // Shooters
    static WeaponType DeafultWeaponType(GameMode) { return WeaponType::Sniper; }
    virtual std::shared_ptr<Weapon> CreateWeapon(WeaponType type, Transform* weaponTransform,
                                                 Transform* projectilesSpawnRoot, int projectilesCount) const = 0;
    virtual std::shared_ptr<ShooterAimingDrawer> CreateShooterAimDrawer(WeaponType type, Shooter* shooter) const = 0;
    virtual std::shared_ptr<TrajectoryDrawer> CreateRocketLaunchAimDrawer(ShooterColorType rocketColorType) const = 0;
    virtual std::shared_ptr<ShooterComponent> CreateShooterVfxComponent(WeaponType type) const = 0;
    virtual Ref<SpriteRenderer> CreateShooterScope(Transform* parent, WeaponType weaponType) const = 0;
    virtual Ref<GravitygunAimVfx> CreateGravyShotLineRenderer(Transform* parent) const = 0;
    virtual Ref<LineRenderer> CreateShotLineRenderer(Transform* parent) const = 0;
    virtual Ref<LineRenderer> CreateShotDirectLineRenderer(Transform* parent) const = 0;
    virtual Ref<LineRenderer> CreateDefaultLineRenderer(Transform* parent) const = 0;
    virtual Ref<SceneObject> CreateTrajectoryDot(Transform* parent) const = 0;
};

}  // namespace Inkvale
