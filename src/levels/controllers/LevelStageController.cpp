#include "levels/controllers/LevelStageController.h"

#include "core/level/GameModeExtension.h"
#include "core/level/ILevelEnvironment.h"
#include "core/services/GameServices.h"
#include "core/settings/IngameData.h"
#include "engine/base/ClassWide.h"
#include "engine/physics/Physics2D.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "foundation/scheduling/Scheduler.h"
#include "levels/camera/IngameCamera.h"
#include "levels/data/LevelBodyData.h"
#include "levels/data/LevelHeader.h"
#include "presentation/input/TouchManager.h"
#include "shooting/shooter/Shooter.h"
#include "targets/boss/BossLevelSettings.h"
#include "targets/boss/stages/StageLevelTargetComponent.h"

namespace Inkvale {
namespace {

struct StageCounters {
    int count = 0;
    int current = 0;
};

const StageLevelObjectData* FindStageData(const LevelObject& object, int stage) {
    const LevelObjectData* record = object.CurrentData();
    return record != nullptr && stage >= 0 && stage < std::ssize(record->stageData) ? &record->stageData[stage]
                                                                                    : nullptr;
}

bool HasFallenBy(const LevelObjectData& record, int stage) {
    const auto fall = std::ranges::find(record.stageData, true, &StageLevelObjectData::isFreeFall);
    return fall != record.stageData.end() && fall - record.stageData.begin() <= stage;
}

void ShakeForFallingObjects() {
    IngameCamera::Instance()->Shake(IngameData::Settings().cameraShakeSettings->objectsFreeFall, true);
}

}  // namespace

int LevelStageController::StagesCount() {
    return ClassWide<StageCounters>().count;
}

int LevelStageController::CurrentStageIndex() {
    return ClassWide<StageCounters>().current;
}

void LevelStageController::Initialize() {
    const LevelContext& context = *GameServices::Instance()->LevelEnvironment()->Context();
    isBossLevel = context.isBossLevel;
    gameMode = context.mode;
    if (!isBossLevel) return;
    ClassWide<StageCounters>().current = 0;
    StageLevelTargetComponent::OnShouldChangeStage.AddOnce(this,
                                                           &LevelStageController::StageTarget_OnShouldChangeStage);
}

void LevelStageController::Deinitialize() {
    StageLevelTargetComponent::OnShouldChangeStage.RemoveAll(this);
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
    UnlockTouches();
    levelData = nullptr;
}

void LevelStageController::ReturnToInitialState() {
    if (isBossLevel) ReturnToStage(CurrentStageIndex());
}

void LevelStageController::SetupLevelHeader(const LevelHeader* header) {
    levelHeader = header;
    ClassWide<StageCounters>().count = header->stagesCount;
}

void LevelStageController::ApplyStage(int stage) {
    if (levelObjects == nullptr || levelData == nullptr)
        return CustomDebug::LogError("Data not set for LevelStageController");
    ClassWide<StageCounters>().current = stage;

    const BossLevelSettings& settings = *IngameData::Settings().bossLevelSettings;
    float delay = settings.delayBetweenStages;
    bool isAnythingFalling = false;
    for (const Ref<LevelObject>& object : std::vector(*levelObjects)) {
        const StageLevelObjectData* item = FindStageData(*object, stage);
        if (item == nullptr) {
            Log::Warning("equalData is incorrect for {}", object->Name());
            continue;
        }
        if (stage < object->CurrentData()->createdStageIndex) {
            object->PrepareForAppear(*item);
        } else if (item->isFreeFall) {
            object->FreeFallObject(false);
            isAnythingFalling = true;
        } else if (object->IsPrepareForCome()) {
            delay =
                std::max(delay, object->ComeDuration(item->position, item->comeVelocity) + settings.objectsComeDelay);
            object->ComeObject(*item, stage == 0);
        }
        object->StartStageChange(*item, stage);
    }

    IScheduler& scheduler = *Scheduler::Instance();
    scheduler.UnscheduleMethod(this, &LevelStageController::UnlockTouches);
    scheduler.CallMethodWithDelay(this, &LevelStageController::UnlockTouches,
                                  delay + settings.additionalShooterAllowShootDelay);
    scheduler.CallMethodWithDelay(
        this, [this, stage] { FinishStageChange(stage); }, stage == 0 ? 0 : delay);
    if (isAnythingFalling)
        scheduler.CallMethodWithDelay(
            this, [] { ShakeForFallingObjects(); }, settings.objectFreeFallDelay);
    areTouchesLocked = true;
    TouchManager::Instance()->SetEnabled(false);
    OnStartChangeStage.Raise();
}

void LevelStageController::ReturnToStage(int stage) {
    if (levelObjects == nullptr || levelData == nullptr) return;
    OnShouldCreateObjects.Raise(MissingRecords(stage));
    for (const Ref<LevelObject>& object : std::vector(*levelObjects)) {
        const StageLevelObjectData* item = FindStageData(*object, stage);
        if (item == nullptr) continue;
        if (stage < object->CurrentData()->createdStageIndex) {
            object->PrepareForAppear(*item);
        } else if (item->isFreeFall) {
            object->SetupMaxGameZonePositionY();
        } else if (object->IsPrepareForCome()) {
            object->ComeObject(*item, true);
        }
        object->ReturnToStage(*item, stage);
    }
    Physics2D::SyncTransforms();
}

void LevelStageController::FinishStageChange(int stage) {
    Physics2D::SyncTransforms();
    const std::vector<int>& ammunition = levelHeader->stageProjectilesCount;
    const bool refills = GameModeExtension::IsBoltreachLiveOps(gameMode) && stage < std::ssize(ammunition);
    for (const Ref<LevelObject>& object : std::vector(*levelObjects)) {
        if (!object) continue;
        if (const Ref<Shooter> shooter = object.As<Shooter>(); shooter && refills)
            shooter->SetWeaponProjectiles(ammunition[stage]);
        object->FinishStageChange(stage);
    }
    OnFinishChangeStage.Raise();
}

void LevelStageController::UnlockTouches() {
    if (std::exchange(areTouchesLocked, false)) TouchManager::Instance()->SetEnabled(true);
}

std::vector<const LevelObjectData*> LevelStageController::MissingRecords(int stage) const {
    std::vector<const LevelObjectData*> missing;
    for (const LevelObjectData& record : levelData->levelObjectsData) {
        const bool exists =
            std::ranges::any_of(*levelObjects, [&](const LevelObject* object) { return object->EqualData(&record); });
        if (!exists && !HasFallenBy(record, stage)) missing.push_back(&record);
    }
    return missing;
}

}  // namespace Inkvale
