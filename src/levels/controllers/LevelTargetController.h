/*
 * Holds a level's figures in one list of all and two narrower ones, for shooters and enemies;
 * figures come in through Add and go out through Remove. Hits go out through OnTargetHitted, and a
 * listener such as TargetsEndHandler then asks here whether an enemy is left. The zone check is
 * split in two: a rule says whether a figure has left, and a handler says what becomes of it.
 */
#pragma once

#include <vector>

#include "core/enums/ShooterColorType.h"
#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "levels/controllers/LevelObjectsFieldController.h"
#include "targets/LevelTargetType.h"

namespace Inkvale {

class EnemyBossBase;
class IFieldCheckRule;
class ILeftObjectHandler;
class LevelObject;
class LevelTarget;
class Shooter;

/// The register of the level's figures. It reports each defeat, and counts a ragdoll that leaves the game zone as hit.
class LevelTargetController final : public LevelObjectsFieldController {
public:
    LevelTargetController();

    void Deinitialize() override;

    void Add(LevelTarget* target);
    void Remove(LevelTarget* target);

    /// Bosses count as enemies.
    bool IsAllEnemiesHitted() const;
    // A count of 0 is enough, so this alone does not tell a colour whose enemies are all hit from
    // one that has none.
    bool IsAllEnemiesHitted(ShooterColorType colorType) const { return GetAliveEnemiesCount(colorType) == 0; }
    int GetAliveEnemiesCount(ShooterColorType colorType) const;
    int GetEnemiesCount(ShooterColorType colorType) const;

    /// All in order of registration.
    const std::vector<Ref<LevelTarget>>& GetTargets() const { return allTargets; }
    // The live list, not a copy: do not add or remove shooters while walking it.
    const std::vector<Ref<Shooter>>& GetShooters() const { return shooters; }
    std::vector<Ref<EnemyBossBase>> GetBosses() const;

    void MarkFriendlyTargetsImmortal();
    void IncrementKilledEnemies(LevelTarget* hitTarget);

    // Carries the type, not the figure. TargetsEndHandler calls IsAllEnemiesHitted from inside it,
    // so a hit must already count when this is raised.
    Event<LevelTargetType> OnTargetHitted;

private:
    void OnCheckGameZone() override;
    void Target_OnDefeated(LevelTarget* target);
    void Target_OnHitted(LevelTarget* target);
    void Target_OnGameFinished(LevelObject* object);

    std::vector<Ref<LevelTarget>> allTargets;
    std::vector<Ref<Shooter>> shooters;
    std::vector<Ref<LevelTarget>> enemies;
    std::shared_ptr<IFieldCheckRule> fieldCheckRule;
    std::shared_ptr<ILeftObjectHandler> leftObjectHandler;
};

}  // namespace Inkvale
