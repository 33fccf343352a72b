#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "levels/lasers/ILaserDestroyable.h"
#include "levels/lasers/ILaserDestroyableCallback.h"
#include "levels/model/ComponentLevelObjectColors.h"
#include "pets/currency/ICoinCollector.h"
#include "targets/LevelTargetType.h"

namespace Inkvale {

class Collider2D;
class LevelTargetComponent;
class LevelTargetLimb;
class LevelTargetLimbPart;
class LevelTargetSettings;
class PortalObject;
class PreviousFrameRigidbody2D;
class RagdollPreviousFrameBodies;
class Renderer;
class Rigidbody2D;
class SkeletonAnimation;
class SkeletonRagdoll2D;
class Slot;
class Spikes;
struct LevelObjectData;

/// The base of every figure that a shot can hit. It owns the shared state and the events; all behaviour lies in the
/// `LevelTargetComponent`s that a subclass lists.
class LevelTarget : public ComponentLevelObjectColors,
                    public ILaserDestroyable,
                    public ILaserDestroyableCallback,
                    public ICoinCollector {
public:
    using Components = std::vector<std::shared_ptr<LevelTargetComponent>>;

    /// Where a ragdoll is put before it is removed.
    static constexpr Vector3 RagdollPositionFinishGame{-1000, -1000, -1000};

    void Fields(FieldVisitor& visit) override;
    void SetData(const LevelObjectData& data) override;

    virtual LevelTargetType Type() const = 0;
    virtual bool AllowPerfects() const = 0;
    /// Whether damage may show as decals, chopped-off limbs and exploded ones.
    virtual bool AllowVisualizeDamage() const = 0;
    virtual Renderer* GetRenderer() const = 0;
    virtual SkeletonAnimation* GetSkeletonAnimation() const = 0;
    virtual SkeletonRagdoll2D* Ragdoll2D() const = 0;
    bool IsBoss() const { return Type() == LevelTargetType::Boss; }

    /// Kills it, at most once until it returns to its initial state.
    virtual void MarkHitted();
    /// A ragdoll is still alive until it is marked hit.
    virtual void ApplyRagdoll();
    void SetImmortal(bool shouldSetImmortal);
    void StartLaserDestroy() override { OnShouldStartLaserDestroy.Raise(); }
    /// Chopped-off limbs stay behind. Whether any body was moved.
    virtual bool TryTeleport(PortalObject* enteredPortal, PortalObject* exitPortal);

    bool IsHitted() const { return isHitted; }
    bool IsImmortal() const { return isImmortal; }
    const LevelTargetSettings* Settings() const;

    /// The body that moves the standing figure; null while it is a ragdoll.
    const Ref<Rigidbody2D>& StandRigidbody() const { return standRigidbody; }
    void SetStandRigidbody(Rigidbody2D* value);
    /// These two are null until the game has started.
    PreviousFrameRigidbody2D* StandPreviousFrameRigidbody2D() const { return standPreviousFrameRigidbody2D.get(); }
    RagdollPreviousFrameBodies* RigidbodyPairs() const { return rigidbodyPairs.get(); }

    const std::vector<Ref<LevelTargetLimb>>& Limbs() const { return limbs; }
    /// These give null when there is no such limb.
    LevelTargetLimb* FindLimb(std::string_view rootBoneName) const;
    LevelTargetLimb* FindLimbOfPart(std::string_view partBoneName) const;
    LevelTargetLimb* GetLimb(const Rigidbody2D* rootBody) const;
    /// The first slot on that bone that is not transparent, or null.
    Slot* GetEnabledSlot(std::string_view boneName) const;

    void AddChoppedOffLimb(std::string rootBoneName) { choppedOffLimbs.push_back(std::move(rootBoneName)); }
    bool IsChoppedOffLimb(std::string_view rootBoneName) const;
    void MarkLimbExploded(std::string boneName) { explodedLimbs.push_back(std::move(boneName)); }
    bool IsExplodedLimb(std::string_view boneName) const;
    const std::vector<std::string>& ExplodedLimbs() const { return explodedLimbs; }

    /// The standing figure's feet, or the first limb of the ragdoll that is still on.
    Vector3 FocusPostion() const;
    Vector2 CurrentPosition() const override { return FocusPostion(); }
    /// Its head.
    Vector3 CenterPosition() const override;
    /// Whether it faces left, however it is tilted.
    bool IsMirrored() const { return transform->Forward().z < 0; }

    Event<LevelTarget*> OnHitted;
    /// Follows `OnHitted`; a boss raises it at its last stage only.
    Event<LevelTarget*> OnDefeated;
    Event<LevelTarget*> OnShouldApplyRagdoll;
    Event<bool> OnShouldSetImmortal;

    /// The spikes that have already hurt it.
    std::vector<Ref<Spikes>> currentEnteredSpikes;

protected:
    /// Their order is that of `Initialize`, `Enable` and `Disable`, and so that in which they hear shared events.
    virtual Components CreateComponents() = 0;
    /// Has the next `InitializeComponents` build the list anew. The components must be disabled.
    void DropComponents() { components.clear(); }

    void InitializeComponents() override;
    void EnableComponents() override;
    void DisableComponents() override;
    void StartReturnToInitialState() override;
    void FinishReturnToInitialState() override;
    void RefreshVisualColor() override;

    void InvokeHittedEvent() { OnHitted.Raise(this); }
    void InvokeDefeatEvent() { OnDefeated.Raise(this); }

    std::vector<Ref<Collider2D>> standColliders;
    std::vector<Ref<LevelTargetLimbPart>> limbsParts;
    std::vector<Ref<LevelTargetLimb>> limbs;
    bool isHitted = false;

private:
    void StopSampling();

    Ref<Rigidbody2D> standRigidbody;
    std::vector<std::string> choppedOffLimbs;
    std::vector<std::string> explodedLimbs;
    std::shared_ptr<PreviousFrameRigidbody2D> standPreviousFrameRigidbody2D;
    std::shared_ptr<RagdollPreviousFrameBodies> rigidbodyPairs;
    bool isImmortal = false;
    Components components;
};

}  // namespace Inkvale
