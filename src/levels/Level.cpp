/*
 * Builds a level from its header and body, keeps its state and takes it down again. Both public
 * load methods fill a LevelDescription for Load, which finds the data, loads the environment,
 * creates the objects and initializes the controllers, ending in Initialized. PlayLevel then leads
 * to Playing, and UnloadLevel to Unloaded. The environment's context tells whether a level is
 * loaded; playing and unloading do nothing without one. Initialize has to run first, since it
 * fetches the services that the rest uses.
 */
#include "levels/Level.h"

#include "core/content/Content.h"
#include "core/content/ContentManagement.h"
#include "core/level/GameModeExtension.h"
#include "core/level/ILevelEnvironment.h"
#include "core/pool/CommonPoolHelper.h"
#include "core/services/GameServices.h"
#include "engine/base/Journal.h"
#include "engine/physics/Physics2D.h"
#include "foundation/diagnostics/CustomDebug.h"
#include "foundation/scheduling/Scheduler.h"
#include "levels/controllers/ILevelControllerService.h"
#include "levels/controllers/LevelPhysicalObjectsController.h"
#include "levels/controllers/LevelStageController.h"
#include "levels/controllers/LevelTargetController.h"
#include "levels/data/LevelBodyData.h"
#include "levels/data/LevelHeader.h"
#include "levels/endhandlers/LevelEndHandlerExtension.h"
#include "levels/finishers/LevelDecisions.h"
#include "levels/loaders/LevelLoaderExtension.h"
#include "levels/model/LevelObject.h"
#include "levels/order/LevelsOrderServiceSelector.h"
#include "levels/repository/HeaderLoaders.h"
#include "levels/repository/LevelsContainer.h"
#include "objects/monolith/LevelObjectMonolith.h"
#include "objects/physical/PhysicalLevelObject.h"
#include "pets/announcers/LevelAnnouncersController.h"
#include "pets/bonus/BonusLevelController.h"
#include "pets/currency/CurrencyLevelObject.h"
#include "pets/currency/CurrencyObjectsLevelController.h"
#include "shooting/input/ShootersBoltreachInputLevelController.h"
#include "shooting/input/ShootersInputLevelController.h"
#include "shooting/shooter/Shooter.h"

namespace Inkvale {
namespace {

/// The two premium offers are staged in the scenes of the plain ones.
GameMode StagedScene(GameMode sceneMode) {
    if (sceneMode == GameMode::PremiumForcemeterScene) return GameMode::ForcemeterScene;
    if (sceneMode == GameMode::PremiumRouletteScene) return GameMode::RouletteScene;
    return sceneMode;
}

/// Where the order has that title; for one that it lacks, where the player stands.
int FindIndexOf(GameMode mode, const std::string& title) {
    const ILevelOrderService* order = LevelsOrderServiceSelector::Select(mode);
    for (int index = 0; index < order->FindLevelsCount(mode); ++index) {
        const std::optional<SublevelData> place = order->FindDataWithoutOverflowCheck(mode, index);
        if (place && place->nameId == title) return index;
    }
    return GameModeExtension::GetCurrentLevelIndex(mode);
}

}  // namespace

void Level::Fields(FieldVisitor& visit) {
    Behaviour::Fields(visit);
    visit("objectsRoot", objectsRoot);
}

void Level::Initialize() {
    levelEnvironment = GameServices::Instance()->LevelEnvironment();
    levelControllerService = GameServices::Instance()->LevelControllerService();
}

void Level::LoadLevel(GameMode gameMode, int levelIndex, bool isEditor, WeaponType weapon, GameMode sceneMode,
                      bool isSublevel) {
    // The scene differs from the requested one only for a premium offer, and that difference sets
    // the flag below: PremiumRouletteScene becomes RouletteScene and gives true, while
    // RouletteScene stays itself and gives false.
    const GameMode scene = StagedScene(sceneMode);
    Load({.mode = gameMode,
          .index = levelIndex,
          .isEditor = isEditor,
          .weaponType = weapon,
          .sceneMode = scene,
          .isPremiumProposalScene = scene != sceneMode,
          .isSublevel = isSublevel},
         LevelHeaderLoaderCreator::CreateLoader(gameMode, scene, isEditor));
}

void Level::LoadLevelByTitle(GameMode gameMode, const std::string& title, bool isSublevel) {
    // For a title outside the order the index is the player's current one, yet the loader still
    // gets the requested title.
    Load({.mode = gameMode, .index = FindIndexOf(gameMode, title), .requestedTitle = title, .isSublevel = isSublevel},
         std::make_shared<TitleHeaderLoader>(title));
}

// The loader decides when play begins. It gets one callback for the tutorial and one for the end
// of loading, so the level need not be Playing when this returns.
void Level::PlayLevel(bool isReloaded) {
    if (!levelEnvironment->Context()) return;
    const Callback<> onTutorialStart{this, [this] { ChangeState(LevelState::Tutorial); }};
    // A screen may finish showing after its level has been lost or left.
    const Callback<> onLoaded{this, [this] {
                                  if (currentState == LevelState::Initialized || currentState == LevelState::Tutorial)
                                      ForcePlay();
                              }};
    LevelLoaderExtension::DefineLoader(onTutorialStart, isReloaded)->LoadLevel(onLoaded);
}

void Level::FinishPlayLevel() {
    if (!levelEnvironment->Context()) return;
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
    // Has to come before UnloadLevel, which makes LevelDecisions forget what it holds.
    LevelDecisions::Finish([this] { ChangeState(LevelState::Finished); });
    UnloadLevel();
}

// Undoes what Load and Build set up. This level stops listening before the controllers are
// deinitialized and the objects finished, so their events can't change its state halfway. Unloaded
// is announced last, after the environment is gone.
void Level::UnloadLevel() {
    if (!levelEnvironment->Context()) return;
    LevelDecisions::Forget();
    if (levelEndHandler) {
        levelEndHandler->Deinitialize();
        levelEndHandler->OnEnded.RemoveAll(this);
        levelEndHandler.reset();
    }
    levelControllerService->Stage()->OnStartChangeStage.RemoveAll(this);
    levelControllerService->Stage()->OnFinishChangeStage.RemoveAll(this);
    levelControllerService->OnLevelStateChanged.RemoveAll(this);
    levelControllerService->Deinitialize();
    ClearObjects(levelObjects);
    levelEnvironment->Unload();
    Linker::ClearSavedLinks();
    ChangeState(LevelState::Unloaded);
}

// Stores the state before raising the event, so a listener that reads CurrentState sees the new
// one. Asking for the state already held announces nothing.
void Level::ChangeState(LevelState newState) {
    if (newState == currentState) return;
    currentState = newState;
    Journal::Record(JournalKind::State, EnumName(newState));
    OnLevelStateChanged.Raise(newState);
}

Ref<LevelObject> Level::CreateObject(const LevelObjectData& data) {
    const Ref<LevelObject> object = Content::Management()->CreateLevelObject(data.index, objectsRoot);
    if (!object) return nullptr;
    object->PreSetData();
    object->SetData(data);
    // The object has its data by now, so controllers never receive an empty one. A shooter also
    // reads the context here, so the environment must be loaded first.
    RegisterObject(object);
    object->OnGameFinished.Add(this, &Level::LevelObject_OnGameFinished);
    levelObjects.push_back(object);
    return object;
}

// Takes the list by value, because UnloadLevel passes levelObjects itself, and finishing an object
// can erase from it. The subscription to OnGameFinished marks an object as still in play; without
// it the object is skipped, so it isn't returned to its pool twice.
void Level::ClearObjects(std::vector<Ref<LevelObject>> toClear) {
    for (const Ref<LevelObject>& object : toClear) {
        // Finishing one object may already have finished another.
        if (!object || !object->OnGameFinished.Contains(this, &Level::LevelObject_OnGameFinished)) continue;
        // Must precede FinishGame: otherwise an OnGameFinished raised there would reach the
        // handler, which pushes the object to the pool as well.
        object->OnGameFinished.Remove(this, &Level::LevelObject_OnGameFinished);
        object->FinishGame();
        Content::Management()->PoolHelper()->PushObject(object);
    }
    std::erase_if(levelObjects, [&](const LevelObject* object) {
        return std::ranges::find(toClear, object, &Ref<LevelObject>::Get) != toClear.end();
    });
}

void Level::Load(LevelDescription level, std::shared_ptr<IHeaderLoader> loader) {
    if (levelEnvironment->Context()) {
        CustomDebug::LogError("Error. Context must be unloaded");
        UnloadLevel();
    }
    headerLoader = std::move(loader);
    const LevelBodyData* data = LoadBody(level);
    // Leaves before the environment, objects and controllers are touched, and without a change to
    // Initialized.
    if (data == nullptr) return Log::Fault("{} has no level that can be loaded", level.mode);

    const LevelHeader& header = *headerLoader->LoadedHeader();
    // A playable level takes its weapon from the header; a scene keeps the one it was asked for.
    // The description must be complete before LoadEnvironment receives it.
    if (level.sceneMode == GameMode::None) level.weaponType = header.weaponType;
    level.levelType = header.levelType;
    level.projectilesCount = header.projectilesCount;
    levelEnvironment->LoadEnvironment(level, *data);
    Build(header, *data);

    // Follows Build, so the controllers already hold the level's objects when they are
    // initialized.
    levelControllerService->Initialize();
    levelControllerService->OnLevelStateChanged.Add(this, &Level::ChangeState);
    levelControllerService->Stage()->OnStartChangeStage.Add(this, &Level::Stage_OnStartChangeStage);
    // Returns the level to Playing after the StageChanging that the start of the change brought.
    levelControllerService->Stage()->OnFinishChangeStage.Add(this, &Level::ForcePlay);
    ChangeState(LevelState::Initialized);
}

const LevelBodyData* Level::LoadBody(const LevelDescription& level) {
    const LevelHeader* header = headerLoader->LoadHeader(level.mode, level.index, level.sceneMode, level.weaponType);
    if (const LevelBodyData* data = LevelsContainer::GetLevelData(header)) return data;

    // The first Simple level of the mode that has a body stands in. Its own loader replaces the
    // old one and loads its header at once, because Load reads LoadedHeader next. The description
    // keeps the index first asked for.
    for (const LevelHeader* other : LevelsContainer::GetHeaders(level.mode)) {
        if (other->levelType != LevelType::Simple) continue;
        if (const LevelBodyData* data = LevelsContainer::GetLevelData(other)) {
            headerLoader = std::make_shared<TitleHeaderLoader>(other->title);
            headerLoader->LoadHeader(level.mode, level.index, level.sceneMode, level.weaponType);
            return data;
        }
    }
    return nullptr;
}

void Level::Build(const LevelHeader& header, const LevelBodyData& data) {
    for (const LevelObjectData& record : data.levelObjectsData) CreateObject(record);

    levelEndHandler = LevelEndHandlerExtension::DefineEnder(this, {this, &Level::ChangeState});
    levelEndHandler->Initialize();
    levelEndHandler->OnEnded.Add(this, &Level::EndLevel);

    // Brings the physics bodies in line with the newly placed objects before linking, and again
    // afterwards in case linking moved any.
    Physics2D::SyncTransforms();
    Linker::SetLinks(levelObjects, data);
    Physics2D::SyncTransforms();

    const Ref<LevelContext> context = levelEnvironment->Context();
    // Walks a copy, since an object finished or created during StartGame changes levelObjects. One
    // that joins on the way is not started here.
    for (const Ref<LevelObject>& object : std::vector(levelObjects))
        object->StartGame(context->mode, context->weaponType, transform);

    if (header.levelType != LevelType::Boss) return;
    LevelStageController* stage = levelControllerService->Stage();
    // The stage controller needs the header, objects and data before it can apply the first stage,
    // numbered 0.
    stage->SetupLevelHeader(&header);
    stage->SetupLevelObjects(&levelObjects);
    stage->SetupLevelData(&data);
    stage->ApplyStage(0);
}

// The shooter test stands apart, so a shooter can also join one of the groups below. Among those
// the first match wins: a target that is also a PhysicalLevelObject goes to the target controller
// only.
void Level::RegisterObject(LevelObject* object) {
    if (auto* shooter = dynamic_cast<Shooter*>(object)) {
        levelControllerService->ShootersInput()->Add(shooter);
        levelControllerService->LineInput()->AddShooter(shooter);
        const Ref<LevelContext> context = levelEnvironment->Context();
        shooter->Initialize(context->weaponType, context->projectilesCount);
    }
    if (auto* target = dynamic_cast<LevelTarget*>(object)) {
        levelControllerService->Target()->Add(target);
    } else if (auto* prop = dynamic_cast<PhysicalLevelObject*>(object)) {
        levelControllerService->PhysicalObjects()->Add(prop);
    } else if (auto* coin = dynamic_cast<CurrencyLevelObject*>(object)) {
        levelControllerService->CurrencyObjectsLevelController()->Add(coin);
    } else if (auto* monolith = dynamic_cast<LevelObjectMonolith*>(object)) {
        levelControllerService->BonusLevelController()->AddMonolith(monolith);
    }
}

// Leaves the state alone: LevelsManager::FinishLevel, which listens to OnLevelEnd, checks the
// result and changes it.
void Level::EndLevel(LevelResult result) {
    levelControllerService->Announcer()->Deinitialize();
    OnLevelEnd.Raise(result);
}

// Handles an object that finishes on its own. Removing the subscription also tells a ClearObjects
// under way to skip it.
void Level::LevelObject_OnGameFinished(LevelObject* object) {
    object->OnGameFinished.Remove(this, &Level::LevelObject_OnGameFinished);
    std::erase(levelObjects, object);
    Content::Management()->PoolHelper()->PushObject(object);
}

void Level::Stage_OnStartChangeStage() {
    // Drops this level's scheduled calls, so none left from the previous stage runs during the
    // change.
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
    ChangeState(LevelState::StageChanging);
}

}  // namespace Inkvale
