#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "levels/lasers/ILaserDestroyable.h"
#include "levels/lasers/ILaserDestroyableCallback.h"
#include "levels/model/ComponentLevelObject.h"
#include "objects/portals/ITeleportable.h"

namespace Inkvale {

class Collider2D;
class CollisionNotifier;
class JointsHandler;
class PhysicalLevelObjectComponent;
class PhysicalLevelObjectData;
class PortalObject;
class PreviousFrameRigidbody2D;
class SchedulerTask;
class SpriteRenderer;
struct LevelObjectData;
struct StageLevelObjectData;

/// A prop that shots, blasts, lasers and other bodies can push or destroy. It does not remove itself: the level hears
/// `OnDestroy` and pools it, inside that very call.
class PhysicalLevelObject : public ComponentLevelObject,
                            public ILaserDestroyable,
                            public ILaserDestroyableCallback,
                            public ITeleportable {
public:
    struct SerializableData {
        void Fields(FieldVisitor& visit);

        int spriteIndex = 0;
        /// Of a strip of spikes.
        float width = 0;
    };

    void Fields(FieldVisitor& visit) override;
    void CheckContent() override;
    void CheckData(const LevelObjectData& data) const override;
    void SetData(const LevelObjectData& data) override;

    void StartStageChange(const StageLevelObjectData& data, int stage) override;
    void FinishStageChange(int stage) override;
    void ReturnToStage(const StageLevelObjectData& data, int stage) override;

    bool AllowToTeleport() const override;
    bool TryTeleport(PortalObject* enteredPortal, PortalObject* exitPortal) override;
    void StartLaserDestroy() override { OnShouldStartLaserDestroy.Raise(); }

    /// Raises the two events, once until the data is refreshed.
    virtual void DestroyObject();
    void AddImpuls(Vector3 pos, Vector2 impuls);
    void MarkOutOfZone() { isOutOfZone = true; }
    /// Takes mass, gravity and strength from the settings, and makes it whole again.
    void RefreshData();
    /// Pins it at the points of the present boss stage; in one in which it falls away, at none.
    void RefreshJoints();
    void SetSortingLayer(std::string_view layerName);

    const PhysicalLevelObjectData& PhysicalData() const { return *physicalData; }
    /// Empty until the first `SetData` has initialized the components.
    const std::optional<SerializableData>& LoadedData() const { return loadedData; }
    PreviousFrameRigidbody2D* GetPreviousFrameRigidbody2D() const { return previousFrameRigidbody2D.get(); }
    const Ref<Collider2D>& MainCollider2D() const { return mainCollider2D; }
    const Ref<SpriteRenderer>& GetSpriteRenderer() const { return spriteRenderer; }
    bool IsLinkedObjectsPart() const { return isLinkedObjectsPart; }
    void SetLinkedObjectsPart(bool value) { isLinkedObjectsPart = value; }
    bool IsOutOfZone() const { return isOutOfZone; }
    void SetOutOfZone(bool value) { isOutOfZone = value; }
    /// The impulse at or above which it breaks.
    float Strength() const { return strength; }
    void SetStrength(float value) { strength = value; }

    /// It still stands in its place during this one.
    Event<PhysicalLevelObject*> OnPreDestroy;
    Event<PhysicalLevelObject*> OnDestroy;
    /// The entered portal and the exit.
    Event<PortalObject*, PortalObject*> OnShouldTeleport;

protected:
    void OnFreeFall() override;
    void StartReturnToInitialState() override;
    void FinishReturnToInitialState() override;
    void InitializeComponents() override;
    void EnableComponents() override;
    void DisableComponents() override;

private:
    void AddCommonComponents();
    void ShowSprite(int spriteIndex);
    void RunPendingJointsRefresh();

    Ref<Collider2D> mainCollider2D;
    Ref<SpriteRenderer> spriteRenderer;
    Ref<CollisionNotifier> collisionNotifier;
    Ref<PhysicalLevelObjectData> physicalData;
    std::vector<std::shared_ptr<PhysicalLevelObjectComponent>> components;

    std::shared_ptr<JointsHandler> jointsHandler;
    std::shared_ptr<SchedulerTask> refreshJointsTask;
    std::shared_ptr<PreviousFrameRigidbody2D> previousFrameRigidbody2D;
    std::optional<SerializableData> loadedData;
    float strength = 0;
    bool hasCommonComponents = false;
    bool isDestructionBegun = false;
    bool isLinkedObjectsPart = false;
    bool isOutOfZone = false;
};

}  // namespace Inkvale
