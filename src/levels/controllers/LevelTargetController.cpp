#include "levels/controllers/LevelTargetController.h"

#include "foundation/diagnostics/CustomDebug.h"
#include "levels/controllers/field/CommonFieldCheckRule.h"
#include "levels/controllers/field/CommonLeftObjectHandler.h"
#include "levels/environment/LevelProgressObserver.h"
#include "levels/extensions/LevelTargetTypeExtension.h"
#include "shooting/shooter/Shooter.h"
#include "targets/LevelEnemy.h"
#include "targets/LevelHostage.h"
#include "targets/boss/EnemyBossBase.h"

namespace Inkvale {
namespace {

template <class T>
bool Implements(LevelTarget* target, std::string_view className) {
    if (dynamic_cast<T*>(target) != nullptr) return true;
    CustomDebug::LogErrorFormat("Error. Type is {0}, but not implement {1} class.", target->Type(), className);
    return false;
}

bool IsOfItsType(LevelTarget* target) {
    switch (target->Type()) {
        case LevelTargetType::Shooter: return Implements<Shooter>(target, "Shooter");
        case LevelTargetType::Boss: return Implements<EnemyBossBase>(target, "EnemyBossBase");
        case LevelTargetType::Hostage: return Implements<LevelHostage>(target, "LevelHostage");
        case LevelTargetType::Enemy: return Implements<LevelEnemy>(target, "LevelEnemy");
        default: CustomDebug::LogError("Wrong level target added."); return false;
    }
}

}  // namespace

LevelTargetController::LevelTargetController()
    : fieldCheckRule(
          std::make_shared<CommonFieldCheckRule>([this](Vector3 position) { return IsOutOfGameZone(position); })),
      leftObjectHandler(std::make_shared<CommonLeftObjectHandler>()) {}

void LevelTargetController::Deinitialize() {
    for (LevelTarget* target : std::vector(allTargets)) {
        if (target != nullptr) Remove(target);
    }
    allTargets.clear();
    shooters.clear();
    enemies.clear();
    LevelObjectsFieldController::Deinitialize();
}

void LevelTargetController::Add(LevelTarget* target) {
    if (!IsOfItsType(target)) return;
    if (auto* shooter = dynamic_cast<Shooter*>(target)) shooters.push_back(shooter);
    if (LevelTargetTypeExtension::IsEnemy(target->Type())) enemies.push_back(target);
    target->OnDefeated.Add(this, &LevelTargetController::Target_OnDefeated);
    target->OnHitted.Add(this, &LevelTargetController::Target_OnHitted);
    target->OnGameFinished.Add(this, &LevelTargetController::Target_OnGameFinished);
    allTargets.push_back(target);
}

void LevelTargetController::Remove(LevelTarget* target) {
    target->OnDefeated.RemoveAll(this);
    target->OnHitted.RemoveAll(this);
    target->OnGameFinished.RemoveAll(this);
    std::erase(allTargets, target);
    std::erase(enemies, target);
    std::erase(shooters, target);
}

bool LevelTargetController::IsAllEnemiesHitted() const {
    return std::ranges::all_of(enemies, [](const LevelTarget* enemy) { return enemy->IsHitted(); });
}

int LevelTargetController::GetAliveEnemiesCount(ShooterColorType colorType) const {
    return static_cast<int>(std::ranges::count_if(
        enemies, [&](const LevelTarget* enemy) { return enemy->ColorType() == colorType && !enemy->IsHitted(); }));
}

int LevelTargetController::GetEnemiesCount(ShooterColorType colorType) const {
    return static_cast<int>(
        std::ranges::count_if(enemies, [&](const LevelTarget* enemy) { return enemy->ColorType() == colorType; }));
}

std::vector<Ref<EnemyBossBase>> LevelTargetController::GetBosses() const {
    std::vector<Ref<EnemyBossBase>> bosses;
    for (const Ref<LevelTarget>& enemy : enemies) {
        if (const Ref<EnemyBossBase> boss = enemy.As<EnemyBossBase>()) bosses.push_back(boss);
    }
    return bosses;
}

void LevelTargetController::MarkFriendlyTargetsImmortal() {
    for (const Ref<LevelTarget>& target : allTargets) {
        if (LevelTargetTypeExtension::IsFriendly(target->Type())) target->SetImmortal(true);
    }
}

void LevelTargetController::IncrementKilledEnemies(LevelTarget* hitTarget) {
    LevelProgressObserver::TriggerKillEnemy(hitTarget);
}

void LevelTargetController::OnCheckGameZone() {
    // A hit may take any number of figures off the list.
    for (std::size_t i = allTargets.size(); i-- > 0;) {
        LevelTarget* target = i < allTargets.size() ? allTargets[i].Get() : nullptr;
        if (target != nullptr && fieldCheckRule->IsMatching(target)) leftObjectHandler->HandleLeftTarget(target);
    }
}

void LevelTargetController::Target_OnDefeated(LevelTarget* target) {
    if (target->Type() == LevelTargetType::Enemy) IncrementKilledEnemies(target);
    OnTargetHitted.Raise(target->Type());
}

void LevelTargetController::Target_OnHitted(LevelTarget* target) {
    leftObjectHandler->HandleKilledTarget(target);
}

void LevelTargetController::Target_OnGameFinished(LevelObject* object) {
    Remove(static_cast<LevelTarget*>(object));
}

}  // namespace Inkvale
