#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/enums/CustomTemplateType.h"
#include "core/enums/GameMode.h"
#include "core/enums/ShooterColorType.h"
#include "core/enums/WeaponType.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/SceneObject.h"
#include "foundation/assets/AssetLink.h"

namespace Inkvale {

class Button;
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
class UiSeasonEventLevelElement;
class UiSeasonEventRewardElement;
class UiLeagueLeaderBoardElement;
class Weapon;
struct CornerInfo;
enum class PortalObjectType;
enum class ProjectileType;
enum class SeasonEventRewardType;
template <class Key, class T>
class CommonPoolHelper;

/// Makes the game's objects from the catalogue, fresh or out of a pool. A creator whose template is missing gives null.
/// The creators of each feature are in a source file of their own.
class ContentManagement final : public Object {
public:
    explicit ContentManagement(ContentStorage* storage);

    template <class T>
    static Ref<T> Create(const T* original, Transform* parent) {
        return Instantiate(original, parent);
    }
    static Ref<SceneObject> CreateObject(const SceneObject* original) { return Instantiate(original); }
    static void DestroyObject(SceneObject* object, float time = 0.0f);

    // Levels
    /// Level objects go back through its `PushObject`.
    CommonPoolHelper<int, LevelObject>* PoolHelper() const { return poolHelper.get(); }
    Ref<LevelObject> CreateLevelObject(int index, Transform* parent);
    /// The template's own component. Logs an unknown index.
    Ref<LevelObject> FindLevelObject(int index) const;

    // Level objects
    Ref<CornerGraphic> CreateCorner(const CornerInfo& cornerInfo, Transform* parent);
    void DestroyCorner(CornerGraphic* corner);
    Ref<SceneObject> CreateRopeSegment(Transform* parent) const;
    Ref<PortalObject> CreatePortalObject(Transform* parent, Vector3 position, float angle, PortalObjectType type) const;

    // Announcers; their users push them back to their pools
    Ref<SpeechBubble> CreateSpeechBubble(Transform* parent, Vector3 position);
    Ref<TextLabel> CreateCurrencyAnnouncer(Vector3 position);
    Ref<MonopolyCurrencyAnnouncer> CreateCurrencyMonopolyAnnouncer(Transform* parent);

    // Projectiles
    /// Starts its flight, at `spawnPoint` or else at the first point of the trajectory.
    Ref<Projectile> CreateProjectile(ProjectileType type, WeaponType weaponType, ShooterColorType shooterColorType,
                                     const std::vector<Vector2>& trajectory,
                                     std::optional<Vector3> spawnPoint = std::nullopt);

    // Shooters
    static WeaponType DeafultWeaponType(GameMode) { return WeaponType::Sniper; }
    std::shared_ptr<Weapon> CreateWeapon(WeaponType type, Transform* weaponTransform, Transform* projectilesSpawnRoot,
                                         int projectilesCount) const;
    std::shared_ptr<ShooterAimingDrawer> CreateShooterAimDrawer(WeaponType type, Shooter* shooter) const;
    std::shared_ptr<TrajectoryDrawer> CreateRocketLaunchAimDrawer(ShooterColorType rocketColorType) const;
    std::shared_ptr<ShooterComponent> CreateShooterVfxComponent(WeaponType type) const;
    Ref<SpriteRenderer> CreateShooterScope(Transform* parent, WeaponType weaponType) const;
    Ref<GravitygunAimVfx> CreateGravyShotLineRenderer(Transform* parent) const;
    Ref<LineRenderer> CreateShotLineRenderer(Transform* parent) const;
    Ref<LineRenderer> CreateShotDirectLineRenderer(Transform* parent) const;
    Ref<LineRenderer> CreateDefaultLineRenderer(Transform* parent) const;
    Ref<SceneObject> CreateTrajectoryDot(Transform* parent) const;

    // Screens
    Ref<Button> CreateMansionLock(Transform* parent) const;
    /// The season track's cells, out of the pool of their row, made the first sibling of `parent`.
    Ref<UiSeasonEventRewardElement> CreateUiSeasonEventRewardElement(SeasonEventRewardType row, Transform* parent);
    void DestroyUiSeasonEventRewardElement(UiSeasonEventRewardElement* element);
    Ref<UiSeasonEventLevelElement> CreateUiSeasonEventLevelElement(Transform* parent);
    void DestroyUiSeasonEventLevelElement(UiSeasonEventLevelElement* element);

    // League
    /// A board's row, out of the pool; it goes back through `PushUiLeagueLeaderBoardElement`.
    Ref<UiLeagueLeaderBoardElement> CreateUiLeagueLeaderBoardElement(Transform* parent);
    static void PushUiLeagueLeaderBoardElement(UiLeagueLeaderBoardElement* element);
    /// An end screen's row, made afresh; it goes with its screen.
    Ref<UiLeagueLeaderBoardElement> CreateUiLeagueEndElement(Transform* parent) const;

private:
    /// A fresh copy of the template of that kind.
    Ref<SceneObject> CreateCopy(CustomTemplateType type, Transform* parent) const;
    template <class T>
    Ref<T> CreateCopy(CustomTemplateType type, Transform* parent) const {
        const Ref<SceneObject> copy = CreateCopy(type, parent);
        return copy ? copy->GetComponent<T>() : nullptr;
    }

    /// The pool of a template's component `T`, made on first use with one copy; null without such a template.
    template <class T>
    ComponentPool* PoolOf(CustomTemplateType type) {
        Ref<ComponentPool>& pool = templatePools[type];
        if (!pool.Get()) {
            if (const Ref<SceneObject> original = TemplateOf(type)) BindPool(pool, original->GetComponent<T>());
        }
        return pool.Get();
    }
    /// A copy out of that pool: active, and without a parent.
    template <class T>
    Ref<T> PopCopy(CustomTemplateType type) {
        return dynamic_cast<T*>(Pop(PoolOf<T>(type)));
    }
    Ref<SceneObject> TemplateOf(CustomTemplateType type) const;
    static void BindPool(Ref<ComponentPool>& pool, Component* original);
    static Component* Pop(ComponentPool* pool);

    Ref<ContentStorage> storage;
    std::map<int, AssetLink, std::less<>> pooledLevelObjects;
    std::shared_ptr<CommonPoolHelper<int, LevelObject>> poolHelper;
    OrderedMap<ProjectileType, Ref<ComponentPool>> projectilePools;
    OrderedMap<CustomTemplateType, Ref<ComponentPool>> templatePools;
};

}  // namespace Inkvale
