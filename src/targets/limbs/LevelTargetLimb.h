/*
 * Gathers the parts of one limb under a root bone name and gives the damage, laser and liquid
 * handlers a single object to listen to, chop off or burn. Handlers subscribe to
 * OnCollidableObjectHitted, then use the root bone name to look up the limb's settings and its
 * state on the target.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "levels/explosions/DecalInfo.h"
#include "levels/lasers/ILaserDestroyable.h"

namespace Inkvale {

class CollidableObject;
class LevelTarget;
class LevelTargetLimbPart;
class SkeletonAnimation;
class SkeletonRagdoll2D;

/// One limb of a figure, named by its root bone. It passes on what its parts touch.
class LevelTargetLimb final : public Component, public ILaserDestroyable {
public:
    void Fields(FieldVisitor& visit) override;

    void Initialize(LevelTarget* target);

    const std::string& RootBoneName() const { return rootBoneName; }
    const std::vector<DecalInfo>& DecalsInfo() const { return decalsInfo; }
    const std::vector<Ref<LevelTargetLimbPart>>& LimbParts() const { return limbParts; }
    std::vector<std::string> PartsBonesNames() const;
    bool ContainLimbPart(std::string_view limbPartName) const;
    const Ref<LevelTarget>& ParentEnemy() const { return parentEnemy; }
    // The handlers don't read this flag; they ask the target's IsChoppedOffLimb with the root bone
    // name.
    bool IsChoppedOff() const { return isChoppedOff; }

    void ApplyDecals(SkeletonAnimation* workAnimation) const;
    void ChopOff(SkeletonRagdoll2D* ragdoll);
    // Sets no flag, so whatever must react has to listen to OnExploded.
    void MarkLimbExploded() { OnExploded.Raise(); }
    void StartLaserDestroy() override;

    Event<> OnExploded;
    Event<CollidableObject*, LevelTargetLimb*> OnCollidableObjectHitted;

private:
    void OnEnable() override;
    void OnDisable() override;
    void CancelBurn();
    void SetBurnColor(Color color);
    void PlayLaserEffect();
    // The part stays unnamed because the limb's own event carries the limb in its place.
    void Part_OnCollidableObjectHitted(CollidableObject* collidable, LevelTargetLimbPart*);

    std::string rootBoneName;
    std::vector<Ref<LevelTargetLimbPart>> limbParts;
    std::vector<DecalInfo> decalsInfo;
    bool wasLaserDestroyStarted = false;
    Ref<LevelTarget> parentEnemy;
    bool isChoppedOff = false;
};

}  // namespace Inkvale
