#pragma once

#include <optional>

#include "core/lifecycle/IFinishGame.h"
#include "core/lifecycle/IStartGame.h"
#include "engine/base/Event.h"
#include "engine/scene/Behaviour.h"
#include "levels/model/IMovable.h"
#include "levels/model/LevelObjectMoveSettings.h"

namespace Inkvale {

class Collider2D;
class Renderer;
class Rigidbody2D;
enum class RigidbodyType2D;
struct LevelObjectData;
struct StageLevelObjectData;

/// The base of everything that is placed in a level. Its life there: `PreSetData`, `SetData`, `SetLinks`, `StartGame`,
/// any number of resets and stage changes, `FinishGame`, and back to its pool. An override calls its base.
class LevelObject : public Behaviour, public IStartGame, public IFinishGame, public IMovable {
public:
    void Fields(FieldVisitor& visit) override;
    /// Run by the bake on the template, for each record of each level; it throws to refuse one. A kind with fields of
    /// its own overrides it with `data.CheckInfo<SerializableData>()`; any other refuses all fields.
    virtual void CheckData(const LevelObjectData& data) const;

    virtual void PreSetData() {}
    /// Keeps the record by its address.
    virtual void SetData(const LevelObjectData& data);
    virtual void SetLinks(const std::vector<Ref<LevelObject>>& linkedObjects) { OnLinksSet.Raise(linkedObjects); }
    void StartGame(GameMode mode, WeaponType weaponType, Transform* levelTransform) override;
    /// An object may call it on itself during play; the level then takes it away.
    void FinishGame() override;

    /// Whether a new stroke rebuilds the object from its record, rather than calling `ReturnToInitialState`.
    virtual bool IsHardReturnToInitialState() const { return true; }
    void ReturnToInitialState();

    bool CanMove() const { return moveSettings.CanMove(); }
    /// Starts the path anew.
    void StartMoving() override;
    void StopMoving() override;

    virtual void StartStageChange(const StageLevelObjectData& data, int stage);
    virtual void FinishStageChange(int stage);
    /// The stage is played again after a failed stroke.
    virtual void ReturnToStage(const StageLevelObjectData& data, int stage);
    /// Makes it wait above the view for a later stage.
    virtual void PrepareForAppear(const StageLevelObjectData& data);
    virtual void FreeFallObject(bool isImmediately);
    void ComeObject(const StageLevelObjectData& data, bool isImmediately);
    void PlayChangePositionStageAnimation(Vector3 targetPosition, float velocity, bool isImmediately);
    float ComeDuration(Vector3 targetPosition, float velocity) const;
    void SetupMaxGameZonePositionY();
    /// While it waits, placing it and switching its body are skipped.
    bool IsPrepareForCome() const { return isPrepareForCome; }
    bool IsFreeFalling() const { return isFreeFalling; }

    virtual bool AllowToTeleport() const { return allowToTeleport; }
    /// Locks it out of portals for two physics steps and the portals' delay.
    void MarkTeleported();

    void SetRigidbodySimulated(bool value);
    void SetCollidersEnabled(bool value);
    void ResetRigidbodyMovement();

    virtual Vector3 CenterPosition() const { return transform->Position(); }
    /// The catalogue index of its template, once it has been placed.
    int Index() const { return index; }
    bool IsStaticByDefault() const { return isStaticByDefault; }
    const LevelObjectData* CurrentData() const { return currentData; }
    bool EqualData(const LevelObjectData* data) const { return currentData == data; }
    GameMode CurrentGameMode() const { return currentGameMode; }
    WeaponType GetWeaponType() const { return weaponType; }
    /// Null for an object without a body of its own.
    const Ref<Rigidbody2D>& GetRigidbody2D() const { return rigidbody2D; }
    /// Its own and its children's, as they were on first use.
    const std::vector<Ref<Renderer>>& Renderers();
    const std::vector<Ref<Collider2D>>& ObjectColliders();

    Event<const std::vector<Ref<LevelObject>>&> OnLinksSet;
    Event<LevelObject*> OnGameFinished;
    Event<> OnPrepareForCome;
    /// Raised when the stage at which it joins the level arrives.
    Event<> OnStageCame;

protected:
    void Awake() override { GetPhysicalBody(); }
    void OnDisable() override;

    virtual void GetPhysicalBody();
    virtual void StartReturnToInitialState();
    virtual void OnShouldFinishReturnToInitialState() {}
    virtual void FinishReturnToInitialState();
    virtual void OnFreeFall() {}

    Ref<Rigidbody2D> rigidbody2D;
    RigidbodyType2D defaultType{};
    LevelObjectMoveSettings moveSettings;
    const StageLevelObjectData* currentStageData = nullptr;
    bool isFreeFalling = false;

private:
    void PlaceAt(const StageLevelObjectData& data);
    /// Gives an object that is in play its body and colliders back.
    void SettleInStage();
    void StartFalling();
    Routine AllowTeleportLater();

    int index = -1;
    bool isStaticByDefault = false;
    bool isPrepareForCome = false;
    bool allowToTeleport = true;
    RoutineHandle allowTeleportRoutine;
    /// Kept so that a fall does not follow the object into its next level.
    std::optional<float> gravityScaleBeforeFall;
    const LevelObjectData* currentData = nullptr;
    GameMode currentGameMode = GameMode::None;
    WeaponType weaponType = WeaponType::None;
    std::vector<Ref<Collider2D>> objectColliders;
    std::vector<Ref<Renderer>> renderers;
};

}  // namespace Inkvale
