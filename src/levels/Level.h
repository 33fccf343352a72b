#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/enums/GameMode.h"
#include "core/enums/WeaponType.h"
#include "core/level/LevelStateEvents.h"
#include "core/lifecycle/IInitializable.h"
#include "engine/base/Event.h"
#include "engine/scene/Behaviour.h"

namespace Inkvale {

class IHeaderLoader;
class ILevelControllerService;
class ILevelEndHandler;
class ILevelEnvironment;
class LevelHeader;
class LevelObject;
struct LevelBodyData;
struct LevelDescription;
struct LevelObjectData;

/// The one loaded level: its objects and its state. The same instance serves every level of a run, and only
/// `LevelsManager` loads, plays and unloads it.
class Level final : public Behaviour, public IInitializable {
public:
    using Data = LevelBodyData;

    /// Raised on every real change. A listener may cause the next one, which then completes first. The same event
    /// as `LevelStateEvents::OnChanged`.
    static inline Event<LevelState>& OnLevelStateChanged = LevelStateEvents::OnChanged;

    void Fields(FieldVisitor& visit) override;
    void Initialize() override;

    /// `sceneMode` is None for a playable level. `isSublevel` marks a load that continues a level already started.
    void LoadLevel(GameMode gameMode, int levelIndex, bool isEditor, WeaponType weapon, GameMode sceneMode,
                   bool isSublevel);
    /// Loads that very level, whether or not it is in the order, and records no pass.
    void LoadLevelByTitle(GameMode gameMode, const std::string& title, bool isSublevel);
    void PlayLevel(bool isReloaded);
    void ForcePlay() { ChangeState(LevelState::Playing); }
    /// Goes through Finished to Unloaded.
    void FinishPlayLevel();
    /// Does nothing when no level is loaded.
    void UnloadLevel();

    LevelState CurrentState() const { return currentState; }
    void ChangeState(LevelState newState);

    /// In order of creation. Copy it before walking it with anything that can finish an object.
    const std::vector<Ref<LevelObject>>& LevelObjects() const { return levelObjects; }
    IHeaderLoader* HeaderLoader() const { return headerLoader.get(); }
    /// Places and registers an object, but does not start it. Null when its template is missing.
    Ref<LevelObject> CreateObject(const LevelObjectData& data);
    /// Finishes the objects and returns them to their pools.
    void ClearObjects(std::vector<Ref<LevelObject>> toClear);

    /// Raised when the end handler has decided.
    Event<LevelResult> OnLevelEnd;

private:
    void Load(LevelDescription level, std::shared_ptr<IHeaderLoader> loader);
    /// When the header or its body is missing, another level of the mode stands in, so that play goes on.
    const LevelBodyData* LoadBody(const LevelDescription& level);
    void Build(const LevelHeader& header, const LevelBodyData& data);
    void RegisterObject(LevelObject* object);
    void EndLevel(LevelResult result);
    void LevelObject_OnGameFinished(LevelObject* object);
    void Stage_OnStartChangeStage();

    Ref<Transform> objectsRoot;
    std::vector<Ref<LevelObject>> levelObjects;
    std::shared_ptr<IHeaderLoader> headerLoader;
    std::shared_ptr<ILevelEndHandler> levelEndHandler;
    Ref<ILevelEnvironment> levelEnvironment;
    Ref<ILevelControllerService> levelControllerService;
    LevelState currentState = LevelState::None;
};

}  // namespace Inkvale
